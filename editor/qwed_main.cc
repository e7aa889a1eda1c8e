// qwed: the full-screen editor.
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <new>
#include <string>
#include <vector>

#include "editor/editor_state.h"
#include "editor/rescue.h"
#include "editor/windows.h"

// Exit status: 0 after a normal end, 1 when the terminal does not suit or the keyboard ended, 2
// when memory runs out.
int main(int argc, char** argv) {
  if (!isatty(0) || !isatty(1)) {
    std::fprintf(stderr, "qwed: needs a terminal (standard input and output must be one)\n");
    return 1;
  }
  Editor editor;
  std::string error;
  if (!OpenTerminalScreen(editor.screen, error)) {
    std::fprintf(stderr, "qwed: %s\n", error.c_str());
    return 1;
  }
  if (!ScreenSizeFits(editor.screen)) {
    // The screen is closed before printing, so that the message lands on the ordinary terminal.
    CloseTerminalScreen(editor.screen);
    std::printf("Sorry, program cannot work with your PC.\n");
    std::printf("(qwed needs a terminal of at least 80 x 25 characters.)\n");
    return 1;
  }
  std::vector<std::string> arguments(argv + 1, argv + argc);
  try {
    ProgramStart(editor, arguments);
    EditorMainLoop(editor);
  } catch (const std::bad_alloc&) {
    CloseTerminalScreen(editor.screen);
    std::printf("Getmem error! \n");
    return 2;
  }
  // Ended from outside (a signal, or the terminal went away): nothing the
  // user typed is lost.
  std::vector<RescuedText> report;
  // The texts are rescued while the editor still holds them, but the report waits until the screen
  // is closed.
  if (editor.keyboardEnded) report = RescueModifiedTexts(editor);
  CloseTerminalScreen(editor.screen);
  for (const RescuedText& text : report) std::fprintf(stderr, "qwed: %s\n", text.message.c_str());
  if (editor.terminationSignal != 0) {
    // Raising the signal again with its default action lets the parent process see which signal
    // ended the editor, not a plain exit status.
    std::signal(editor.terminationSignal, SIG_DFL);
    std::raise(editor.terminationSignal);
  }
  return editor.keyboardEnded ? 1 : 0;
}
