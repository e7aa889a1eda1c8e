// Not a test: times find and replace-all over a full 65520-byte buffer, as
// typed at the keyboard (prompts, options, the screen kept up to date).
//   find_replace_bench [repeats]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/editor/editor_fixture.h"

namespace {

// Assembler lines until the text has `size` bytes.
std::string SourceText(std::size_t size) {
  const std::string lines[] = {"LOOP:   LDA #H'FF      ; load the mask\r\n",
                               "        STA PTR+1\r\n", "        AND (PTR),Y    ; next byte\r\n",
                               "        BNE LOOP\r\n"};
  std::string text;
  for (std::size_t i = 0; text.size() < size; ++i) text += lines[i % 4];
  // Cuts the last line short, so the text has exactly the size asked for.
  text.resize(size);
  return text;
}

struct Case {
  const char* what;
  std::string keys;
  std::size_t size = MaxCapacity - 1;  // a full buffer
};

std::size_t Count(const Editor& editor, const std::string& what) {
  const WindowSlot& slot = editor.windows[0];
  std::string text(slot.buffer->bytes.begin(), slot.buffer->bytes.begin() + slot.length);
  std::size_t n = 0;
  // Moving on by one byte also counts occurrences that overlap.
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

}  // namespace

int main(int argc, char** argv) {
  int repeats = argc > 1 ? std::atoi(argv[1]) : 5;
  // The literal is split because F and A are hex digits: written together, \x11F would be read as
  // a single escape.
  const std::string QF =
      "\x11"
      "F";
  const std::string QA =
      "\x11"
      "A";
  // A count of 65535 is more than the text has matches, so these runs go through the whole text
  // and end with a message. PTR to POINTER adds 4 bytes each time; starting at 62000 leaves 3520
  // bytes, room for 880 of the roughly 1100 matches before the buffer is full.
  const Case cases[] = {
      {"find, absent text", QF + "ZZZ\r\r"},
      {"find, absent, U", QF + "zzz\rU\r"},
      {"find, absent, W", QF + "LOO\rW\r"},
      {"find 65535th LDA (all of them)", QF + "LDA\r65535\r"},
      {"find J A*Z (no Z)", QF + "A*Z\rJ\r"},
      {"find J L?O*X (no X)", QF + "L?O*X\rJ\r"},
      {"replace all LDA->LDX (same length)", QA + "LDA\rLDX\r65535N\r"},
      {"replace all LOOP->L (shrinks)", QA + "LOOP\rL\r65535N\r"},
      {"replace all LOOP->L, F", QA + "LOOP\rL\r65535NF\r"},
      {"replace all PTR->POINTER (grows until full)", QA + "PTR\rPOINTER\r65535N\r", 62000},
      {"replace all J ?TA->XTA", QA + "?TA\rXTA\r65535NJ\r"},
  };
  std::printf("text: assembler lines in a %d-byte buffer; best of %d runs\n", MaxCapacity, repeats);
  for (const Case& c : cases) {
    double best = 1e9;
    long length = 0;
    std::size_t ldaLeft = 0;
    const std::string text = SourceText(c.size);
    for (int r = 0; r < repeats; ++r) {
      // Each run needs a new editor because a replace changes the text; the setup stays outside
      // the measured time.
      Editor editor;
      editor.screen = ScriptedScreen("");
      // The z is already in the script, and a key reported as waiting would be taken as an answer
      // during a replace with N.
      editor.screen.scriptKeysWaiting = false;
      SetUpTextWindow(editor, text, MaxCapacity);
      auto start = std::chrono::steady_clock::now();
      // The z answers the message at the end of the run.
      RunKeys(editor, c.keys + "z");
      double ms =
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
              .count();
      if (ms < best) best = ms;
      // Every run starts from the same text and keys, so the values of the last one stand for all.
      length = Current(editor).length;
      ldaLeft = Count(editor, "LDA");
    }
    std::printf("%-52s %8.2f ms   length %zu -> %ld, LDA left %zu\n", c.what, best, c.size, length,
                ldaLeft);
  }
  return 0;
}
