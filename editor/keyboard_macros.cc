// Not built yet: the commands beep, nothing is recorded or played.
#include "editor/keyboard_macros.h"

#include "editor/display.h"

void RecordMacroCommand(Editor& editor) {
  Beep(editor);
}
void PlayMacroOnceCommand(Editor& editor) {
  Beep(editor);
}
void PlayMacroRepeatedCommand(Editor& editor) {
  Beep(editor);
}
void ReadMacroFileCommand(Editor& editor) {
  Beep(editor);
}
void WriteMacroFileCommand(Editor& editor) {
  Beep(editor);
}
void EditEscStringCommand(Editor& editor) {
  Beep(editor);
}

bool PlayMacroKey(Editor& editor, EditorKey&) {
  editor.macroPlaying = false;
  return false;
}
void RecordMacroKey(Editor&, EditorKey) {}
void StartMacro(Editor&, bool) {}
void StopMacro(Editor&) {}
