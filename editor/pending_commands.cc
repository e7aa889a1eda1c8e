// Commands whose files are not written yet: they beep.
#include "editor/commands.h"
#include "editor/display.h"

// The beep is the whole answer: this function inserts no key into the text and sets no field of
// the editor itself.
void TypeCurrentKey(Editor& editor) {
  Beep(editor);
}
void ToggleInsertMode(Editor& editor) {
  Beep(editor);
}
void ToggleAutoIndent(Editor& editor) {
  Beep(editor);
}
void ToggleTabToWord(Editor& editor) {
  Beep(editor);
}
void ControlCharacter(Editor& editor) {
  Beep(editor);
}
void HighCharacter(Editor& editor) {
  Beep(editor);
}
void DecimalCharacter(Editor& editor) {
  Beep(editor);
}
// RemoveBytes is not called here, so this function leaves the text's length, the block markers and
// the undo history as they were.
void DeleteAtCursor(Editor& editor) {
  Beep(editor);
}
void DeleteBeforeCursor(Editor& editor) {
  Beep(editor);
}
void DeleteLine(Editor& editor) {
  Beep(editor);
}
void DeleteToLineEnd(Editor& editor) {
  Beep(editor);
}
void MarkBlockBegin(Editor& editor) {
  Beep(editor);
}
void MarkBlockEnd(Editor& editor) {
  Beep(editor);
}
void CopyBlock(Editor& editor) {
  Beep(editor);
}
void MoveBlock(Editor& editor) {
  Beep(editor);
}
void DeleteBlock(Editor& editor) {
  Beep(editor);
}
void InsertDeleteBuffer(Editor& editor) {
  Beep(editor);
}
void CopyFromWindow(Editor& editor) {
  Beep(editor);
}
void BlockToUpper(Editor& editor) {
  Beep(editor);
}
void BlockToLower(Editor& editor) {
  Beep(editor);
}
void CloseWindowCommand(Editor& editor) {
  Beep(editor);
}
void OpenWindowCommand(Editor& editor) {
  Beep(editor);
}
void ShowWindowCommand(Editor& editor) {
  Beep(editor);
}
void SwapWindowsCommand(Editor& editor) {
  Beep(editor);
}
void MoveSplitUp(Editor& editor) {
  Beep(editor);
}
void MoveSplitDown(Editor& editor) {
  Beep(editor);
}
// Writes no file and does not clear the slot's modified flag, so a modified text still counts as
// modified for RescueModifiedTexts.
void SaveCommand(Editor& editor) {
  Beep(editor);
}
// Returns to its caller after the beep and sets nothing that would end the session; code after a
// call to it does run.
void FinishDone(Editor& editor) {
  Beep(editor);
}
void FinishExit(Editor& editor) {
  Beep(editor);
}
void FinishQuit(Editor& editor) {
  Beep(editor);
}
void ReadBlockCommand(Editor& editor) {
  Beep(editor);
}
void WriteBlockCommand(Editor& editor) {
  Beep(editor);
}
void ExtensionsCommand(Editor& editor) {
  Beep(editor);
}
void DeleteFileCommand(Editor& editor) {
  Beep(editor);
}
void DirectoryCommand(Editor& editor) {
  Beep(editor);
}
void PrintCommand(Editor& editor) {
  Beep(editor);
}
void HelpCommand(Editor& editor) {
  Beep(editor);
}
void BufferListCommand(Editor& editor) {
  Beep(editor);
}
