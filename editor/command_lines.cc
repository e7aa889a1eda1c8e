#include "editor/command_lines.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

#include "common/console.h"
#include "common/process.h"
#include "editor/command_text.h"
#include "editor/cursor_moves.h"
#include "editor/display.h"
#include "editor/file_io.h"
#include "editor/keyboard.h"
#include "editor/text_buffer.h"
#include "editor/undo.h"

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

  // Writes the text, beeps and waits for a key; `lastRow`: a line end
  // first, then the text at the start of the last row. At the terminal the
  // key is read in the terminal's own mode, the editor's screen still
  // handed over.
  void PressKey(std::string_view text, bool lastRow) {
    if (terminal) {
      if (lastRow) {
        std::fputs("\n", stdout);
        CursorToLastTerminalRow(editor.screen);
      }
      std::fwrite(text.data(), 1, text.size(), stdout);
      std::fputs("\a", stdout);
      std::fflush(stdout);
      Console console = OpenConsole();
      console.controlCAsKey = true;  // ^C answers like any key; it must not end the editor
      // A termination signal ends the wait at once: the texts are rescued.
      console.stopOnSignal = true;
      int key = KeyInterrupted;
      while (key == KeyInterrupted && TerminationSignal() == 0) key = ReadKey(console);
      if (key == 0) ReadKey(console);  // an extended key is two
      std::fputs("\n", stdout);
      std::fflush(stdout);
      return;
    }
    PlaceScreenCursor(editor.screen, lastRow ? ScreenRows : row, 1);
    WriteAtCursor(editor, text, TextAttr);
    Beep(editor);
    ReadKey(editor);
  }
};

// The cursor goes to the start of the line it was on (or the last line),
// on the same window row where the text allows.
void KeepCursorLine(WindowSlot& slot) {
  const int line = slot.lineNumber;
  const int row = slot.cursorRow;
  int32_t p = 0;
  for (int l = 1; l < line; ++l) {
    int32_t next = NextLineStart(slot, p);
    if (next >= slot.length) break;
    p = next;
  }
  slot.cursor = p;
  slot.top = p;
  for (int r = 2; r < row; ++r) slot.top = PrevLineStart(slot, slot.top);
  slot.blockBegin = std::min(slot.blockBegin, slot.length);
  slot.blockEnd = std::min(slot.blockEnd, slot.length);
  slot.countedPos = 0;
  slot.countedLine = 1;
  RecountLine(slot);
  ComputeBottom(slot);
  RowOfCursor(slot);
  slot.column = ColumnOfCursor(slot);
}

// A command may rewrite the files being edited (the assembler writes its
// error marks into the source). A text without unsaved changes is read
// again when its file now differs, so the editor never shows, and never
// saves back, the old text; a text with changes is left as it is.
void ReadChangedTexts(Editor& editor) {
  for (WindowSlot& slot : editor.windows) {
    if (!slot.buffer || slot.modified || slot.fileName.empty()) continue;
    const FileStatus status = StatusOfFile(slot.fileName);
    InputFile file;
    if (!OpenInputFile(file, slot.fileName)) continue;
    std::string bytes = std::move(file.data);
    CloseInputFile(file);
    if (bytes.size() > static_cast<std::size_t>(slot.capacity) ||
        !ConvertLineEnds(bytes, editor.lineEndMode, slot.capacity)) {
      ShowMessage(editor, "Buffer full! ");
      continue;
    }
    slot.diskStatus = status;
    const auto* text = reinterpret_cast<const char*>(slot.buffer->bytes.data());
    if (std::string_view(text, static_cast<std::size_t>(slot.length)) == bytes) continue;
    // Reading the text again is a step of its own: an undo brings back the
    // text from before the command.
    BeginUndoCommand(editor, slot);
    NoteChange(slot, 0, slot.length, static_cast<int32_t>(bytes.size()));
    std::copy(bytes.begin(), bytes.end(), slot.buffer->bytes.begin());
    slot.length = static_cast<int32_t>(bytes.size());
    KeepCursorLine(slot);
    EndUndoCommand(slot);
    MarkSaved(slot);
  }
}

void IgnoreSignal(int) {}

// While the command runs, ^C and ^\ at the terminal reach the whole process
// group: they are meant for the command, not for the editor, whose own
// handler would end it. A handler that does nothing (not SIG_IGN, which the
// command would inherit) keeps them away; the command starts with the usual
// dispositions, since a handler does not survive exec.
struct KeyboardSignalsForCommand {
  struct sigaction savedInt {};
  struct sigaction savedQuit {};
  KeyboardSignalsForCommand() {
    struct sigaction quiet {};
    quiet.sa_handler = IgnoreSignal;
    sigemptyset(&quiet.sa_mask);
    sigaction(SIGINT, &quiet, &savedInt);
    sigaction(SIGQUIT, &quiet, &savedQuit);
  }
  ~KeyboardSignalsForCommand() {
    sigaction(SIGINT, &savedInt, nullptr);
    sigaction(SIGQUIT, &savedQuit, nullptr);
  }
};

// The error number of a failed start, from the host's text that ends the
// message ("name: No such file or directory" gives 2).
int StartErrorNumber(std::string_view error) {
  for (int code = 1; code < 134; ++code) {
    std::string_view text = std::strerror(code);
    if (error.size() >= text.size() && error.substr(error.size() - text.size()) == text) {
      return code;
    }
  }
  return 0;
}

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
  if (console.terminal) {
    SuspendTerminalScreen(editor.screen);
    ClearHandedOverTerminal(editor.screen);
  }
  console.Line(CommandEcho(command));
  if (command.empty()) console.Line("Return to QWED by EXIT");
  ProgramEnd end;
  {
    KeyboardSignalsForCommand signals;
    end = RunCommandEnd(command, ProgramWait::UntilTermination);
  }
  if (!end.started) {
    console.PressKey(
        "Execute error " + std::to_string(StartErrorNumber(end.error)) + ". Press a key...", false);
  } else if (!command.empty() && !end.leftRunning) {
    // A failed or killed command is reported by its own output; the editor
    // goes on either way.
    console.PressKey("Press a key...", true);
  }
  if (console.terminal) ResumeTerminalScreen(editor.screen);
  ReadChangedTexts(editor);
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
