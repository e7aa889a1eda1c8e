#include "editor/find_replace.h"

#include <string>

#include "common/text.h"
#include "editor/cursor_moves.h"
#include "editor/display.h"
#include "editor/keyboard.h"
#include "editor/keyboard_macros.h"
#include "editor/text_buffer.h"
#include "editor/text_search.h"
#include "editor/undo.h"

namespace {

const unsigned char* TextBytes(WindowSlot& slot) {
  return slot.buffer->bytes.data();
}

// top = the line start of p, moved back half a window.
void CentreOn(WindowSlot& slot, int32_t p) {
  slot.top = LineStart(slot, p);
  for (int i = 0; i < slot.lastRow / 2; ++i) slot.top = PrevLineStart(slot, slot.top);
  ComputeBottom(slot);
}

bool Shown(const WindowSlot& slot, int32_t p) {
  return (slot.top <= p && p < slot.bottom) || (p == slot.length && slot.bottom == slot.length);
}

// The cursor goes to `cursor` (after a match); the window follows unless the
// F option keeps the screen untouched until the search ends.
void PlaceAtMatch(Editor& editor, int32_t matchStart, int32_t cursor) {
  WindowSlot& slot = Current(editor);
  slot.cursor = cursor;
  if (editor.search.fastReplace) return;
  const int16_t oldRow = slot.cursorRow;
  if (Shown(slot, cursor) && RowOfCursor(slot)) {
    slot.lineNumber = static_cast<int16_t>(slot.lineNumber + slot.cursorRow - oldRow);
  } else {
    RecountLine(slot);
    CentreOn(slot, matchStart);
    RowOfCursor(slot);
    MarkAllRows(editor);
  }
  slot.column = ColumnOfCursor(slot);
}

void FinishSearch(Editor& editor) {
  WindowSlot& slot = Current(editor);
  if (!editor.search.fastReplace) {
    DrawStatusLine(editor);
    return;
  }
  RecountLine(slot);
  CentreOn(slot, slot.cursor);
  RowOfCursor(slot);
  slot.column = ColumnOfCursor(slot);
  RedrawWindow(editor);
}

void NotFound(Editor& editor) {
  ShowMessage(editor, NotFoundMessage(editor.search.findText));
  StopMacro(editor);
  FinishSearch(editor);
}

// The answer to "Replace ?": Y, ^U or anything else. With N or F it is Y
// unless a key is waiting: that key answers instead, so a long replacement
// can be stopped with ^U.
unsigned char ReplaceAnswer(Editor& editor) {
  const SearchSettings& search = editor.search;
  if (search.noQuery || search.fastReplace) {
    if (!ScreenKeyWaiting(editor.screen)) return 'Y';
    EditorKey key = ReadKey(editor);
    return key.extended ? 0 : key.code;
  }
  // The user answers for what is shown: rows left for later are drawn now.
  RedrawRows(editor, 2, Current(editor).lastRow, Current(editor).top, false, true);
  const std::string prompt = "Replace ? (Y = accepts) ";
  ShowPrompt(editor, prompt);
  PlaceCursor(editor);
  EditorKey key = ReadKey(editor);
  unsigned char answer = key.extended ? 0 : UpcaseTable[key.code];
  WriteText(editor.screen, ScreenRowOf(editor, 1), static_cast<int>(prompt.size()) + 1,
            std::string(1, static_cast<char>(answer == 0 ? ' ' : answer)), TextAttr);
  return answer;
}

bool HasLineBreak(std::string_view text) {
  return text.find('\r') != std::string_view::npos || text.find('\n') != std::string_view::npos;
}

// Replaces the matched bytes just before the cursor by the replacement.
// False when the text has no room for it (nothing is changed then).
bool ReplaceMatch(Editor& editor, int32_t matched) {
  WindowSlot& slot = Current(editor);
  const std::string& replacement = editor.search.replaceText;
  const auto r = static_cast<int32_t>(replacement.size());
  const int32_t start = slot.cursor - matched;
  const bool lineBreaks =
      HasLineBreak(replacement) ||
      HasLineBreak(std::string_view(reinterpret_cast<const char*>(TextBytes(slot)) + start,
                                    static_cast<std::size_t>(matched)));
  if (matched == r) {
    // In place: no room is needed.
    NoteChange(slot, start, r, r);
    for (int32_t i = 0; i < r; ++i) {
      slot.buffer->bytes[static_cast<std::size_t>(start + i)] =
          static_cast<unsigned char>(replacement[static_cast<std::size_t>(i)]);
    }
  } else {
    if (slot.length - matched + r >= slot.capacity) return false;
    slot.cursor = start;
    slot.bottom -= matched;
    CollapseMarkers(slot, start, start + matched);
    ShiftMarkers(slot, start + matched + 1, -matched);
    RemoveBytes(slot, start, matched);
    ShiftMarkers(slot, start, r);
    InsertBytes(slot, start, replacement);
    slot.cursor = start + r;
    slot.bottom += r;
  }
  slot.modified = true;
  if (editor.search.fastReplace) return true;
  if (lineBreaks) {
    ComputeBottom(slot);
    RecountLine(slot);
    RowOfCursor(slot);
    slot.column = ColumnOfCursor(slot);
    int32_t from = LineStart(slot, slot.cursor);
    int row = slot.cursorRow;
    if (row > 2) {
      from = PrevLineStart(slot, from);
      --row;
    }
    RedrawRows(editor, row, slot.lastRow, from, true, false);
  } else {
    slot.column = ColumnOfCursor(slot);
    RedrawRows(editor, slot.cursorRow, slot.cursorRow, LineStart(slot, slot.cursor), true, false);
  }
  UpdateStatusFields(editor, StatusLength | StatusColumn);
  return true;
}

// Asks with InputLine after a prompt; false when the user gave up.
bool Ask(Editor& editor, std::string_view prompt, std::string& answer) {
  ShowPrompt(editor, prompt);
  InputLine(editor, answer);
  return !editor.inputAborted;
}

}  // namespace

void FindReplace(Editor& editor, SearchMode mode) {
  SearchSettings& search = editor.search;
  if (mode != SearchMode::Repeat) {
    if (!Ask(editor, "Find: ", search.findText)) {
      StopMacro(editor);
      return;
    }
    search.findOnly = mode == SearchMode::Find;
    if (mode == SearchMode::Replace && !Ask(editor, "Replace by: ", search.replaceText)) {
      StopMacro(editor);
      return;
    }
  }
  if (search.findText.empty()) {
    FinishSearch(editor);
    return;
  }
  if (mode != SearchMode::Repeat) {
    std::string options;
    if (!Ask(editor, "Options: ", options)) {
      StopMacro(editor);
      return;
    }
    ApplySearchOptions(search, options);
  }

  WindowSlot& slot = Current(editor);
  const auto n = static_cast<int32_t>(search.findText.size());
  int remaining = search.searchCount;
  Searcher searcher = MakeSearcher(search, TextBytes(slot), slot.length);
  int32_t from = slot.cursor;
  for (;;) {
    SearchMatch match = FindFrom(searcher, from);
    if (!match.found) {
      NotFound(editor);
      return;
    }
    if (search.findOnly) {
      // Overlapping occurrences count; only the last one moves the cursor,
      // which goes just after the find text (the pattern's length, also for
      // wildcards).
      if (--remaining > 0) {
        from = match.start + 1;
        continue;
      }
      PlaceAtMatch(editor, match.start, match.start + n);
      FinishSearch(editor);
      return;
    }
    // Replacing takes the text the pattern matched, however long.
    const int32_t matched = search.wildcards ? match.end - match.start : n;
    PlaceAtMatch(editor, match.start, match.start + matched);
    unsigned char answer = ReplaceAnswer(editor);
    bool changed = false;
    if (answer == 'Y') {
      if (!ReplaceMatch(editor, matched)) {
        ShowMessage(editor, "Speicher voll! ");
        StopMacro(editor);
        FinishSearch(editor);
        return;
      }
      changed = true;
      searcher = MakeSearcher(search, TextBytes(slot), slot.length);
    } else if (answer == CtrlU) {
      StopMacro(editor);
      FinishSearch(editor);
      return;
    }
    // The next search starts after the match (or its replacement); an empty
    // match left as it was must not be found again.
    from = slot.cursor;
    if (!changed && from <= match.start) from = match.start + 1;
    if (--remaining == 0) {
      FinishSearch(editor);
      return;
    }
  }
}

void FindCommand(Editor& editor) {
  FindReplace(editor, SearchMode::Find);
}
void FindReplaceCommand(Editor& editor) {
  FindReplace(editor, SearchMode::Replace);
}
void RepeatFindCommand(Editor& editor) {
  FindReplace(editor, SearchMode::Repeat);
}

void FindErrorMarkCommand(Editor& editor) {
  SearchSettings& search = editor.search;
  search.findText = "^ ";
  search.searchCount = 1;
  search.findOnly = true;
  search.ignoreCase = false;
  search.wholeWord = false;
  FindReplace(editor, SearchMode::Repeat);
}

void GoToLineCommand(Editor& editor) {
  std::string answer;
  if (!Ask(editor, "Goto line: ", answer)) return;
  std::string number = TrimBlanks(answer);
  long line = 0;
  bool whole = !number.empty();
  for (char c : number) {
    whole = whole && c >= '0' && c <= '9';
    if (whole && line < 1000000) line = line * 10 + (c - '0');
  }
  if (!whole || line <= 0) {
    Beep(editor);
  } else {
    WindowSlot& slot = Current(editor);
    int32_t p = 0;
    for (long l = 1; l < line && p < slot.length; ++l) p = NextLineStart(slot, p);
    if (p >= slot.length) {
      ShowMessage(editor, "Not found. ");
    } else {
      GoToPosition(editor, p);
    }
  }
  DrawStatusLine(editor);
}
