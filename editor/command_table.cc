/*
 * Turns one key at a time into a command call. CommandLoop repeats RunNextCommand, which reads a
 * key and gives it to RunKey; RunKey opens and closes the undo record around RunCommand, which
 * looks the function up in the table for control or extended keys, or, after a prefix key, in that
 * prefix's table. The commands share the Editor state: commandLetter carries the second key,
 * deleteChain tells whether a run of deletions goes on, and dirtyRows holds the rows whose drawing
 * was put off. A turn ends by drawing those rows, as far as no new key is waiting.
 */
#include "editor/command_table.h"

#include <span>
#include <string>

#include "editor/command_lines.h"
#include "editor/commands.h"
#include "editor/display.h"
#include "editor/find_replace.h"
#include "editor/keyboard.h"
#include "editor/keyboard_macros.h"
#include "editor/undo.h"

namespace {

// Single control keys; every control key not listed is typed as a character.
constexpr CommandEntry kControlKeys[] = {
    {19, CursorLeft},         // ^S
    {4, CursorRight},         // ^D
    {5, CursorUp},            // ^E
    {24, CursorDown},         // ^X
    {18, PageUp},             // ^R
    {3, PageDown},            // ^C
    {22, ToggleInsertMode},   // ^V
    {7, DeleteAtCursor},      // ^G
    {8, DeleteBeforeCursor},  // ^H
    {25, DeleteLine},         // ^Y
    {16, ControlCharacter},   // ^P
    {12, RepeatFindCommand},  // ^L
};

// Extended keys (scan codes) that ReadKey does not translate.
constexpr CommandEntry kExtendedKeys[] = {
    {ScanLeft, CursorLeft},       {ScanRight, CursorRight}, {ScanUp, CursorUp},
    {ScanDown, CursorDown},       {ScanPageUp, PageUp},     {ScanPageDown, PageDown},
    {ScanHome, LineHome},         {ScanEnd, LineEndMove},   {ScanInsert, ToggleInsertMode},
    {ScanDelete, DeleteAtCursor},
};

// One command for all ten digits. The last entry has no comma after it, so each use supplies its
// own.
#define DIGITS(command)                                                                           \
  {'0', command}, {'1', command}, {'2', command}, {'3', command}, {'4', command}, {'5', command}, \
      {'6', command}, {'7', command}, {'8', command}, {                                           \
    '9', command                                                                                  \
  }

constexpr CommandEntry kPrefixK[] = {
    DIGITS(CloseWindowCommand), {'B', MarkBlockBegin},
    {'K', MarkBlockEnd},        {'C', CopyBlock},
    {'V', MoveBlock},           {'Y', DeleteBlock},
    {'I', InsertDeleteBuffer},  {'F', CopyFromWindow},
    {'U', BlockToUpper},        {'L', BlockToLower},
    {'R', ReadBlockCommand},    {'W', WriteBlockCommand},
    {'S', SaveCommand},         {'D', FinishDone},
    {'X', FinishExit},          {'Q', FinishQuit},
    {'E', ExtensionsCommand},   {'J', DeleteFileCommand},
    {'Z', DirectoryCommand},    {'P', PrintCommand},
    {'H', HelpCommand},         {'M', PlayMacroRepeatedCommand},
    {'O', TypeAndRunCommand},
};

constexpr CommandEntry kPrefixO[] = {
    DIGITS(OpenWindowCommand),    {'S', SwapWindowsCommand},     {'U', MoveSplitUp},
    {'D', MoveSplitDown},         {'L', BufferListCommand},      {'I', ToggleTabToWord},
    {'H', ToggleTabDisplay},      {'C', ToggleEolDisplay},       {'[', ScrollViewLeft},
    {']', ScrollViewRight},       {'A', HighCharacter},          {'N', DecimalCharacter},
    {'E', EditEscStringCommand},  {'M', PlayMacroOnceCommand},   {'R', ReadMacroFileCommand},
    {'W', WriteMacroFileCommand}, {'O', RunCommandLine1Command}, {'P', RunCommandLine2Command},
};

constexpr CommandEntry kPrefixQ[] = {
    DIGITS(ShowWindowCommand),
    {'S', LineHome},
    {'D', LineEndMove},
    {'R', TextStart},
    {'C', TextEnd},
    {'B', GoToBlockBegin},
    {'K', GoToBlockEnd},
    {'Y', DeleteToLineEnd},
    {'I', ToggleAutoIndent},
    {'F', FindCommand},
    {'A', FindReplaceCommand},
    {'L', RepeatFindCommand},
    {'E', FindErrorMarkCommand},
    {'G', GoToLineCommand},
    {'M', RecordMacroCommand},
    {'O', EditCommandLine1Command},
    {'P', EditCommandLine2Command},
    {'U', UndoCommand},
    {'V', RedoCommand},
};

#undef DIGITS

// The first entry with the key wins. nullptr leaves the fallback to the caller: a message, a beep
// or typing the character.
Command Find(std::span<const CommandEntry> table, unsigned char key) {
  for (const CommandEntry& entry : table) {
    if (entry.key == key) return entry.run;
  }
  return nullptr;
}

bool InSet(unsigned char key, std::string_view set) {
  return set.find(static_cast<char>(key)) != std::string_view::npos;
}

// Control codes of the keys that show an indicator, set modified, and keep
// the delete chain.
constexpr std::string_view kIndicatorKeys = "\x03\x0b\x0c\x0f\x10\x11\x12\x19";
constexpr std::string_view kModifyingKeys = "\x07\x08\x19";
// The prefix keys ^K, ^O and ^Q are listed because it is not yet known whether a deletion follows
// them; RunPrefix decides once it has the second key.
constexpr std::string_view kChainKeys = "\x07\x08\x0b\x0f\x11\x19";

// ^K, ^O, ^Q: the second key picks the command.
void RunPrefix(Editor& editor, std::span<const CommandEntry> table, bool keepChainOnY) {
  editor.commandLetter = ReadCommandLetter(editor);
  // Of the prefixed commands only ^QY continues the chain. ^KY ends it, because PrefixK passes
  // false.
  if (!(keepChainOnY && editor.commandLetter == 'Y')) editor.deleteChain = false;
  // Without a second key there is nothing to look up, so no command runs.
  if (editor.keyboardEnded) return;
  Command run = Find(table, editor.commandLetter);
  if (run == nullptr) {
    ShowMessage(editor, "Unknown Ctrl-function. Get help from Ctrl-KH. ");
    // ShowMessage has written over row 1 and waited for a key, so the status line is put back.
    DrawStatusLine(editor);
    return;
  }
  run(editor);
}

void PrefixK(Editor& editor) {
  RunPrefix(editor, kPrefixK, false);
}
void PrefixO(Editor& editor) {
  RunPrefix(editor, kPrefixO, false);
}
void PrefixQ(Editor& editor) {
  RunPrefix(editor, kPrefixQ, true);
}

Command ControlCommand(unsigned char key) {
  switch (key) {
    case 11:
      return PrefixK;
    case 15:
      return PrefixO;
    case 17:
      return PrefixQ;
    default:
      break;
  }
  // Keys from 32 up never reach the table. They and unlisted control keys, such as tab (9), end at
  // the same fallback.
  Command run = key < 32 ? Find(kControlKeys, key) : nullptr;
  return run != nullptr ? run : TypeCurrentKey;
}

// Runs the key's command.
void RunCommand(Editor& editor, EditorKey key) {
  if (key.extended) {
    // Del continues a chain just as ^G does. Each other extended key ends it, even one that only
    // beeps.
    if (key.code != ScanDelete) editor.deleteChain = false;
    Command run = Find(kExtendedKeys, key.code);
    if (run == nullptr) {
      Beep(editor);
    } else {
      run(editor);
    }
    return;
  }
  const bool indicator = key.code < 32 && InSet(key.code, kIndicatorKeys);
  if (indicator) {
    // Adding 64 turns a control code into its letter: 11 becomes 75, 'K', shown as ^K.
    std::string mark = {'^', static_cast<char>(key.code + 64)};
    // The status line is 77 columns wide, so the mark at column 78 covers none of its fields.
    WriteAt(editor, 1, 78, mark, TextAttr);
    // The second key of ^K, ^O and ^Q is echoed right after the indicator.
    PlaceScreenCursor(editor.screen, ScreenRowOf(editor, 1), 80);
  }
  if (key.code < 32 && InSet(key.code, kModifyingKeys)) Current(editor).modified = true;
  if (!(key.code < 32 && InSet(key.code, kChainKeys))) editor.deleteChain = false;
  ControlCommand(key.code)(editor);
  // The command may have closed the last window or ended the loop; then there is no window row
  // left to clear.
  if (indicator && editor.currentWindow >= 0 && !editor.exitCommandLoop) {
    WriteAt(editor, 1, 78, "   ", TextAttr);
  }
}

}  // namespace

void RunKey(Editor& editor, EditorKey key) {
  // Commands receive only the Editor, so the key itself reaches them through currentKey.
  editor.currentKey = key;
  // The window the command starts on keeps its changes in its history.
  WindowSlot* started = editor.currentWindow >= 0 ? &Current(editor) : nullptr;
  if (started != nullptr) BeginUndoCommand(editor, *started);
  RunCommand(editor, key);
  // The command may have switched windows, so the slot it started on is used, not Current. If that
  // window was closed, its buffer is gone and no record is ended.
  if (started != nullptr && started->buffer != nullptr) EndUndoCommand(*started);
}

bool RunNextCommand(Editor& editor) {
  if (editor.exitCommandLoop) return false;
  EditorKey key = NextKey(editor);
  if (editor.keyboardEnded) return false;
  // A note stays up until the next key. It is removed before the command runs, so that a note set
  // by the command itself survives this turn.
  if (editor.statusNote) {
    editor.statusNote = false;
    DrawStatusLine(editor);
  }
  RunKey(editor, key);
  if (editor.exitCommandLoop || editor.currentWindow < 0) return false;
  const WindowSlot& slot = Current(editor);
  // Draws only the rows marked dirty and stops when another key waits; the bits of rows not
  // reached stay set for a later turn.
  RedrawRows(editor, 2, slot.lastRow, slot.top, true, true);
  PlaceCursor(editor);
  return true;
}

void CommandLoop(Editor& editor) {
  while (RunNextCommand(editor)) {
  }
}
