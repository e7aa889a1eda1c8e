// Benchmark (a program, not a test): the editor's cost per key on a 65 KB
// text. In process: CPU time per key while holding the cursor-down key (keys
// typed ahead, and one at a time) and while typing at the end of the text.
// On a pseudo-terminal: the bytes the real qwed sends to the terminal per key.
//
//   qwed_bench [path of qwed]
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>

#include "common/screen.h"
#include "editor/command_table.h"
#include "editor/display.h"
#include "editor/editor_state.h"
#include "editor/text_buffer.h"

namespace {

std::string SixtyFiveKilobytes() {
  std::string text;
  for (int i = 0; text.size() < 65000; ++i) {
    text +=
        "LABEL" + std::to_string(i) + ":\tLD A,(IX+" + std::to_string(i % 128) + ")\t; line\r\n";
  }
  text.resize(65000);
  return text;
}

Editor EditorOn(const std::string& text, bool typedAhead) {
  Editor editor;
  editor.screen = ScriptedScreen("");
  editor.screen.scriptKeysWaiting = typedAhead;
  editor.currentWindow = editor.otherWindow = 0;
  WindowSlot& slot = editor.windows[0];
  slot.buffer = std::make_unique<TextBuffer>();
  slot.buffer->bytes.assign(MaxCapacity, 0);
  std::copy(text.begin(), text.end(), slot.buffer->bytes.begin());
  slot.capacity = MaxCapacity;
  slot.length = static_cast<int32_t>(text.size());
  slot.lastRow = 25;
  slot.cursorRow = 2;
  slot.column = 1;
  slot.lineNumber = 1;
  slot.countedLine = 1;
  slot.fileName = "BENCH.ASM";
  ComputeBottom(slot);
  RedrawWindow(editor);
  return editor;
}

double MicrosecondsPerKey(Editor& editor, const std::string& keys, int count) {
  AddScriptKeys(editor.screen, keys);
  std::clock_t start = std::clock();
  CommandLoop(editor);
  return 1e6 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / count;
}

// Reads what the terminal shows until it has been quiet for 30 ms.
std::size_t Drain(int master) {
  std::size_t total = 0;
  char chunk[8192];
  pollfd fd{master, POLLIN, 0};
  while (poll(&fd, 1, 30) > 0) {
    ssize_t got = read(master, chunk, sizeof chunk);
    if (got <= 0) break;
    total += static_cast<std::size_t>(got);
  }
  return total;
}

void TerminalBytes(const char* qwed, const std::string& text) {
  char dir[] = "/tmp/qwed-bench-XXXXXX";
  if (mkdtemp(dir) == nullptr) return;
  std::string file = std::string(dir) + "/bench.asm";
  std::ofstream(file, std::ios::binary) << text;
  winsize size{25, 80, 0, 0};
  int master = -1;
  pid_t child = forkpty(&master, nullptr, nullptr, &size);
  if (child == 0) {
    setenv("TERM", "xterm", 1);
    execl(qwed, qwed, file.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  std::size_t first = Drain(master);
  auto measure = [&](const std::string& key, int count) {
    std::size_t total = 0;
    for (int i = 0; i < count; ++i) {
      if (write(master, key.data(), key.size()) < 0) break;
      total += Drain(master);
    }
    return static_cast<double>(total) / count;
  };
  double down = measure("\x1b[B", 60);  // scrolls after the first 23
  double type = measure("x", 40);       // typing in the middle of a line
  if (write(master,
            "\x11r\x11"
            "c",
            4) < 0)
    return;  // ^QR, ^QC: the last line
  Drain(master);
  double typeEnd = measure("y", 40);
  if (write(master,
            "\x0bq"
            "y\r",
            4) < 0)
    return;  // ^KQ Y, then no new file
  Drain(master);
  int status = 0;
  waitpid(child, &status, 0);
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  std::printf(
      "terminal: first screen %zu bytes; per key: cursor down %.0f, typing %.0f, "
      "typing on the last line %.0f bytes\n",
      first, down, type, typeEnd);
  std::printf("terminal: qwed used %.3f s CPU for %d keys\n",
              static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                  static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6,
              140);
  unlink(file.c_str());
  rmdir(dir);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string text = SixtyFiveKilobytes();
  const int downs = 2000;
  std::string downKeys;
  for (int i = 0; i < downs; ++i) downKeys += std::string("\0\x50", 2);
  for (bool ahead : {true, false}) {
    Editor editor = EditorOn(text, ahead);
    std::printf("cursor down, %s: %.2f us CPU per key\n", ahead ? "typed ahead" : "one at a time",
                MicrosecondsPerKey(editor, downKeys, downs));
  }
  for (bool ahead : {true, false}) {
    Editor editor = EditorOn(text, ahead);
    AddScriptKeys(editor.screen,
                  "\x11"
                  "c");
    CommandLoop(editor);
    editor.keyboardEnded = false;
    std::printf("typing at the end, %s: %.2f us CPU per key\n",
                ahead ? "typed ahead" : "one at a time",
                MicrosecondsPerKey(editor, std::string(400, 'z'), 400));
  }
  // A 16 KB line in the middle of the text: typing and deleting at its end,
  // and typing at its start, should cost what they cost on a short line.
  std::string longLine = text.substr(0, 24000) + std::string(16000, 'w') + "\r\n" +
                         text.substr(24000, 65000 - 24000 - 16002);
  for (bool ahead : {true, false}) {
    for (const char* where : {"end", "start"}) {
      Editor editor = EditorOn(longLine, ahead);
      AddScriptKeys(editor.screen,
                    std::string("\x11"
                                "g") +
                        std::to_string(1 + std::count(text.begin(), text.begin() + 24000, '\n')) +
                        "\r" + (where[0] == 'e' ? std::string("\0\x4f", 2) : ""));
      CommandLoop(editor);
      editor.keyboardEnded = false;
      std::printf("typing at the %s of a 16 KB line, %s: %.2f us CPU per key\n", where,
                  ahead ? "typed ahead" : "one at a time",
                  MicrosecondsPerKey(editor, std::string(400, 'z'), 400));
      editor.keyboardEnded = false;
      if (where[0] == 'e') {
        std::printf("backspace at the end of a 16 KB line, %s: %.2f us CPU per key\n",
                    ahead ? "typed ahead" : "one at a time",
                    MicrosecondsPerKey(editor, std::string(400, '\b'), 400));
      }
    }
  }
  if (argc > 1) TerminalBytes(argv[1], text);
  return 0;
}
