// The console: keyboard and text output. One Console per program; tests make
// a scripted one, feed it input and read back what was written.
//
// At a terminal, keys are read one at a time without echo (the terminal is in
// raw mode only during the read); cursor and function keys arrive as 0 and
// the PC scan code. When standard input is not a terminal no key is ever
// waiting, keys and lines come from standard input, and at its end
// ReadKey answers KeyEndOfInput and ReadAnswerLine false, never waiting.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

enum class ConsoleMode {
  Terminal,  // standard input is a terminal
  Piped,     // standard input is a file or a pipe
  Scripted,  // input given in advance, output into `output` (tests)
};

inline constexpr int KeyEndOfInput = -1;
inline constexpr int KeyInterrupted = -2;  // a signal arrived (only with stopOnSignal)

struct Console {
  ConsoleMode mode = ConsoleMode::Piped;
  bool outputIsTerminal = false;  // code page 437 shown as UTF-8 glyphs
  std::string output;             // Scripted: everything written
  std::string diagnostics;        // Scripted: everything written to standard error
  std::string pending;            // input bytes not yet used (Scripted: the script)
  std::vector<int> pendingKeys;   // decoded keys not yet handed out
  bool inputEnded = false;        // standard input or script is exhausted
  bool controlCAsKey = false;     // ^C at a terminal is key 3 instead of SIGINT
  // A signal caught while waiting for input ends the wait (ReadKey answers
  // KeyInterrupted, ReadAnswerLine false with inputEnded still false), so a
  // program that catches termination signals can act on them at once.
  bool stopOnSignal = false;
  // Progress loops write a mark and look at the keyboard thousands of times
  // a second; each costs system calls (at a terminal, five for a look). A
  // mark is shown with the next line end or a few milliseconds later, and
  // the terminal is looked at no more often than a person can type.
  std::chrono::steady_clock::time_point lastFlush{};
  std::chrono::steady_clock::time_point lastKeyPoll{};
};

// The console of this process: Terminal or Piped by what standard input is.
Console OpenConsole();
// A console for tests: input from script; KeyWaiting is true while script
// bytes remain.
Console ScriptedConsole(std::string_view script);

// Writes text; "\n" ends a line. Shown at once when it ends a line, else
// within a few milliseconds, and always before input is read.
void WriteConsole(Console& console, std::string_view text);
// Writes a line meant for tools (compilers' diagnostics) to standard error,
// after the console output written so far. Bytes go out unconverted.
void WriteDiagnostic(Console& console, std::string_view text);
// True when a key can be read without waiting (never for piped input). At a
// terminal the keyboard is looked at no more than every 10 ms; a key typed
// meanwhile is found by the next look.
bool KeyWaiting(Console& console);
// One key (0..255; an extended key is 0, then its scan code on the next call;
// Enter is 13), KeyEndOfInput once the input has ended, or KeyInterrupted.
int ReadKey(Console& console);
// One line of input without its line end, at most maxLength characters kept
// (the rest of the line is dropped). False at the end of input. When input
// is not a terminal the answer is echoed with a line end, so that the
// transcript reads as it would at a terminal.
bool ReadAnswerLine(Console& console, std::string& line, std::size_t maxLength);

// Turns terminal input bytes into keys: escape sequences of cursor and
// function keys become 0 and the PC scan code, DEL becomes 8. Consumes the
// complete keys at the start of bytes and answers how many bytes it used; a
// lone ESC is a key only when `final` (no more bytes are coming).
std::size_t DecodeKeys(std::string_view bytes, bool final, std::vector<int>& keys);
