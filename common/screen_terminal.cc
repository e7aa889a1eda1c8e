// The screen on a real terminal through ncurses, the keyboard of the terminal,
// and the signals that must leave the terminal usable.
//
// Keys are read from standard input directly (never through getch) and
// decoded by DecodeKeys, so the same escape sequences give the same scan
// codes in every program. ncurses only draws.
#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/console.h"
#include "common/screen.h"
#include "common/text.h"

struct TerminalView {
  SCREEN* curses = nullptr;
  std::vector<ScreenCell> shown;  // what the terminal shows now
  bool repaintAll = true;
  bool cursorShown = true;
  bool suspended = false;
};

namespace {

// Signal handlers can only reach plain globals; these describe the one
// terminal a process can have.
volatile sig_atomic_t gTerminationSignal = 0;
volatile sig_atomic_t gResized = 0;
volatile sig_atomic_t gTerminalTaken = 0;
termios gSavedTerminal{};
char gResetSequence[128] = "";  // leaves the alternate screen, cursor on, plain text
std::size_t gResetLength = 0;
TerminalView* gView = nullptr;

constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr int kTerminationSignals[] = {SIGTERM, SIGHUP, SIGINT};

// What a signal handler may do to give the terminal back: set its modes and
// send the reset sequence.
void RestoreTerminalFromSignal() {
  if (!gTerminalTaken) return;
  gTerminalTaken = 0;
  tcsetattr(0, TCSANOW, &gSavedTerminal);
  if (gResetLength > 0) {
    ssize_t ignored = write(1, gResetSequence, gResetLength);
    (void)ignored;
  }
}

void OnCrash(int signal) {
  RestoreTerminalFromSignal();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

// The first termination signal is handed to the program as a key, so it can
// put the user's work in safety; a second one ends it at once.
void OnTermination(int signal) {
  if (gTerminationSignal != 0) {
    RestoreTerminalFromSignal();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    return;
  }
  gTerminationSignal = signal;
}

void OnResize(int) {
  gResized = 1;
}

void Install(int signal, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: a waiting poll returns at once
  sigaction(signal, &action, nullptr);
}

void AppendCapability(const char* name) {
  char* value = tigetstr(const_cast<char*>(name));
  if (value == nullptr || value == reinterpret_cast<char*>(-1)) return;
  std::size_t length = std::strlen(value);
  if (gResetLength + length >= sizeof gResetSequence) return;
  std::memcpy(gResetSequence + gResetLength, value, length);
  gResetLength += length;
}

void RestoreAtExit() {
  if (gView != nullptr && !gView->suspended) endwin();
  RestoreTerminalFromSignal();
}

attr_t CursesAttribute(uint8_t attr) {
  if (attr == AttrReverse) return A_REVERSE;
  if ((attr & 0x70) != 0) return A_REVERSE;  // any other background: shown inverted
  if ((attr & 0x08) != 0) return A_BOLD;
  return A_NORMAL;
}

// The glyph of a cell; the terminal must show one cell per byte. Without
// UTF-8 only plain ASCII can be trusted to take one cell.
std::string_view CellGlyph(unsigned char ch, bool utf8) {
  if (utf8 || (ch >= 32 && ch < 127)) return Cp437Glyph(ch);
  return "?";
}

bool gUtf8 = false;

void TakeResize(Screen& screen) {
  if (!gResized) return;
  gResized = 0;
  winsize size{};
  if (ioctl(1, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    resizeterm(size.ws_row, size.ws_col);
  }
  screen.view->repaintAll = true;
  clearok(curscr, TRUE);
}

// Reads what the terminal has (waiting up to timeoutMs, -1 for ever).
// False when nothing came: the time ran out, a signal arrived or input ended.
bool ReadTerminalBytes(Screen& screen, int timeoutMs) {
  pollfd fd{0, POLLIN, 0};
  int ready = poll(&fd, 1, timeoutMs);
  if (ready <= 0) return false;
  char chunk[256];
  ssize_t got = read(0, chunk, sizeof chunk);
  if (got < 0 && errno == EINTR) return false;
  if (got <= 0) {
    screen.inputEnded = true;
    return false;
  }
  screen.inputBytes.append(chunk, static_cast<std::size_t>(got));
  return true;
}

// Moves complete keys from inputBytes to decodedKeys.
void DecodeInput(Screen& screen, bool final) {
  std::size_t used = DecodeKeys(screen.inputBytes, final, screen.decodedKeys);
  screen.inputBytes.erase(0, used);
}

ScreenKey TakeDecodedKey(Screen& screen) {
  int first = screen.decodedKeys.front();
  if (first == 0 && screen.decodedKeys.size() >= 2) {
    int scan = screen.decodedKeys[1];
    screen.decodedKeys.erase(screen.decodedKeys.begin(), screen.decodedKeys.begin() + 2);
    return {scan, true};
  }
  screen.decodedKeys.erase(screen.decodedKeys.begin());
  return {first, false};
}

ScreenKey ReadTerminalKey(Screen& screen) {
  for (;;) {
    if (gTerminationSignal != 0) return {KeyTerminated, false};
    if (!screen.decodedKeys.empty()) return TakeDecodedKey(screen);
    if (!screen.inputBytes.empty()) {
      DecodeInput(screen, false);
      if (!screen.decodedKeys.empty()) continue;
      // An ESC alone so far: the rest of a sequence follows at once or never.
      if (!ReadTerminalBytes(screen, 50)) DecodeInput(screen, true);
      continue;
    }
    if (screen.inputEnded) return {KeyNone, false};
    ShowScreen(screen);
    ReadTerminalBytes(screen, -1);
    TakeResize(screen);
  }
}

}  // namespace

bool OpenTerminalScreen(Screen& screen, std::string& error) {
  if (!isatty(0) || !isatty(1)) {
    error = "needs a terminal";
    return false;
  }
  if (std::setlocale(LC_CTYPE, "") == nullptr || std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) {
    std::setlocale(LC_CTYPE, "C.UTF-8");
  }
  gUtf8 = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  if (tcgetattr(0, &gSavedTerminal) != 0) {
    error = std::strerror(errno);
    return false;
  }
  Install(SIGWINCH, OnResize);
  auto* view = new TerminalView;
  view->curses = newterm(nullptr, stdout, stdin);
  if (view->curses == nullptr) {
    delete view;
    error = "cannot use the terminal (TERM)";
    return false;
  }
  gView = view;
  gTerminalTaken = 1;
  gResetLength = 0;
  AppendCapability("rmcup");
  AppendCapability("cnorm");
  AppendCapability("sgr0");
  raw();
  noecho();
  nonl();
  keypad(stdscr, FALSE);
  idlok(stdscr, TRUE);  // scrolled rows are moved by the terminal, not redrawn
  scrollok(stdscr, FALSE);
  for (int signal : kTerminationSignals) Install(signal, OnTermination);
  for (int signal : kCrashSignals) Install(signal, OnCrash);
  static bool exitHandler = false;
  if (!exitHandler) {
    std::atexit(RestoreAtExit);
    exitHandler = true;
  }
  screen.scripted = false;
  screen.view = view;
  screen.cells.assign(static_cast<std::size_t>(screen.rows) * ScreenColumns, ScreenCell{});
  view->shown.assign(screen.cells.size(), ScreenCell{});
  return true;
}

bool ScreenSizeFits(const Screen& screen) {
  if (screen.view == nullptr) return true;
  return LINES >= ScreenRows && COLS >= ScreenColumns;
}

void ShowScreen(Screen& screen) {
  TerminalView* view = screen.view;
  if (view == nullptr || view->suspended) return;
  TakeResize(screen);
  int rows = std::min(screen.rows, LINES);
  int columns = std::min(ScreenColumns, COLS);
  std::string run;
  for (int r = 0; r < rows; ++r) {
    int c = 0;
    while (c < columns) {
      std::size_t at = static_cast<std::size_t>(r) * ScreenColumns + c;
      if (!view->repaintAll && screen.cells[at] == view->shown[at]) {
        ++c;
        continue;
      }
      // A run of changed cells with one attribute goes out in one call.
      uint8_t attr = screen.cells[at].attr;
      int start = c;
      run.clear();
      while (c < columns) {
        std::size_t i = static_cast<std::size_t>(r) * ScreenColumns + c;
        if (screen.cells[i].attr != attr) break;
        if (!view->repaintAll && screen.cells[i] == view->shown[i]) break;
        run.append(CellGlyph(screen.cells[i].ch, gUtf8));
        view->shown[i] = screen.cells[i];
        ++c;
      }
      attrset(CursesAttribute(attr));
      mvaddstr(r, start, run.c_str());
    }
  }
  view->repaintAll = false;
  if (view->cursorShown != screen.cursorVisible) {
    curs_set(screen.cursorVisible ? 1 : 0);
    view->cursorShown = screen.cursorVisible;
  }
  move(std::min(screen.cursorRow, rows) - 1, std::min(screen.cursorColumn, columns) - 1);
  refresh();
}

void SuspendTerminalScreen(Screen& screen) {
  if (screen.view == nullptr || screen.view->suspended) return;
  endwin();
  screen.view->suspended = true;
}

void ResumeTerminalScreen(Screen& screen) {
  if (screen.view == nullptr || !screen.view->suspended) return;
  screen.view->suspended = false;
  reset_prog_mode();
  clearok(curscr, TRUE);
  screen.view->repaintAll = true;
  gResized = 1;  // the size may have changed meanwhile
  ShowScreen(screen);
}

namespace {

// Sends a terminal capability while the terminal is handed over.
void SendCapability(const Screen& screen, const char* sequence) {
  if (screen.view == nullptr || !screen.view->suspended) return;
  if (sequence == nullptr || sequence == reinterpret_cast<char*>(-1)) return;
  std::fflush(stdout);
  putp(sequence);
  std::fflush(stdout);
}

}  // namespace

void ClearHandedOverTerminal(Screen& screen) {
  SendCapability(screen, tigetstr(const_cast<char*>("clear")));
}

void CursorToLastTerminalRow(Screen& screen) {
  int rows = LINES;
  winsize size{};
  if (ioctl(1, TIOCGWINSZ, &size) == 0 && size.ws_row > 0) rows = size.ws_row;
  const char* address = tigetstr(const_cast<char*>("cup"));
  if (address == nullptr || address == reinterpret_cast<char*>(-1)) return;
  SendCapability(screen, tiparm(address, rows - 1, 0));
}

void CloseTerminalScreen(Screen& screen) {
  if (screen.view == nullptr) return;
  if (!screen.view->suspended) endwin();
  delscreen(screen.view->curses);
  tcsetattr(0, TCSANOW, &gSavedTerminal);
  gTerminalTaken = 0;
  gView = nullptr;
  delete screen.view;
  screen.view = nullptr;
  screen.scripted = true;
}

int TerminationSignal() {
  return gTerminationSignal;
}

void CatchTerminationSignals() {
  if (!gTerminalTaken && isatty(0) && tcgetattr(0, &gSavedTerminal) == 0) gTerminalTaken = 1;
  for (int signal : kTerminationSignals) Install(signal, OnTermination);
  for (int signal : kCrashSignals) Install(signal, OnCrash);
}

void ScreenBeep(Screen& screen) {
  ++screen.bells;
  if (screen.view != nullptr && !screen.view->suspended) beep();
}

bool ScreenKeyWaiting(Screen& screen) {
  if (screen.scripted) {
    return screen.scriptKeysWaiting && screen.scriptPos < screen.script.size();
  }
  if (gTerminationSignal != 0) return true;
  if (!screen.decodedKeys.empty() || !screen.inputBytes.empty()) return true;
  if (screen.inputEnded) return false;
  return ReadTerminalBytes(screen, 0);
}

ScreenKey ReadScreenKey(Screen& screen) {
  if (!screen.scripted) return ReadTerminalKey(screen);
  if (screen.scriptPos >= screen.script.size()) return {KeyNone, false};
  auto byte = static_cast<unsigned char>(screen.script[screen.scriptPos++]);
  if (byte == 0 && screen.scriptPos < screen.script.size()) {
    return {static_cast<unsigned char>(screen.script[screen.scriptPos++]), true};
  }
  return {byte, false};
}
