// One save or one rescue of qwed on a real file, for the fault-injection
// sweep: the disk_faults library is preloaded into this program and makes
// one of its file operations fail.
//
//   qwed_fault_run save FILE TEXT KEYS   TEXT typed at the start of FILE's
//                                        text, then ^KS; KEYS answer its
//                                        questions
//   qwed_fault_run rescue FILE TEXT      TEXT typed, then the editor is
//                                        ended from outside
//
// It prints what became of the text, one "name=value" a line.
#include <cstdio>
#include <string>
#include <vector>

#include "editor/editor_state.h"
#include "editor/file_io.h"
#include "editor/rescue.h"
#include "editor/text_buffer.h"
#include "editor/windows.h"

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: qwed_fault_run save|rescue FILE TEXT [KEYS]\n");
    return 2;
  }
  const std::string mode = argv[1];
  Editor editor;
  editor.screen = ScriptedScreen(argc > 4 ? argv[4] : "");
  ProgramStart(editor, {argv[2]});
  editor.workName = editor.firstFileName;
  if (OpenWindow(editor, 0) != FileOk) {
    std::printf("opened=0\nmessage=%s\n", editor.lastMessage.c_str());
    return 1;
  }
  WindowSlot& slot = Current(editor);
  InsertBytes(slot, 0, argv[3]);
  slot.modified = true;
  if (mode == "save") {
    int result = SaveFile(editor);
    std::printf("result=%d\nmessage=%s\nreason=%s\n", result, editor.lastMessage.c_str(),
                editor.lastReason.c_str());
  } else {
    for (const RescuedText& text : RescueModifiedTexts(editor)) {
      std::printf("saved=%d\npath=%s\nreason=%s\nmessage=%s\n", text.saved ? 1 : 0,
                  text.hostPath.c_str(), text.reason.c_str(), text.message.c_str());
    }
  }
  return 0;
}
