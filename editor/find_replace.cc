// Not built yet: the commands beep.
#include "editor/find_replace.h"

#include "editor/display.h"

void FindCommand(Editor& editor) {
  Beep(editor);
}
void FindReplaceCommand(Editor& editor) {
  Beep(editor);
}
void RepeatFindCommand(Editor& editor) {
  Beep(editor);
}
void FindErrorMarkCommand(Editor& editor) {
  Beep(editor);
}
void GoToLineCommand(Editor& editor) {
  Beep(editor);
}
