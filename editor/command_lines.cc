// Not built yet: the commands beep.
#include "editor/command_lines.h"

#include "editor/display.h"

void EditCommandLine1Command(Editor& editor) {
  Beep(editor);
}
void EditCommandLine2Command(Editor& editor) {
  Beep(editor);
}
void RunCommandLine1Command(Editor& editor) {
  Beep(editor);
}
void RunCommandLine2Command(Editor& editor) {
  Beep(editor);
}
void TypeAndRunCommand(Editor& editor) {
  Beep(editor);
}
