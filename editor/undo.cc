#include "editor/undo.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "editor/cursor_moves.h"
#include "editor/display.h"
#include "editor/text_buffer.h"

namespace {

// What a step costs besides its bytes.
constexpr std::size_t StepOverhead = sizeof(UndoStep);

std::size_t StepMemory(const UndoStep& step) {
  return StepOverhead + step.text.capacity();
}

std::string TextBytes(const WindowSlot& slot, int32_t from, int32_t to) {
  const auto* text = reinterpret_cast<const char*>(slot.buffer->bytes.data());
  return std::string(text + from, static_cast<std::size_t>(to - from));
}

// A change within the command that made the last step, or within a run of
// commands of one kind right after it, joins that step.
bool JoinsLastStep(const UndoHistory& history) {
  if (history.done == 0 || history.done != history.steps.size()) return false;
  if (history.savedKnown && history.savedAt == history.done) return false;  // saved after it
  const UndoStep& last = history.steps[history.done - 1];
  if (last.lastCommand == history.command) return true;
  if (last.lastCommand + 1 != history.command) return false;
  if (history.kind == EditKind::Typing) {
    return last.kind == EditKind::Typing || last.kind == EditKind::LineBreak;
  }
  return history.kind == EditKind::Deleting && last.kind == EditKind::Deleting;
}

void DropRedoSteps(UndoHistory& history) {
  if (history.savedAt > history.done) history.savedKnown = false;
  while (history.steps.size() > history.done) {
    history.memory -= StepMemory(history.steps.back());
    history.steps.pop_back();
  }
}

// The oldest steps go while the history holds too much; the step being
// made stays.
void KeepWithinMemory(UndoHistory& history) {
  while (history.memory > UndoMemory && history.steps.size() > 1) {
    history.memory -= StepMemory(history.steps.front());
    history.steps.pop_front();
    --history.done;
    if (history.savedAt == 0) history.savedKnown = false;
    if (history.savedAt > 0) --history.savedAt;
  }
}

// Exchanges the step's text with the text it made: an undo or a redo.
// False when the buffer has no room for it, which a text that was there
// before always has; the test guards the buffer all the same.
bool ExchangeStep(WindowSlot& slot, UndoStep& step) {
  const auto now = static_cast<int32_t>(step.text.size());
  if (slot.length - step.length + now > slot.capacity) return false;
  std::string made = TextBytes(slot, step.start, step.start + step.length);
  unsigned char* text = slot.buffer->bytes.data();
  std::memmove(text + step.start + now, text + step.start + step.length,
               static_cast<std::size_t>(slot.length - step.start - step.length));
  std::memcpy(text + step.start, step.text.data(), step.text.size());
  slot.length += now - step.length;
  step.length = now;
  step.text = std::move(made);
  return true;
}

// Shows the window after an undo or a redo: the cursor where the step had
// it, the window kept when the cursor is on it, else its line centred.
void ShowChangedText(Editor& editor) {
  WindowSlot& slot = Current(editor);
  slot.cursor = std::clamp(slot.cursor, 0, slot.length);
  slot.top = LineStart(slot, std::min(slot.top, slot.length));
  slot.countedPos = 0;
  slot.countedLine = 1;
  RecountLine(slot);
  ComputeBottom(slot);
  if (!RowOfCursor(slot)) {
    slot.top = LineStart(slot, slot.cursor);
    for (int i = 0; i < slot.lastRow / 2; ++i) slot.top = PrevLineStart(slot, slot.top);
    ComputeBottom(slot);
    RowOfCursor(slot);
  }
  slot.column = ColumnOfCursor(slot);
  slot.modified = !(slot.undo.savedKnown && slot.undo.done == slot.undo.savedAt);
  RedrawRows(editor, 2, slot.lastRow, slot.top, true, false);
  UpdateStatusFields(editor, StatusLength | StatusLine | StatusColumn);
}

// Undoes or redoes the step in the current window's text.
bool ApplyStep(Editor& editor, UndoStep& step) {
  UndoHistory& history = Current(editor).undo;
  history.memory -= StepMemory(step);
  const bool exchanged = ExchangeStep(Current(editor), step);
  history.memory += StepMemory(step);
  if (!exchanged) {
    ShowMessage(editor, "Not enough memory! ");
    DrawStatusLine(editor);
  }
  return exchanged;
}

}  // namespace

void BeginUndoCommand(Editor& editor, WindowSlot& slot) {
  UndoHistory& history = slot.undo;
  history.command = ++editor.commandCount;
  history.kind = EditKind::Other;
  history.cursorAtCommand = slot.cursor;
  history.blockBeginAtCommand = slot.blockBegin;
  history.blockEndAtCommand = slot.blockEnd;
}

void SetEditKind(WindowSlot& slot, EditKind kind) {
  slot.undo.kind = kind;
}

void EndUndoCommand(WindowSlot& slot) {
  UndoHistory& history = slot.undo;
  if (history.done == 0) return;
  UndoStep& step = history.steps[history.done - 1];
  if (step.lastCommand != history.command) return;
  step.cursorAfter = slot.cursor;
  step.blockBeginAfter = slot.blockBegin;
  step.blockEndAfter = slot.blockEnd;
}

void NoteChange(WindowSlot& slot, int32_t p, int32_t n, int32_t inserted) {
  // A change before the line-number cache moves the lines it counted.
  if (p <= slot.countedPos) {
    slot.countedPos = 0;
    slot.countedLine = 1;
  }
  UndoHistory& history = slot.undo;
  if (JoinsLastStep(history)) {
    // The step grows to cover both changes; the text between them, untouched
    // so far, joins its old text.
    UndoStep& step = history.steps[history.done - 1];
    const int32_t start = std::min(step.start, p);
    const int32_t end = std::max(step.start + step.length, p + n);
    history.memory -= StepMemory(step);
    if (step.start + step.length < end) step.text += TextBytes(slot, step.start + step.length, end);
    if (start < step.start) step.text.insert(0, TextBytes(slot, start, step.start));
    step.length = end - start - n + inserted;
    step.start = start;
    step.lastCommand = history.command;
    history.memory += StepMemory(step);
    KeepWithinMemory(history);
    return;
  }
  DropRedoSteps(history);
  UndoStep step;
  step.start = p;
  step.length = inserted;
  step.text = TextBytes(slot, p, p + n);
  step.cursorBefore = history.cursorAtCommand;
  step.blockBeginBefore = history.blockBeginAtCommand;
  step.blockEndBefore = history.blockEndAtCommand;
  step.kind = history.kind;
  step.lastCommand = history.command;
  history.memory += StepMemory(step);
  history.steps.push_back(std::move(step));
  history.done = history.steps.size();
  KeepWithinMemory(history);
}

void MarkSaved(WindowSlot& slot) {
  slot.undo.savedAt = slot.undo.done;
  slot.undo.savedKnown = true;
}

void UndoCommand(Editor& editor) {
  WindowSlot& slot = Current(editor);
  UndoHistory& history = slot.undo;
  if (history.done == 0) {
    Beep(editor);
    return;
  }
  UndoStep& step = history.steps[history.done - 1];
  if (!ApplyStep(editor, step)) return;
  --history.done;
  slot.cursor = step.cursorBefore;
  slot.blockBegin = step.blockBeginBefore;
  slot.blockEnd = step.blockEndBefore;
  ShowChangedText(editor);
}

void RedoCommand(Editor& editor) {
  WindowSlot& slot = Current(editor);
  UndoHistory& history = slot.undo;
  if (history.done == history.steps.size()) {
    Beep(editor);
    return;
  }
  UndoStep& step = history.steps[history.done];
  if (!ApplyStep(editor, step)) return;
  ++history.done;
  slot.cursor = step.cursorAfter;
  slot.blockBegin = step.blockBeginAfter;
  slot.blockEnd = step.blockEndAfter;
  ShowChangedText(editor);
}
