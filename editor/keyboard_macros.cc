#include "editor/keyboard_macros.h"

#include <string>

#include "common/files.h"
#include "editor/display.h"
#include "editor/file_commands.h"
#include "editor/keyboard.h"
#include "editor/macro_files.h"
#include "editor/text_buffer.h"

namespace {

// Takes back the command keys just recorded (^O M and the like).
void DropRecordedKeys(Editor& editor, int count) {
  editor.macroLength =
      static_cast<int16_t>(editor.macroLength > count ? editor.macroLength - count : 0);
}

// Playing, reading and writing are refused while recording; the keys of the
// refused command are not kept in the macro.
bool RefusedWhileRecording(Editor& editor, std::string_view message) {
  if (!editor.macroRecording) return false;
  DropRecordedKeys(editor, 2);
  ShowMessage(editor, message);
  DrawStatusLine(editor);
  return true;
}

void PlayMacro(Editor& editor, bool repeat) {
  if (RefusedWhileRecording(editor, "Cannot execute macro now! ")) return;
  // A macro that starts itself would never end.
  if (editor.macroPlaying) {
    Beep(editor);
    return;
  }
  if (editor.macroLength <= 0) {
    ShowMessage(editor, "No macro defined! ");
    DrawStatusLine(editor);
    return;
  }
  StartMacro(editor, repeat);
}

// A run of a repeated macro ends with the cursor nearer to the text's start
// or nearer to its end than it began (or in another window). A run that did
// neither, its moves stopped at an edge of the text, would do the same again
// for ever, typing its text at the same place until the buffer is full.
bool RunMadeProgress(Editor& editor) {
  const WindowSlot& slot = Current(editor);
  return editor.currentWindow != editor.macroRunWindow || slot.cursor < editor.macroRunCursor ||
         slot.length - slot.cursor < editor.macroRunLength - editor.macroRunCursor;
}

}  // namespace

void StartMacro(Editor& editor, bool repeat) {
  editor.macroPlaying = true;
  editor.macroIndex = 1;
  editor.macroRepeat = repeat;
  editor.macroRunWindow = editor.currentWindow;
  editor.macroRunCursor = Current(editor).cursor;
  editor.macroRunLength = Current(editor).length;
  UpdateStatusFields(editor, 16);
}

void StopMacro(Editor& editor) {
  if (!editor.macroPlaying) return;
  editor.macroIndex = static_cast<int16_t>(editor.macroLength + 1);
  editor.macroRepeat = false;
}

bool PlayMacroKey(Editor& editor, EditorKey& key) {
  for (;;) {
    if (editor.macroIndex >= 1 && editor.macroIndex <= editor.macroLength) {
      unsigned char byte = editor.macroBuffer[static_cast<std::size_t>(editor.macroIndex - 1)];
      ++editor.macroIndex;
      if (byte != 0) {
        key = {byte, false};
        return true;
      }
      // An extended key: its scan code follows (a 0 that ends the macro has none).
      if (editor.macroIndex <= editor.macroLength) {
        key = {editor.macroBuffer[static_cast<std::size_t>(editor.macroIndex - 1)], true};
        ++editor.macroIndex;
        return true;
      }
    }
    // The end of the macro: the rows left for later are drawn now.
    editor.macroPlaying = false;
    editor.macroIndex = 1;
    WindowSlot& slot = Current(editor);
    RedrawRows(editor, 2, slot.lastRow, slot.top, false, true);
    UpdateStatusFields(editor, 23);
    PlaceCursor(editor);
    if (!editor.macroRepeat) return false;
    bool again = slot.cursor < slot.length && !editor.keyboardEnded;
    if (again && !RunMadeProgress(editor)) {
      ShowMessage(editor, "Macro makes no progress! ");
      DrawStatusLine(editor);
      again = false;
    }
    if (again && ScreenKeyWaiting(editor.screen)) {
      // A key typed meanwhile is dropped; ^U ends the repetition.
      if (ReadKey(editor).code == CtrlU) {
        RedrawRows(editor, slot.cursorRow, slot.cursorRow, LineStart(slot, slot.cursor), false,
                   false);
        again = false;
      }
    }
    if (!again || editor.macroLength <= 0) {
      editor.macroRepeat = false;
      return false;
    }
    StartMacro(editor, true);
  }
}

void RecordMacroKey(Editor& editor, EditorKey key) {
  const int need = key.extended ? 2 : 1;
  if (editor.macroLength + need > static_cast<int>(MacroBufferSize)) {
    editor.macroRecording = false;
    editor.macroLength = 0;
    ShowMessage(editor, "Macro buffer overflow! ");
    DrawStatusLine(editor);
    return;
  }
  if (key.extended) editor.macroBuffer[static_cast<std::size_t>(editor.macroLength++)] = 0;
  editor.macroBuffer[static_cast<std::size_t>(editor.macroLength++)] = key.code;
}

void RecordMacroCommand(Editor& editor) {
  if (editor.macroRecording) {
    DropRecordedKeys(editor, 2);  // this ^Q M
    editor.macroIndex = 1;
    editor.macroRecording = false;
  } else if (editor.macroPlaying) {
    Beep(editor);  // recording and playing exclude each other
    return;
  } else {
    editor.macroLength = 0;
    editor.macroRecording = true;
  }
  UpdateStatusFields(editor, 16);
}

void PlayMacroOnceCommand(Editor& editor) {
  PlayMacro(editor, false);
}
void PlayMacroRepeatedCommand(Editor& editor) {
  PlayMacro(editor, true);
}

void ReadMacroFileCommand(Editor& editor) {
  if (RefusedWhileRecording(editor, "Cannot read/write macro now! ") || editor.macroPlaying) return;
  bool listed = false;
  for (;;) {
    ShowPrompt(editor, "Read macro, filename: ");
    InputLine(editor, editor.workName);
    if (editor.inputAborted || editor.workName.empty()) break;
    std::string name = MacroFileName(editor.workName);
    std::string bytes;
    MacroFileResult result = ReadMacroFile(name, MacroBufferSize, bytes);
    if (result == MacroFileResult::CannotOpen) {
      DirectoryList(editor, name, false);
      listed = true;
      ShowMessage(editor, "Can't open " + name + ". ");
      continue;
    }
    editor.macroLength = 0;
    editor.macroIndex = 1;
    if (result == MacroFileResult::Done) {
      std::copy(bytes.begin(), bytes.end(), editor.macroBuffer.begin());
      editor.macroLength = static_cast<int16_t>(bytes.size());
    } else {
      ShowMessage(editor,
                  result == MacroFileResult::Overflow ? "Macro buffer overflow! " : "Read error! ");
    }
    break;
  }
  if (listed) {
    RedrawWindow(editor);
  } else {
    DrawStatusLine(editor);
  }
}

void WriteMacroFileCommand(Editor& editor) {
  if (RefusedWhileRecording(editor, "Cannot read/write macro now! ") || editor.macroPlaying ||
      editor.macroLength <= 0) {
    return;
  }
  for (;;) {
    ShowPrompt(editor, "Write macro, filename: ");
    InputLine(editor, editor.workName);
    if (editor.inputAborted || editor.workName.empty()) break;
    std::string name = MacroFileName(editor.workName);
    if (FileExists(name)) {
      ShowPrompt(editor, name + " exists. Overwrite ? (Y = accepts) ");
      Beep(editor);
      if (ReadCommandLetter(editor) != 'Y') continue;
    }
    // The old file is replaced, not deleted first: it stays when the new
    // one cannot be written.
    std::string_view bytes(reinterpret_cast<const char*>(editor.macroBuffer.data()),
                           static_cast<std::size_t>(editor.macroLength));
    std::string reason;
    MacroFileResult result = WriteMacroFile(name, bytes, reason);
    if (result == MacroFileResult::CreateError) ShowFailure(editor, "Create error! ", reason);
    if (result == MacroFileResult::WriteError) ShowFailure(editor, "Write error! ", reason);
    break;
  }
  DrawStatusLine(editor);
}

void EditEscStringCommand(Editor& editor) {
  ShowPrompt(editor, "ESC string: ");
  InputLine(editor, editor.escString);
  DrawStatusLine(editor);
}
