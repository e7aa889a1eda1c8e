// The keyboard macro (recording, playing, .EDM files) and the ESC string.
#pragma once

#include "editor/editor_state.h"

void RecordMacroCommand(Editor& editor);        // ^QM
void PlayMacroOnceCommand(Editor& editor);      // ^OM
void PlayMacroRepeatedCommand(Editor& editor);  // ^KM
void ReadMacroFileCommand(Editor& editor);      // ^OR
void WriteMacroFileCommand(Editor& editor);     // ^OW
void EditEscStringCommand(Editor& editor);      // ^OE

// Inside NextKey: while macroPlaying, supplies the macro's next key and
// answers true; false when the playback ended (the key then comes from the
// keyboard). A repeated macro starts again here.
bool PlayMacroKey(Editor& editor, EditorKey& key);
// Inside NextKey: while macroRecording, appends the key to the macro; a key
// that does not fit loses the macro ("Macro buffer overflow! ").
void RecordMacroKey(Editor& editor, EditorKey key);
void StartMacro(Editor& editor, bool repeat);
// Makes a playing macro end after its current key and cancels its repetition.
void StopMacro(Editor& editor);
