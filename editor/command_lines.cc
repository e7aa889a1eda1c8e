#include "editor/command_lines.h"

#include <cstdio>
#include <string>

#include "common/console.h"
#include "common/process.h"
#include "editor/command_text.h"
#include "editor/display.h"
#include "editor/keyboard.h"

namespace {

void EditCommandLine(Editor& editor, std::string& commandLine) {
  ShowPrompt(editor, "Command line: ");
  InputLine(editor, editor.workName);
  if (!editor.inputAborted) commandLine = editor.workName;
  DrawStatusLine(editor);
}

// What the command processor's console shows. At the terminal it is written
// there (the editor's screen is handed over); on a scripted screen it goes
// into the grid, row after row, so tests can read it.
struct CommandConsole {
  Editor& editor;
  bool terminal;
  int row = 1;

  void Line(std::string_view text) {
    if (terminal) {
      std::fwrite(text.data(), 1, text.size(), stdout);
      std::fputs("\n", stdout);
      std::fflush(stdout);
      return;
    }
    WriteText(editor.screen, row, 1, text, TextAttr);
    if (row < ScreenRows) ++row;
  }

  // Writes the text, beeps and waits for a key. At the terminal the key is
  // read in the terminal's own mode, the editor's screen still handed over.
  void PressKey(std::string_view text) {
    if (terminal) {
      std::fwrite(text.data(), 1, text.size(), stdout);
      std::fputs("\a", stdout);
      std::fflush(stdout);
      Console console = OpenConsole();
      console.controlCAsKey = true;  // ^C answers like any key; it must not end the editor
      if (ReadKey(console) == 0) ReadKey(console);  // an extended key is two
      std::fputs("\n", stdout);
      std::fflush(stdout);
      return;
    }
    PlaceScreenCursor(editor.screen, ScreenRows, 1);
    WriteAtCursor(editor, text, TextAttr);
    Beep(editor);
    ReadKey(editor);
  }
};

// Both windows are drawn again, the other one first.
void RebuildScreen(Editor& editor) {
  ClearScreen(editor.screen, TextAttr);
  if (editor.otherWindow >= 0 && editor.otherWindow != editor.currentWindow) {
    int current = editor.currentWindow;
    editor.currentWindow = editor.otherWindow;
    RedrawWindow(editor);
    editor.currentWindow = current;
  }
  RedrawWindow(editor);
}

}  // namespace

void RunCommandText(Editor& editor, std::string_view typed) {
  ClearScreen(editor.screen, TextAttr);
  std::string command = ExpandCommandLine(typed, Current(editor).fileName, CommandsGoToShell());
  CommandConsole console{editor, !editor.screen.scripted};
  if (console.terminal) SuspendTerminalScreen(editor.screen);
  console.Line(CommandEcho(command));
  if (command.empty()) console.Line("Return to QWED by EXIT");
  std::string error;
  int code = RunCommand(command, error);
  if (code < 0) {
    console.PressKey("Execute error " + std::to_string(2) + ". Press a key...");
  } else if (!command.empty()) {
    // A failed or killed command is reported by its own output; the editor
    // goes on either way.
    console.PressKey("Press a key...");
  }
  if (console.terminal) ResumeTerminalScreen(editor.screen);
  RebuildScreen(editor);
}

void EditCommandLine1Command(Editor& editor) {
  EditCommandLine(editor, editor.commandLine1);
}
void EditCommandLine2Command(Editor& editor) {
  EditCommandLine(editor, editor.commandLine2);
}
void RunCommandLine1Command(Editor& editor) {
  RunCommandText(editor, editor.commandLine1);
}
void RunCommandLine2Command(Editor& editor) {
  RunCommandText(editor, editor.commandLine2);
}

void TypeAndRunCommand(Editor& editor) {
  ShowPrompt(editor, "Command line: ");
  InputLine(editor, editor.workName);
  if (editor.inputAborted) return;
  std::string command = editor.workName;
  RunCommandText(editor, command);
}
