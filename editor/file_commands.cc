/*
 * Carries out the commands that deal with files, the printer, the help text and the listings of
 * directory and buffers. Questions appear in the status row; AskFileName hands each upper-cased
 * answer to a callback, which does the test or the work itself and can refuse, and then the
 * question comes again. Listings are written straight over the text rows from row 2 and keep the
 * window's last row for messages, so they have to be followed by RedrawWindow, while a command
 * that only used the status row ends with DrawStatusLine. Reading a block is the one command here
 * that changes the text.
 */
#include "editor/file_commands.h"

#include <algorithm>

#include "common/datadir.h"
#include "common/dosname.h"
#include "common/files.h"
#include "common/text.h"
#include "editor/commands.h"
#include "editor/cursor_moves.h"
#include "editor/display.h"
#include "editor/file_io.h"
#include "editor/keyboard.h"
#include "editor/text_buffer.h"

namespace {

// The search starts at the file name proper, so a dot in a directory part does not count:
// "A.B\FILE" has no dot here.
bool HasDot(std::string_view name) {
  return name.find('.', FileNameStart(name)) != std::string_view::npos;
}

// A name without a dot gets the window's first extension.
std::string WithFirstExtension(const WindowSlot& slot, std::string name) {
  if (HasDot(name)) return name;
  // An empty first extension still adds a dot, so the result has one and a second pass leaves it
  // unchanged.
  return name + (slot.extensions[0].empty() ? "." : slot.extensions[0]);
}

// Falls back to the full screen when no window is current, so that a listing can be shown before
// the first file is opened.
int LastRow(const Editor& editor) {
  return editor.currentWindow < 0 ? ScreenRows : editor.windows[editor.currentWindow].lastRow;
}

void WriteRow(Editor& editor, int row, std::string_view text) {
  int screenRow = ScreenRowOf(editor, row);
  WriteText(editor.screen, screenRow, 1, text, TextAttr);
  ClearToRowEnd(editor.screen, screenRow,
                static_cast<int>(std::min<std::size_t>(text.size(), 80)) + 1, TextAttr);
}

// Asks for a file name until `done` accepts one; false when the answer was
// empty or given up.
template <typename Done>
bool AskFileName(Editor& editor, std::string_view prompt, std::string& name, Done done) {
  for (;;) {
    ShowPrompt(editor, prompt);
    InputLine(editor, name);
    // Once no more keys will come, a callback that keeps refusing would make this loop endless,
    // hence the check of keyboardEnded.
    if (name.empty() || editor.keyboardEnded) return false;
    name = Upcase(name);
    // The callback gets the name by reference; what it makes of it, such as an added extension, is
    // what the caller receives or what the next InputLine is given.
    if (done(name)) return true;
  }
}

// Control codes as "^" and the letter, 127 and 255 as "<code>"; a character
// whose spelling would make the row longer than 81 becomes "?".
std::string ShownForList(std::string_view head, std::string_view text) {
  std::string row(head);
  for (char c : text) {
    std::string_view shown = ControlSpelling(static_cast<unsigned char>(c));
    if (shown.empty()) shown = std::string_view(&c, 1);
    // Only spellings longer than one character are held back: a two-character code still fits
    // after 79 characters (81), but after 80 it becomes "?".
    if (shown.size() > 1 && row.size() + shown.size() > 81) shown = "?";
    row += shown;
  }
  return row;
}

}  // namespace

// Splits the answer at its dots after making sure it starts with exactly one added dot: "asm.pas"
// and ".asm.pas" both become ".ASM.PAS", giving ".ASM", ".PAS" and "." for the missing third. The
// text must not be a view into the extensions, which are overwritten before it is read.
void SetExtensions(std::array<std::string, 3>& extensions, std::string_view text) {
  extensions = {".", ".", "."};
  if (text.empty()) return;
  std::string list(1, '.');
  list += Upcase(text[0] == '.' ? text.substr(1) : text);
  std::size_t dots[3];
  int found = 0;
  for (std::size_t i = 0; i < list.size() && found < 3; ++i) {
    if (list[i] == '.') dots[found++] = i;
  }
  for (int k = 0; k < found; ++k) {
    std::size_t end = k + 1 < found && k < 2 ? dots[k + 1] : list.size();
    // The length limit counts the dot, so ".HTML" is kept as ".HTM".
    extensions[static_cast<std::size_t>(k)] =
        list.substr(dots[k], std::min(end - dots[k], MaxExtensionLength));
  }
}

// Giving up with ^U leaves the extensions as they were and returns false; an empty answer that was
// not given up sets all three to ".".
bool AskExtensions(Editor& editor, std::array<std::string, 3>& extensions) {
  std::string answer;
  ShowPrompt(editor, "Default file name extension(s): ");
  InputLine(editor, answer);
  bool given = !editor.inputAborted;
  if (given) SetExtensions(extensions, answer);
  DrawStatusLine(editor);
  return given;
}

void ExtensionsCommand(Editor& editor) {
  AskExtensions(editor, Current(editor).extensions);
}

// With an empty mask it asks for one and becomes interactive. A mask passed in is taken as a file
// name that failed to open, and only its drive and directory part is used. When not interactive,
// it neither waits at the end nor restores the window, so the caller can put its message over the
// list and must redraw later.
void DirectoryList(Editor& editor, std::string mask, bool interactive) {
  constexpr std::string_view prompt = "Dir mask: ";
  if (mask.empty()) {
    ShowPrompt(editor, prompt);
    InputLine(editor, mask);
    if (editor.inputAborted) return;
    interactive = true;
  } else {
    std::size_t cut = mask.find_last_of(":\\/");
    // "C:\SRC\X.ASM" is cut to "C:\SRC\", and a bare "X.ASM" to nothing, which then lists "*.*".
    mask = cut == std::string::npos ? "" : mask.substr(0, cut + 1);
  }
  if (mask.empty()) {
    mask = "*.*";
  } else if (mask.find_first_of("*?") == std::string::npos) {
    char last = mask.back();
    // The last part counts as a directory only when the mask holds a backslash: "A\SRC" becomes
    // "A\SRC\*.*", but "SRC" becomes "SRC*.*" and matches names that begin so.
    if (mask.find('\\') != std::string::npos && last != ':' && last != '\\') mask += '\\';
    mask += "*.*";
  }
  mask = Upcase(mask);
  if (interactive) {
    // The mask as it is used takes the place of the answer after the prompt.
    const int row = ScreenRowOf(editor, 1);
    const int column = static_cast<int>(prompt.size()) + 1;
    WriteText(editor.screen, row, column, mask, TextAttr);
    ClearToRowEnd(editor.screen, row, column + static_cast<int>(mask.size()), TextAttr);
    PlaceScreenCursor(editor.screen, row, column + static_cast<int>(mask.size()));
  }
  const int lastRow = LastRow(editor);
  int row = 2;
  int column = 0;
  for (const std::string& name : FindFiles(mask)) {
    // The step to a new row waits for the next name, so a last row that is exactly full does not
    // open an empty one, and column stays above 0 once a name was written.
    if (column == 5) {
      column = 0;
      ++row;
    }
    // The page is full: the last row is blanked for the key prompt and the list starts over at row
    // 2. Older names stay below until their row is reused or cleared after the loop.
    if (row >= lastRow) {
      PlaceScreenCursor(editor.screen, ScreenRowOf(editor, lastRow), 1);
      ClearRow(editor.screen, ScreenRowOf(editor, lastRow), TextAttr);
      WaitKey(editor);
      row = 2;
    }
    if (column == 0) ClearRow(editor.screen, ScreenRowOf(editor, row), TextAttr);
    // Five cells of 15 columns make a row. A name of 15 or more characters gets one blank and runs
    // into the next cell, where the following name overwrites its tail.
    std::string cell = name + std::string(name.size() < 15 ? 15 - name.size() : 1, ' ');
    WriteText(editor.screen, ScreenRowOf(editor, row), 1 + 15 * column, cell, TextAttr);
    ++column;
  }
  // Column 0 means no name was found, so row itself is still uncleared; otherwise clearing begins
  // below the row last written.
  for (int r = column == 0 ? row : row + 1; r < lastRow; ++r) {
    ClearRow(editor.screen, ScreenRowOf(editor, r), TextAttr);
  }
  std::size_t colon = mask.find(':');
  std::string drive =
      colon == std::string::npos ? CurrentDosDirectory() : mask.substr(0, colon + 1);
  uint64_t freeBytes = 0;
  std::string error;
  FreeDiskBytes(drive, freeBytes, error);
  std::string text = std::to_string(freeBytes / 1024) + " kbytes free disk space. ";
  WriteRow(editor, lastRow, text);
  PlaceScreenCursor(editor.screen, ScreenRowOf(editor, lastRow), static_cast<int>(text.size()) + 1);
  ShowDateTime(editor);
  if (interactive) {
    WaitKey(editor);
    RedrawWindow(editor);
  }
}

void DirectoryCommand(Editor& editor) {
  DirectoryList(editor, "", true);
}

// Inserts a file at the cursor and marks it as the block. The flag `listed` really means that the
// text rows need a full redraw, either because a directory list covered them or because the text
// changed.
void ReadBlockCommand(Editor& editor) {
  WindowSlot& slot = Current(editor);
  bool listed = false;
  std::string name;
  OpenedFile opened;
  bool read = AskFileName(editor, "Read block, filename: ", name, [&](std::string& n) {
    if (OpenWithDefaultExtensions(slot, n, opened)) return true;
    DirectoryList(editor, n, false);
    listed = true;
    ShowMessage(editor, "Can't open " + n + ". ");
    return false;
  });
  if (read) {
    std::string bytes = std::move(opened.file.data);
    CloseInputFile(opened.file);
    const int32_t room = slot.capacity - slot.length;
    // The size is compared before the conversion of line ends, which gets the same room as its
    // limit; on any failure the text is untouched.
    if (opened.tooLarge || bytes.size() > static_cast<std::size_t>(room) ||
        !ConvertLineEnds(bytes, editor.lineEndMode, room)) {
      ShowMessage(editor, "Buffer full! ");
    } else if (!bytes.empty()) {
      auto n = static_cast<int32_t>(bytes.size());
      ShiftMarkers(slot, slot.cursor, n);
      InsertBytes(slot, slot.cursor, bytes);
      // The new block relies on the cursor still standing where the bytes went in, at their first
      // character.
      slot.blockBegin = slot.cursor;
      slot.blockEnd = slot.cursor + n;
      slot.modified = true;
      ComputeBottom(slot);
      RowOfCursor(slot);
      slot.column = ColumnOfCursor(slot);
      listed = true;
    }
  }
  if (listed) {
    RedrawWindow(editor);
  } else {
    DrawStatusLine(editor);
  }
}

// Does nothing without a block. Any answer but Y to the overwrite question refuses the name, so
// the file name is asked for again.
void WriteBlockCommand(Editor& editor) {
  WindowSlot& slot = Current(editor);
  if (slot.blockBegin >= slot.blockEnd) return;
  std::string name;
  bool chosen = AskFileName(editor, "Write block, filename: ", name, [&](std::string& n) {
    n = WithFirstExtension(slot, n);
    if (!FileExists(n)) return true;
    ShowPrompt(editor, n + " exists. Overwrite ? (Y = accepts) ");
    Beep(editor);
    return ReadCommandLetter(editor) == 'Y';
  });
  if (chosen) {
    // An existing file is replaced only once the block is written whole.
    const auto* text = reinterpret_cast<const char*>(slot.buffer->bytes.data());
    std::string reason;
    const char* failure =
        WriteWholeFile(name,
                       std::string_view(text + slot.blockBegin,
                                        static_cast<std::size_t>(slot.blockEnd - slot.blockBegin)),
                       reason);
    if (failure != nullptr) ShowFailure(editor, failure, reason);
  }
  DrawStatusLine(editor);
}

void DeleteFileCommand(Editor& editor) {
  std::string name;
  AskFileName(editor, "File to delete (no *): ", name, [&](std::string& n) {
    n = WithFirstExtension(Current(editor), n);
    std::string error;
    // Wildcards are ruled out before DeleteFile is called, and such a name gets the same message
    // as a failed deletion. The file is deleted inside the callback, so the result of AskFileName
    // is not needed.
    if (n.find_first_of("*?") == std::string::npos && DeleteFile(n, error)) return true;
    ShowMessage(editor, "Delete error! ");
    return false;
  });
  DrawStatusLine(editor);
}

// Keeps offering the menu after each job, so a block can be followed by a form feed; any other key
// leaves.
void PrintCommand(Editor& editor) {
  WindowSlot& slot = Current(editor);
  for (;;) {
    ShowPrompt(editor, "Print (1=all, 2=block, 3=line feed, 4=form feed): ");
    unsigned char choice = ReadCommandLetter(editor);
    const auto* text = reinterpret_cast<const char*>(slot.buffer->bytes.data());
    std::string_view bytes;
    if (choice == '1') {
      bytes = std::string_view(text, static_cast<std::size_t>(slot.length));
    } else if (choice == '2') {
      if (slot.blockBegin < slot.blockEnd) {
        bytes = std::string_view(text + slot.blockBegin,
                                 static_cast<std::size_t>(slot.blockEnd - slot.blockBegin));
      }
    } else if (choice == '3') {
      bytes = "\r\n";
    } else if (choice == '4') {
      bytes = "\f";
    } else {
      break;
    }
    OutputFile printer;
    bool ok = CreateOutputFile(printer, "PRN");
    if (ok) {
      WriteOutput(printer, bytes);
      // The result of WriteOutput is not looked at; success is decided by creating and closing the
      // output.
      ok = CloseOutputFile(printer);
    }
    if (!ok) {
      Beep(editor);
      ShowMessage(editor, "Printing error! ");
    }
  }
  DrawStatusLine(editor);
}

void HelpCommand(Editor& editor) {
  std::string name = "QWED.DOC";
  if (!FileExists(name)) name = FindDataFile(name);
  InputFile file;
  if (name.empty() || !OpenInputFile(file, name)) {
    ShowMessage(editor, "Cannot find QWED.DOC. ");
    DrawStatusLine(editor);
    return;
  }
  const int lastRow = LastRow(editor);
  std::string line;
  bool ended = false;
  while (!ended) {
    for (int row = 2; row < lastRow; ++row) {
      if (!ended && !ReadTextLine(file, line, 255)) ended = true;
      if (ended) line.clear();
      // Cuts or pads to the full width, so each row overwrites what was there, and rows after the
      // end of the text come out blank.
      line.resize(ScreenColumns, ' ');
      WriteText(editor.screen, ScreenRowOf(editor, row), 1, line, TextAttr);
    }
    // Without this look ahead, a text that ends exactly at the bottom of a page would be followed
    // by an empty page.
    if (!ended && AtEndOfFile(file)) ended = true;
    int screenRow = ScreenRowOf(editor, lastRow);
    ClearRow(editor.screen, screenRow, TextAttr);
    PlaceScreenCursor(editor.screen, screenRow, 1);
    ShowDateTime(editor);
    WriteAtCursor(editor, "Press a key...", TextAttr);
    Beep(editor);
    EditorKey key = ReadKey(editor);
    // An extended key is turned into 0, since its scan code could equal the letter Q and end the
    // help by mistake.
    unsigned char letter = key.extended ? 0 : UpcaseTable[key.code];
    if (letter == 'Q' || letter == Esc || editor.keyboardEnded) break;
  }
  CloseInputFile(file);
  RedrawWindow(editor);
}

void BufferListCommand(Editor& editor) {
  const int lastRow = Current(editor).lastRow;
  int row = 2;
  auto put = [&](const std::string& text) {
    // A full-screen window holds the whole list, at most 15 rows; a shorter one shows it in pages,
    // with ShowFreeMemory between them.
    if (row >= lastRow) {
      ShowFreeMemory(editor);
      row = 2;
    }
    std::string padded = text.substr(0, std::min<std::size_t>(text.size(), 80));
    padded.resize(80, ' ');
    WriteText(editor.screen, ScreenRowOf(editor, row), 1, padded, TextAttr);
    ++row;
  };
  put("# Mod Extensions  Length Buffer File name");
  for (int i = 0; i < WindowCount; ++i) {
    const WindowSlot& slot = editor.windows[i];
    if (slot.buffer == nullptr) continue;
    // Joins the extensions without the first dot, as in "ASM.PAS.TXT", and leaves out a lone ".".
    std::string extensions = slot.extensions[0].empty() ? "" : slot.extensions[0].substr(1);
    for (int k = 1; k < 3; ++k) {
      if (slot.extensions[k].size() > 1) extensions += slot.extensions[k];
    }
    while (extensions.size() <= 10) extensions = " " + extensions + " ";
    // Padding adds a blank on both sides at a time, so "ASM" ends at 11 characters, but an even
    // length such as "AS" reaches 12 and loses its last blank here.
    extensions.resize(11);
    std::string text = std::to_string(i) + " " + (slot.modified ? "yes" : "no ") + " " +
                       extensions + " " + DecimalText(slot.length, 6) + " " +
                       DecimalText(slot.capacity, 6) + " " + slot.fileName;
    put(text);
  }
  put(ShownForList("D  -       -      " + DecimalText(editor.deleteFill, 6) + " " +
                       DecimalText(DeleteBufferSize, 6) + " ",
                   "delete buffer (filled by: BS, Del, ^G, ^Y, ^QY)"));
  put(ShownForList("CmdLine 1:  ", editor.commandLine1));
  put(ShownForList("CmdLine 2:  ", editor.commandLine2));
  put(ShownForList("ESC string: ", editor.escString));
  for (int r = row; r < lastRow; ++r) ClearRow(editor.screen, ScreenRowOf(editor, r), TextAttr);
  ShowFreeMemory(editor);
  RedrawWindow(editor);
}
