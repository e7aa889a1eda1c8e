// One editor session as qwed runs it: the start options, the editing passes
// on TEST.ASM with a scripted keyboard on the in-memory screen, and the
// rescue of modified texts when the keys run out. After every command the
// windows must hold what users rely on: cursor, block marks and view within
// the text; a text just read or saved equal to its file; and at the end each
// rescue copy equal to its text.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/files.h"
#include "common/screen.h"
#include "editor/command_table.h"
#include "editor/editor_state.h"
#include "editor/file_io.h"
#include "editor/rescue.h"
#include "editor/windows.h"
#include "tests/fuzz/fuzz_support.h"

namespace fuzz {

inline std::string_view TextOf(const WindowSlot& slot) {
  return std::string_view(reinterpret_cast<const char*>(slot.buffer->bytes.data()),
                          static_cast<std::size_t>(slot.length));
}

// Positions within the text, the text within its buffer.
inline void CheckPositions(const WindowSlot& slot) {
  Require(slot.length >= 0 && slot.length <= slot.capacity, "text within its buffer");
  Require(slot.buffer->bytes.size() == static_cast<std::size_t>(slot.capacity),
          "buffer of its capacity");
  auto within = [&](int32_t p) { return p >= 0 && p <= slot.length; };
  Require(within(slot.cursor), "cursor within the text");
  Require(within(slot.blockBegin) && within(slot.blockEnd), "block marks within the text");
  Require(within(slot.top), "view within the text");
}

// The window's record of its file before a command.
struct SlotRecord {
  const TextBuffer* buffer = nullptr;
  FileStatus disk;
};

// A text whose file was read or written by the command (its record of the
// file changed) and is still that file: the text is the file's bytes, as
// they are or as the line-end option converts them on reading.
inline void CheckTextAgainstFile(const Editor& editor, const WindowSlot& slot,
                                 const SlotRecord& before) {
  const bool touched = before.buffer != slot.buffer.get() ||
                       !SameFileState(before.disk, slot.diskStatus) ||
                       before.disk.hostPath != slot.diskStatus.hostPath;
  if (!touched || slot.modified || !slot.diskStatus.exists) return;
  if (!SameFileState(slot.diskStatus, StatusOfHostFile(slot.diskStatus.hostPath))) return;
  std::string bytes;
  std::string error;
  if (!ReadWholeFile(slot.diskStatus.hostPath, bytes, error)) return;
  if (bytes == TextOf(slot)) return;
  Require(ConvertLineEnds(bytes, editor.lineEndMode, slot.capacity) && bytes == TextOf(slot),
          "a text read or saved equals its file");
}

// Runs the passes as EditorMainLoop does, checking after every command.
inline void RunCheckedPasses(Editor& editor) {
  editor.workName = editor.firstFileName;
  while (BeginEditingPass(editor)) {
    for (bool going = true; going;) {
      std::array<SlotRecord, WindowCount> before;
      for (int i = 0; i < WindowCount; ++i) {
        before[i] = {editor.windows[i].buffer.get(), editor.windows[i].diskStatus};
      }
      going = RunNextCommand(editor);
      for (int i = 0; i < WindowCount; ++i) {
        const WindowSlot& slot = editor.windows[i];
        if (slot.buffer == nullptr) continue;
        CheckPositions(slot);
        CheckTextAgainstFile(editor, slot, before[i]);
      }
    }
    if (!EndEditingPass(editor)) return;
  }
}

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
  RunCheckedPasses(editor);
  if (!editor.keyboardEnded) return;
  for (const RescuedText& rescued : RescueModifiedTexts(editor)) {
    Require(rescued.saved, "a modified text is rescued");
    std::string copy;
    std::string error;
    Require(ReadWholeFile(rescued.hostPath, copy, error) &&
                copy == TextOf(editor.windows[rescued.window]),
            "a rescue copy equals its text");
  }
}

}  // namespace fuzz
