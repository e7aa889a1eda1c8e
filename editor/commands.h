// The commands of the editor's own files, by the file that holds them. The
// find, macro and command-line commands are in find_replace.h,
// keyboard_macros.h and command_lines.h.
#pragma once

#include "editor/editor_state.h"

// cursor_moves.cc
void CursorLeft(Editor& editor);
void CursorRight(Editor& editor);
void CursorUp(Editor& editor);
void CursorDown(Editor& editor);
void PageUp(Editor& editor);
void PageDown(Editor& editor);
void LineHome(Editor& editor);
void LineEndMove(Editor& editor);
void TextStart(Editor& editor);
void TextEnd(Editor& editor);
void GoToBlockBegin(Editor& editor);    // ^QB
void GoToBlockEnd(Editor& editor);      // ^QK
void ScrollViewLeft(Editor& editor);    // ^O[
void ScrollViewRight(Editor& editor);   // ^O]
void ToggleTabDisplay(Editor& editor);  // ^OH
void ToggleEolDisplay(Editor& editor);  // ^OC

// typing.cc
void TypeCurrentKey(Editor& editor);      // ordinary keys
void ToggleInsertMode(Editor& editor);    // ^V, Ins
void ToggleAutoIndent(Editor& editor);    // ^QI
void ToggleTabToWord(Editor& editor);     // ^OI
void ControlCharacter(Editor& editor);    // ^P
void HighCharacter(Editor& editor);       // ^OA
void DecimalCharacter(Editor& editor);    // ^ON
void DeleteAtCursor(Editor& editor);      // ^G, Del
void DeleteBeforeCursor(Editor& editor);  // ^H
void DeleteLine(Editor& editor);          // ^Y
void DeleteToLineEnd(Editor& editor);     // ^QY

// block_commands.cc
void MarkBlockBegin(Editor& editor);      // ^KB
void MarkBlockEnd(Editor& editor);        // ^KK
void CopyBlock(Editor& editor);           // ^KC
void MoveBlock(Editor& editor);           // ^KV
void DeleteBlock(Editor& editor);         // ^KY
void InsertDeleteBuffer(Editor& editor);  // ^KI
void CopyFromWindow(Editor& editor);      // ^KF digit
void BlockToUpper(Editor& editor);        // ^KU
void BlockToLower(Editor& editor);        // ^KL

// windows.cc
void CloseWindowCommand(Editor& editor);  // ^K digit
void OpenWindowCommand(Editor& editor);   // ^O digit
void ShowWindowCommand(Editor& editor);   // ^Q digit
void SwapWindowsCommand(Editor& editor);  // ^OS
void MoveSplitUp(Editor& editor);         // ^OU
void MoveSplitDown(Editor& editor);       // ^OD
void SaveCommand(Editor& editor);         // ^KS
void FinishDone(Editor& editor);          // ^KD
void FinishExit(Editor& editor);          // ^KX
void FinishQuit(Editor& editor);          // ^KQ

// file_commands.cc
void ReadBlockCommand(Editor& editor);   // ^KR
void WriteBlockCommand(Editor& editor);  // ^KW
void ExtensionsCommand(Editor& editor);  // ^KE
void DeleteFileCommand(Editor& editor);  // ^KJ
void DirectoryCommand(Editor& editor);   // ^KZ
void PrintCommand(Editor& editor);       // ^KP
void HelpCommand(Editor& editor);        // ^KH
void BufferListCommand(Editor& editor);  // ^OL
