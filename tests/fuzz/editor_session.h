// One editor session as qwed runs it: the start options, the main loop on
// TEST.ASM with a scripted keyboard on the in-memory screen, and the rescue
// of modified texts when the keys run out.
#pragma once

#include <string>
#include <vector>

#include "common/screen.h"
#include "editor/editor_state.h"
#include "editor/rescue.h"
#include "editor/windows.h"
#include "tests/fuzz/fuzz_support.h"

namespace fuzz {

// `choice` picks the line-end mode and whether keys wait: a typist who is
// ahead of the editor, or a slow one for whom no key is ever waiting.
// A macro file M.EDM is there too when `macroFile` is not empty.
inline void RunEditorSession(unsigned choice, const std::string& text, const std::string& keys,
                             const std::string& macroFile = "") {
  ScratchInput scratch;
  PutFile("test.asm", WithoutPaths(text));
  if (!macroFile.empty()) PutFile("m.edm", WithoutPaths(macroFile));
  static const char* const kModes[] = {nullptr, "/F", "/C", "/L"};
  std::vector<std::string> arguments = {"TEST.ASM"};
  if (kModes[choice % 4] != nullptr) arguments.emplace_back(kModes[choice % 4]);
  Editor editor;
  editor.screen = ScriptedScreen(WithoutPaths(keys));
  editor.screen.scriptKeysWaiting = choice & 4;
  ProgramStart(editor, arguments);
  EditorMainLoop(editor);
  if (editor.keyboardEnded) RescueModifiedTexts(editor);
}

}  // namespace fuzz
