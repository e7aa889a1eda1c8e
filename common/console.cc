#include "common/console.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>

#include "common/text.h"

namespace {

constexpr std::chrono::milliseconds kFlushInterval{20};
constexpr std::chrono::milliseconds kKeyPollInterval{10};

// Keeps the terminal in raw mode (no line editing, no echo, CR not turned
// into LF, ^C read as a byte) for as long as it lives.
struct RawTerminal {
  termios saved{};
  bool active = false;
  RawTerminal() {
    if (tcgetattr(0, &saved) != 0) return;
    termios raw = saved;
    raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | IEXTEN | ISIG);
    raw.c_iflag &= ~static_cast<tcflag_t>(ICRNL | INLCR | IXON);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    active = tcsetattr(0, TCSANOW, &raw) == 0;
  }
  ~RawTerminal() {
    if (active) tcsetattr(0, TCSANOW, &saved);
  }
  RawTerminal(const RawTerminal&) = delete;
  RawTerminal& operator=(const RawTerminal&) = delete;
};

bool InputReady(int timeoutMs) {
  pollfd fd{0, POLLIN, 0};
  int ready;
  do {
    ready = poll(&fd, 1, timeoutMs);
  } while (ready < 0 && errno == EINTR);
  return ready > 0;
}

// Reads what standard input has into console.pending (waits for at least one
// byte). False at the end of input, or when a signal interrupted the wait
// and the console stops on signals (inputEnded stays false then).
bool ReadMore(Console& console) {
  if (console.inputEnded) return false;
  if (console.mode == ConsoleMode::Scripted) {
    console.inputEnded = true;
    return false;
  }
  std::fflush(stdout);  // a question is on the screen before its answer is awaited
  char chunk[4096];
  for (;;) {
    ssize_t got = read(0, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) {
      if (console.stopOnSignal) return false;
      continue;
    }
    if (got <= 0) {
      console.inputEnded = true;
      return false;
    }
    console.pending.append(chunk, static_cast<std::size_t>(got));
    return true;
  }
}

// The PC scan code of a terminal escape sequence: its final byte and its
// numeric parameters. 0 when it is not a key we know.
int ScanCode(char final, int number, int modifier) {
  // modifier: 1 none, 2 shift, 3 alt, 5 ctrl (xterm convention).
  bool ctrl = modifier == 5;
  switch (final) {
    case 'A':
      return ctrl ? 141 : 72;  // up
    case 'B':
      return ctrl ? 145 : 80;  // down
    case 'C':
      return ctrl ? 116 : 77;  // right
    case 'D':
      return ctrl ? 115 : 75;  // left
    case 'H':
      return ctrl ? 119 : 71;  // home
    case 'F':
      return ctrl ? 117 : 79;  // end
    case 'P':
    case 'Q':
    case 'R':
    case 'S':
      number = 11 + (final - 'P');
      break;
    case '~':
      break;
    default:
      return 0;
  }
  switch (number) {
    case 1:
    case 7:
      return ctrl ? 119 : 71;
    case 2:
      return 82;  // insert
    case 3:
      return 83;  // delete
    case 4:
    case 8:
      return ctrl ? 117 : 79;
    case 5:
      return ctrl ? 132 : 73;  // page up
    case 6:
      return ctrl ? 118 : 81;  // page down
    default:
      break;
  }
  // F1..F10: 59..68; with shift 84..93, ctrl 94..103, alt 104..113.
  static constexpr int kFunctionNumbers[10] = {11, 12, 13, 14, 15, 17, 18, 19, 20, 21};
  for (int f = 0; f < 10; ++f) {
    if (number != kFunctionNumbers[f]) continue;
    switch (modifier) {
      case 2:
        return 84 + f;
      case 3:
        return 104 + f;
      case 5:
        return 94 + f;
      default:
        return 59 + f;
    }
  }
  if (number == 23) return 133;  // F11
  if (number == 24) return 134;  // F12
  return 0;
}

// What ReadKey answers when ReadMore brought nothing.
int NoKey(const Console& console) {
  return console.inputEnded ? KeyEndOfInput : KeyInterrupted;
}

}  // namespace

std::size_t DecodeKeys(std::string_view bytes, bool final, std::vector<int>& keys) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    auto byte = static_cast<unsigned char>(bytes[i]);
    if (byte != 27) {
      keys.push_back(byte == 127 ? 8 : byte);
      ++i;
      continue;
    }
    if (i + 1 >= bytes.size()) {
      if (!final) break;
      keys.push_back(27);
      ++i;
      continue;
    }
    char kind = bytes[i + 1];
    if (kind != '[' && kind != 'O') {
      keys.push_back(27);
      ++i;
      continue;
    }
    // ESC [ or ESC O, parameters, then one final byte.
    std::size_t j = i + 2;
    if (kind == '[' && j < bytes.size() && bytes[j] == '[') {
      // Linux console F1..F5: ESC [ [ A..E.
      if (j + 1 >= bytes.size()) {
        if (!final) break;
        keys.push_back(27);
        ++i;
        continue;
      }
      char letter = bytes[j + 1];
      if (letter >= 'A' && letter <= 'E') {
        keys.push_back(0);
        keys.push_back(59 + (letter - 'A'));
      }
      i = j + 2;
      continue;
    }
    // Parameters: the key number, then the xterm modifier (1 none, 2 shift,
    // 3 alt, 5 ctrl).
    int numbers[2] = {0, 1};
    bool seen[2] = {false, false};
    int field = 0;
    for (; j < bytes.size() && bytes[j] >= 0x30 && bytes[j] <= 0x3F; ++j) {
      char c = bytes[j];
      if (c == ';') {
        ++field;
      } else if (c >= '0' && c <= '9' && field < 2) {
        if (!seen[field]) numbers[field] = 0;
        seen[field] = true;
        if (numbers[field] < 1000) numbers[field] = numbers[field] * 10 + (c - '0');
      }
    }
    if (j >= bytes.size()) {
      if (!final) break;
      keys.push_back(27);
      ++i;
      continue;
    }
    int scan = ScanCode(bytes[j], numbers[0], numbers[1]);
    if (scan != 0) {
      keys.push_back(0);
      keys.push_back(scan);
    }
    i = j + 1;
  }
  return i;
}

Console OpenConsole() {
  Console console;
  console.mode = isatty(0) ? ConsoleMode::Terminal : ConsoleMode::Piped;
  console.outputIsTerminal = isatty(1);
  return console;
}

Console ScriptedConsole(std::string_view script) {
  Console console;
  console.mode = ConsoleMode::Scripted;
  console.pending = std::string(script);
  return console;
}

void WriteConsole(Console& console, std::string_view text) {
  if (console.mode == ConsoleMode::Scripted) {
    console.output.append(text);
    return;
  }
  if (console.outputIsTerminal) {
    std::string shown = Cp437ToUtf8(text);
    std::fwrite(shown.data(), 1, shown.size(), stdout);
  } else {
    std::fwrite(text.data(), 1, text.size(), stdout);
  }
  // A terminal shows each line as it ends; a file or pipe gets the text in
  // blocks (one write per line would cost more than the line). Questions,
  // diagnostics and program starts flush what is pending first.
  const auto now = std::chrono::steady_clock::now();
  if ((console.outputIsTerminal && text.find('\n') != std::string_view::npos) ||
      now - console.lastFlush >= kFlushInterval) {
    std::fflush(stdout);
    console.lastFlush = now;
  }
}

void WriteDiagnostic(Console& console, std::string_view text) {
  if (console.mode == ConsoleMode::Scripted) {
    console.diagnostics.append(text);
    return;
  }
  std::fflush(stdout);
  console.lastFlush = std::chrono::steady_clock::now();
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fflush(stderr);
}

bool KeyWaiting(Console& console) {
  switch (console.mode) {
    case ConsoleMode::Piped:
      return false;
    case ConsoleMode::Scripted:
      return !console.pendingKeys.empty() || !console.pending.empty();
    case ConsoleMode::Terminal:
      break;
  }
  if (!console.pendingKeys.empty() || !console.pending.empty()) return true;
  if (console.inputEnded) return false;
  const auto now = std::chrono::steady_clock::now();
  if (now - console.lastKeyPoll < kKeyPollInterval) return false;
  console.lastKeyPoll = now;
  // A program in the background must not touch the terminal's mode: that
  // would stop it (SIGTTOU).
  pid_t foreground = tcgetpgrp(0);
  if (foreground >= 0 && foreground != getpgrp()) return false;
  // Keys typed are only visible byte by byte with line editing off; what is
  // there is taken at once so that it is not echoed later.
  RawTerminal raw;
  if (InputReady(0)) ReadMore(console);
  return !console.pending.empty();
}

int ReadKey(Console& console) {
  if (!console.pendingKeys.empty()) {
    int key = console.pendingKeys.front();
    console.pendingKeys.erase(console.pendingKeys.begin());
    return key;
  }
  if (console.mode != ConsoleMode::Terminal) {
    if (console.pending.empty() && !ReadMore(console)) return NoKey(console);
    auto byte = static_cast<unsigned char>(console.pending[0]);
    console.pending.erase(0, 1);
    // A line end in the input is the Enter key, whether CR LF or LF.
    if (byte == '\r' || byte == '\n') {
      if (byte == '\r') {
        if (console.pending.empty()) ReadMore(console);
        if (!console.pending.empty() && console.pending[0] == '\n') console.pending.erase(0, 1);
      }
      return 13;
    }
    return byte;
  }
  int key = 0;
  {
    RawTerminal raw;
    std::vector<int> keys;
    while (keys.empty()) {
      if (console.pending.empty() && !ReadMore(console)) return NoKey(console);
      std::size_t used = DecodeKeys(console.pending, false, keys);
      if (used == 0 && keys.empty()) {
        // An ESC alone so far: the rest of a sequence follows at once or never.
        if (!InputReady(50) || !ReadMore(console)) {
          used = DecodeKeys(console.pending, true, keys);
        }
      }
      console.pending.erase(0, used);
    }
    key = keys.front();
    console.pendingKeys.assign(keys.begin() + 1, keys.end());
  }
  if (key == 3 && !console.controlCAsKey) {
    // The terminal is restored now; ^C interrupts as it does everywhere else.
    std::raise(SIGINT);
  }
  return key;
}

bool ReadAnswerLine(Console& console, std::string& line, std::size_t maxLength) {
  line.clear();
  console.pendingKeys.clear();
  bool any = false;
  for (;;) {
    if (console.pending.empty() && !ReadMore(console)) {
      if (console.inputEnded) break;
      console.pending.insert(0, line);  // interrupted: the line is read again later
      return false;
    }
    std::size_t end = console.pending.find_first_of(
        console.mode == ConsoleMode::Terminal ? std::string_view("\r\n") : std::string_view("\n"));
    std::string_view piece(console.pending.data(),
                           end == std::string::npos ? console.pending.size() : end);
    any = true;
    line.append(piece);
    console.pending.erase(0, end == std::string::npos ? console.pending.size() : end + 1);
    if (end != std::string::npos) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      CutText(line, maxLength);
      if (console.mode != ConsoleMode::Terminal) WriteConsole(console, line + "\n");
      return true;
    }
  }
  // The input ended inside a line: that line still counts.
  if (!any) return false;
  CutText(line, maxLength);
  if (console.mode != ConsoleMode::Terminal) WriteConsole(console, line + "\n");
  return true;
}
