/*
 * Manages the window slots: opens files into them, lays out one or two on the screen, closes them,
 * and runs the editing passes. ProgramStart must come first, because EditorMainLoop takes its
 * first name from firstFileName and then repeats BeginEditingPass, CommandLoop and EndEditingPass.
 * The slot indexes currentWindow and otherWindow are the shared state: a negative currentWindow
 * means no window, and equal indexes mean one window on the full screen. Opening, closing and
 * moving the split end, on success, in ShowWindow, which sets both indexes and redraws. Settings
 * pass from the current slot to a newly opened one, and through editor.settings between passes.
 */
#include "editor/windows.h"

#include <algorithm>

#include "common/files.h"
#include "common/text.h"
#include "editor/command_table.h"
#include "editor/cursor_moves.h"
#include "editor/display.h"
#include "editor/file_commands.h"
#include "editor/file_io.h"
#include "editor/keyboard.h"
#include "editor/macro_files.h"
#include "editor/rescue.h"
#include "editor/text_buffer.h"
#include "editor/undo.h"

namespace {

WindowSettings SettingsOf(const Editor& editor) {
  if (editor.currentWindow < 0) return editor.settings;
  const WindowSlot& slot = editor.windows[editor.currentWindow];
  // The braces fill WindowSettings by position, so this order must match the order of its members.
  return {slot.insertMode, slot.autoIndent, slot.tabToWord,
          slot.tabFill,    slot.eolMark,    slot.extensions};
}

// Counterpart of SettingsOf: a setting added to one must be added to the other, or it is lost when
// a window opens.
void ApplySettings(WindowSlot& slot, const WindowSettings& settings) {
  slot.insertMode = settings.insertMode;
  slot.autoIndent = settings.autoIndent;
  slot.tabToWord = settings.tabToWord;
  slot.tabFill = settings.tabFill;
  slot.eolMark = settings.eolMark;
  slot.extensions = settings.extensions;
}

// Shows the status row text without waiting.
void StatusRowText(Editor& editor, const std::string& text) {
  ShowPrompt(editor, text);
}

// Makes n the current window before anything else, because FitCursor works on the current slot.
// Callers that lay out two windows must therefore lay out last the one that is to stay current.
void Layout(Editor& editor, int n, int screenOffset, int lastRow) {
  editor.currentWindow = n;
  WindowSlot& slot = Current(editor);
  slot.screenOffset = static_cast<int16_t>(screenOffset);
  slot.lastRow = static_cast<int16_t>(lastRow);
  FitCursor(editor);
}

int OpenedSlotCount(const Editor& editor) {
  int count = 0;
  for (const WindowSlot& slot : editor.windows) count += slot.buffer != nullptr;
  return count;
}

}  // namespace

bool TwoWindowsShown(const Editor& editor) {
  return editor.currentWindow >= 0 && editor.otherWindow >= 0 &&
         editor.otherWindow != editor.currentWindow;
}

// Assigning a fresh slot drops the text buffer and leaves a null buffer pointer, the mark of a
// free slot that the other functions test.
void ReleaseSlot(WindowSlot& slot) {
  slot = WindowSlot{};
}

void FitCursor(Editor& editor) {
  WindowSlot& slot = Current(editor);
  ComputeBottom(slot);
  // At the very end of the text the cursor equals bottom and is still visible, so that case must
  // not be pulled back.
  bool endShown = slot.cursor == slot.length && slot.bottom == slot.length;
  if (slot.cursor >= slot.bottom && !endShown) {
    // The cursor fell below the shortened window: it goes to the start of the line before bottom,
    // and its column and line number are derived again from the new position.
    slot.cursor = PrevLineStart(slot, slot.bottom);
    slot.column = ColumnOfCursor(slot);
    RecountLine(slot);
  }
  RowOfCursor(slot);
  RedrawWindow(editor);
}

// Puts window n on top and the window that was current below it. With 1 above 0, showing 2 gives 2
// above 1, while 0 stays open but hidden.
void ShowWindow(Editor& editor, int n) {
  if (n < 0 || n >= WindowCount || editor.windows[n].buffer == nullptr) {
    Beep(editor);
    return;
  }
  // Showing the current window again gives it the full screen. CloseWindow relies on this by
  // setting both indexes to the remaining window first.
  if (n == editor.currentWindow) {
    editor.otherWindow = n;
    Layout(editor, n, 0, ScreenRows);
    return;
  }
  const int lower = editor.currentWindow;
  // With splitRow 13 the lower window starts at offset 13 and has ScreenRows - 13 rows, and the
  // upper one gets 13. The lower is laid out first so that n ends up current.
  if (lower >= 0) Layout(editor, lower, editor.splitRow, ScreenRows - editor.splitRow);
  editor.otherWindow = lower >= 0 ? lower : n;
  Layout(editor, n, 0, lower >= 0 ? editor.splitRow : ScreenRows);
}

int OpenWindow(Editor& editor, int n) {
  WindowSlot& slot = editor.windows[n];
  if (slot.buffer != nullptr) {
    ShowMessage(editor, "File/window already open! ");
    return FileFailed;
  }
  // Taken while the old window is still current, so that a new window inherits its settings. The
  // extensions are needed at once, for the search below; the rest are applied after loading.
  const WindowSettings settings = SettingsOf(editor);
  slot.extensions = settings.extensions;
  std::string& name = editor.workName;
  OpenedFile opened;
  bool listed = false;
  // Repeats until a file opens or the user gives an empty name. After a successful creation the
  // name is kept, so the next turn opens the new empty file; a refusal or a failed creation clears
  // it, which brings the prompt back.
  for (;;) {
    if (name.empty()) {
      ShowPrompt(editor, "Source file: ");
      InputLine(editor, name);
    }
    if (name.empty() || editor.keyboardEnded) {
      ReleaseSlot(slot);
      return FileFailed;
    }
    name = Upcase(name);
    if (OpenWithDefaultExtensions(slot, name, opened)) break;
    DirectoryList(editor, name, false);
    listed = true;
    StatusRowText(editor, "Cannot open " + name + ". Create it ? (Y/N) ");
    Beep(editor);
    if (ReadCommandLetter(editor) == 'Y') {
      // Only a new file: a file that is there but could not be read stays.
      ReplaceOptions newFile;
      newFile.mustBeNew = true;
      std::string error;
      if (!ReplaceFileText(name, "", error, newFile)) {
        StatusRowText(editor, "Cannot create " + name);
        name.clear();
      }
    } else {
      name.clear();
    }
  }
  // A capacity of 0 means that the file does not fit in the editor's free memory.
  const int32_t capacity = ChooseCapacity(opened.size, EditorFreeMemory(editor));
  int result = FileOk;
  if (capacity == 0) {
    ShowMessage(editor, "No more memory! ");
    result = FileFailed;
  } else {
    slot.buffer = std::make_unique<TextBuffer>();
    slot.buffer->bytes.assign(static_cast<std::size_t>(capacity), 0);
    slot.capacity = capacity;
    StatusRowText(editor, "Read");
    result = LoadFile(editor, slot, opened);
  }
  // A failed load frees the slot again, so that it can be reused and is not counted as open.
  if (result != FileOk) {
    ReleaseSlot(slot);
    if (listed && n == 0) ClearScreen(editor.screen, TextAttr);
    return result;
  }
  ApplySettings(slot, settings);
  slot.modified = false;
  slot.hScroll = 0;
  editor.deleteChain = false;
  slot.blockBegin = slot.blockEnd = 0;
  slot.top = 0;
  slot.cursor = 0;
  slot.cursorRow = 2;
  slot.column = 1;
  slot.lineNumber = 1;
  slot.countedPos = 0;
  slot.countedLine = 1;
  slot.fileName = name.substr(0, MaxNameLength);
  slot.diskStatus = opened.status;
  if (editor.currentWindow < 0) {
    editor.currentWindow = 0;
    editor.otherWindow = 0;
  }
  ShowWindow(editor, n);
  // Text rescued when an earlier editor was ended from outside.
  std::string rescued = NewerRescueCopy(slot.fileName, opened.status);
  if (!rescued.empty()) ShowStatusNote(editor, "Newer rescue copy: " + rescued);
  return FileOk;
}

void CloseWindow(Editor& editor, int n) {
  WindowSlot& slot = editor.windows[n];
  if (slot.buffer == nullptr) {
    ShowMessage(editor, "File/window is not open! ");
    DrawStatusLine(editor);
    return;
  }
  if (slot.modified) {
    StatusRowText(editor, slot.fileName + " not saved. Abort it (Y/N) ? ");
    if (ReadCommandLetter(editor) != 'Y') {
      DrawStatusLine(editor);
      return;
    }
  }
  // The last open window cannot be closed here, so the search below always finds another open
  // slot.
  if (OpenedSlotCount(editor) == 1) {
    ShowMessage(editor, "Only one file/window left! ");
    DrawStatusLine(editor);
    return;
  }
  if (n == editor.currentWindow) editor.settings = SettingsOf(editor);
  ReleaseSlot(slot);
  int next = -1;
  // Runs downward and stops at the first hit, so the highest open slot is shown: with 0 and 2
  // left, window 2.
  for (int i = WindowCount - 1; i >= 0 && next < 0; --i) {
    if (editor.windows[i].buffer != nullptr) next = i;
  }
  editor.currentWindow = next;
  editor.otherWindow = next;
  ShowWindow(editor, next);
}

// 'Q' drops the changes after a question; the other kinds save first if the text was modified, and
// a failed save keeps the window open.
void FinishFile(Editor& editor, char kind) {
  WindowSlot& slot = Current(editor);
  if (kind == 'Q') {
    StatusRowText(editor, "Abort " + slot.fileName + " ? (Y/N) ");
    if (ReadCommandLetter(editor) != 'Y') {
      DrawStatusLine(editor);
      return;
    }
  } else if (slot.modified && SaveFile(editor) != FileOk) {
    return;
  }
  // Cleared so that CloseWindow below does not ask about this text again.
  slot.modified = false;
  // Another window with unsaved text keeps the pass going: only the current window closes.
  // Unmodified windows do not count, and EndEditingPass releases them with the rest.
  for (int i = 0; i < WindowCount; ++i) {
    if (i != editor.currentWindow && editor.windows[i].buffer != nullptr &&
        editor.windows[i].modified) {
      CloseWindow(editor, editor.currentWindow);
      return;
    }
  }
  editor.exitCommandLoop = true;
  // Only 'X' ends the program; after 'D' or 'Q' the next pass asks for another file.
  editor.leaveEditor = kind == 'X';
  slot.blockBegin = slot.blockEnd = 0;
}

bool BeginEditingPass(Editor& editor) {
  editor.splitRow = 13;
  for (WindowSlot& slot : editor.windows) ReleaseSlot(slot);
  editor.dirtyRows = 0;
  ClearScreen(editor.screen, TextAttr);
  // With no current window, OpenWindow takes its settings from editor.settings.
  editor.currentWindow = -1;
  editor.otherWindow = -1;
  editor.exitCommandLoop = false;
  if (OpenWindow(editor, 0) != FileOk) {
    ClearScreen(editor.screen, TextAttr);
    return false;
  }
  return true;
}

bool EndEditingPass(Editor& editor) {
  if (editor.keyboardEnded) return false;
  // Must be read before the slots are released, since it comes from the current one.
  editor.settings = SettingsOf(editor);
  for (WindowSlot& slot : editor.windows) ReleaseSlot(slot);
  editor.currentWindow = -1;
  // An empty name makes the next BeginEditingPass prompt for a file.
  editor.workName.clear();
  if (editor.leaveEditor) {
    ClearScreen(editor.screen, TextAttr);
    return false;
  }
  return true;
}

void EditorMainLoop(Editor& editor) {
  editor.workName = editor.firstFileName;
  while (BeginEditingPass(editor)) {
    CommandLoop(editor);
    if (!EndEditingPass(editor)) return;
  }
}

void ProgramStart(Editor& editor, const std::vector<std::string>& arguments) {
  editor.commandLine1.clear();
  editor.commandLine2.clear();
  std::string name;
  bool askExtensions = false;
  for (const std::string& argument : arguments) {
    // The upper-case copy serves to recognise options; plain name parts are added below from the
    // argument as typed.
    std::string word = Upcase(argument);
    // An option is a separate argument; a host path such as /home/x/a.asm
    // (a second "/") is a file name.
    bool option = word.size() >= 2 && word[0] == '/' && word.find('/', 1) == std::string::npos;
    char letter = option ? word[1] : 0;
    if (option && word.size() == 2 && std::string_view("BSFCL").find(letter) != std::string::npos) {
      if (letter == 'B') editor.systemOutput = true;
      if (letter == 'S') editor.waitRetrace = true;
      // The later in the order F, C, L wins.
      LineEndMode mode = letter == 'F'   ? LineEndMode::Filter
                         : letter == 'C' ? LineEndMode::CrOnly
                         : letter == 'L' ? LineEndMode::LfOnly
                                         : LineEndMode::None;
      if (static_cast<int>(mode) > static_cast<int>(editor.lineEndMode)) editor.lineEndMode = mode;
      continue;
    }
    if (option && letter == 'E') {
      // "/E.ASM.INC" gives the list ".ASM.INC". In "/E.PAS,X" the comma ends the list, and ",X"
      // joins the file name. A bare "/E" asks for the extensions once all arguments are read.
      std::string list;
      std::size_t i = 2;
      for (; i < word.size(); ++i) {
        char c = word[i];
        if (!(c == '.' || c == '_' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'))) break;
        list += c;
      }
      SetExtensions(editor.settings.extensions, list);
      askExtensions = list.empty();
      if (i == word.size()) continue;
      if (!name.empty()) name += ' ';
      name += word.substr(i);  // what follows the list stays in the name
      continue;
    } else if (option && letter == 'X') {
      TakeEscOption(word, editor.escString);
      editor.escIndex = editor.escString.empty() ? 0 : 1;
      continue;
    }
    // Remaining arguments are joined with blanks, so "my" and "file.asm" become "my file.asm".
    if (!name.empty()) name += ' ';
    name += argument;
  }
  editor.firstFileName = TrimBlanks(name).substr(0, MaxNameLength);
  if (askExtensions) AskExtensions(editor, editor.settings.extensions);
}

void CloseWindowCommand(Editor& editor) {
  CloseWindow(editor, editor.commandLetter - '0');
}
void ShowWindowCommand(Editor& editor) {
  ShowWindow(editor, editor.commandLetter - '0');
}

// Clearing workName forces the prompt for a name. On failure the former window is made current and
// drawn again over the prompts.
void OpenWindowCommand(Editor& editor) {
  const int current = editor.currentWindow;
  editor.workName.clear();
  if (OpenWindow(editor, editor.commandLetter - '0') != FileOk) {
    editor.currentWindow = current;
    RedrawWindow(editor);
  }
}

// Only the indexes change places; each slot keeps its screen offset and height, so no new layout
// is needed.
void SwapWindowsCommand(Editor& editor) {
  if (!TwoWindowsShown(editor)) return;
  WriteAt(editor, 1, 78, "   ", TextAttr);
  std::swap(editor.currentWindow, editor.otherWindow);
  ComputeBottom(Current(editor));
  PlaceCursor(editor);
}

static void MoveSplit(Editor& editor, bool up) {
  if (!TwoWindowsShown(editor)) {
    ShowMessage(editor, "Only one window shown! ");
    DrawStatusLine(editor);
    return;
  }
  int16_t old = editor.splitRow;
  // The split stays within 4 to 21; at either limit nothing is redrawn.
  if (up && editor.splitRow > 4) --editor.splitRow;
  if (!up && editor.splitRow <= 20) ++editor.splitRow;
  if (editor.splitRow == old) return;
  const int current = editor.currentWindow;
  // Making the other window current first lets ShowWindow place it below and the user's window on
  // top, even if that one was the lower before.
  editor.currentWindow = editor.otherWindow;
  ShowWindow(editor, current);
}

void MoveSplitUp(Editor& editor) {
  MoveSplit(editor, true);
}
void MoveSplitDown(Editor& editor) {
  MoveSplit(editor, false);
}

void SaveCommand(Editor& editor) {
  // After a failed save the modified flag stays set, so closing still asks.
  if (SaveFile(editor) != FileOk) return;
  Current(editor).modified = false;
  MarkSaved(Current(editor));
}

void FinishDone(Editor& editor) {
  FinishFile(editor, 'D');
}
void FinishExit(Editor& editor) {
  FinishFile(editor, 'X');
}
void FinishQuit(Editor& editor) {
  FinishFile(editor, 'Q');
}
