// The whole state of one run of the editor: the ten window slots with their
// text buffers, the screen, the keyboard state, the delete buffer, the search
// settings, the keyboard macro and the command lines. Every routine of the
// editor takes the one Editor by reference; a test makes a fresh one with a
// scripted screen.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "common/files.h"
#include "common/screen.h"
#include "editor/text_search.h"

inline constexpr int32_t MaxCapacity = 65520;  // the largest text buffer
inline constexpr int WindowCount = 10;
inline constexpr std::size_t MaxNameLength = 80;  // names, prompts, answers
inline constexpr std::size_t MaxExtensionLength = 4;
inline constexpr std::size_t DeleteBufferSize = 4096;
inline constexpr std::size_t MacroBufferSize = 1024;

// Display characters.
inline constexpr unsigned char TabShownMark = 250;
inline constexpr unsigned char EolShownMark = 17;
inline constexpr unsigned char TruncationMark = 16;
inline constexpr unsigned char BlockBeginMark = 169;
inline constexpr unsigned char BlockEndMark = 170;

inline constexpr uint8_t StatusAttr = AttrReverse;
inline constexpr uint8_t TextAttr = AttrBright;

// The text of one file, in file form: lines end with CR LF; a CR or LF that
// is not part of such a pair is an ordinary character.
struct TextBuffer {
  std::vector<unsigned char> bytes;  // `capacity` bytes; the text is the first `length`
};

// What a command does to the text, for gathering undo steps: a run of
// typing (a new step at each line break) or of deletions is one step,
// every other command its own.
enum class EditKind : uint8_t { Other, Typing, LineBreak, Deleting };

// One step of the undo history: the text from `start` held `text` before
// the step and holds `length` bytes of the step's making now. Undoing and
// redoing exchange the two, so `text` then holds what the step made.
struct UndoStep {
  int32_t start = 0;
  int32_t length = 0;
  std::string text;
  int32_t cursorBefore = 0, blockBeginBefore = 0, blockEndBefore = 0;
  int32_t cursorAfter = 0, blockBeginAfter = 0, blockEndAfter = 0;
  EditKind kind = EditKind::Other;
  uint32_t lastCommand = 0;  // the command that changed the text last in this step
};

// The undo history of one window: steps[0, done) can be undone, the rest
// redone. It holds at most UndoMemory bytes; the oldest steps go first.
inline constexpr std::size_t UndoMemory = 512 * 1024;
struct UndoHistory {
  std::deque<UndoStep> steps;
  std::size_t done = 0;
  std::size_t memory = 0;   // bytes held by the steps
  std::size_t savedAt = 0;  // `done` when the text was as its file (loaded, saved)
  bool savedKnown = true;   // false once that state has left the history
  uint32_t command = 0;     // the command running on this window
  EditKind kind = EditKind::Other;
  int32_t cursorAtCommand = 0, blockBeginAtCommand = 0, blockEndAtCommand = 0;
};

// One window slot. Positions are byte offsets into the buffer.
struct WindowSlot {
  std::unique_ptr<TextBuffer> buffer;  // null when the slot is free
  int32_t top = 0;                     // first position shown on the first text row (a line start)
  int32_t blockBegin = 0;              // a block exists only when blockBegin < blockEnd
  int32_t blockEnd = 0;
  int32_t countedPos = 0;  // line-number cache: countedLine is the line at countedPos
  int32_t capacity = 0;
  int32_t cursor = 0;
  int32_t length = 0;
  int16_t cursorRow = 0;   // window row of the cursor; text rows begin at 2
  int16_t column = 0;      // display column of the cursor from 1, tabs expanded
  int16_t lineNumber = 0;  // from 1
  int16_t countedLine = 0;
  int16_t lastRow = 0;       // the window's last row (25 for a full-screen window)
  int16_t screenOffset = 0;  // window row r is screen row r + screenOffset
  int16_t hScroll = 0;       // display columns hidden at the left
  unsigned char tabFill = ' ';
  unsigned char eolMark = ' ';
  bool autoIndent = false;
  bool tabToWord = false;
  bool modified = false;
  bool insertMode = true;
  std::array<std::string, 3> extensions;  // each begins with "."
  std::string fileName;                   // as typed, upper case; empty when free
  int32_t bottom = 0;                     // derived (ComputeBottom): just after the last line shown
  // The file as it was on disk when its text was read or last saved: a
  // save asks before it overwrites a file that changed since.
  FileStatus diskStatus;
  UndoHistory undo;  // the changes of the text, for undo and redo
};

using WindowTable = std::array<WindowSlot, WindowCount>;

// How line ends are converted while a file is loaded (/F, /C, /L).
enum class LineEndMode { None, Filter, CrOnly, LfOnly };

// A key as the command loop sees it: a byte, or a scan code when extended.
struct EditorKey {
  unsigned char code = 0;
  bool extended = false;
};

// The settings a newly opened window takes over from the window that was
// current (or, before the first window, from the program start).
struct WindowSettings {
  bool insertMode = true;
  bool autoIndent = false;
  bool tabToWord = false;
  unsigned char tabFill = ' ';
  unsigned char eolMark = ' ';
  std::array<std::string, 3> extensions{".ASM", ".PAS", ".TXT"};
};

struct Editor {
  Screen screen;

  WindowTable windows;
  int currentWindow = -1;   // the window receiving commands; -1 before the first file
  int otherWindow = -1;     // the window shown with it (equal when one fills the screen)
  int16_t splitRow = 13;    // with two windows: the upper one ends at this screen row
  uint32_t dirtyRows = 0;   // bit r: window row r of the current window needs drawing
  std::string outputLine;   // the row being built by RenderLine
  std::string lastMessage;  // the last text ShowMessage showed (read by tests)
  std::string lastReason;   // the last system's reason shown with a failure
  bool statusNote = false;  // the status line shows a note until the next key

  // Keyboard.
  unsigned char pendingKey = 0;     // the second half of a translated function key
  bool extendedKey = false;         // the last key read was extended
  std::string escString;            // typed when ESC is pressed
  int16_t escIndex = 0;             // 1-based index of the next ESC string character, 0 idle
  bool deleteChain = false;         // consecutive deletions collect in the delete buffer
  bool inputAborted = false;        // the last InputLine was given up with ^U
  EditorKey currentKey;             // the key the command loop runs
  uint32_t commandCount = 0;        // commands run so far (stamps for the undo history)
  unsigned char commandLetter = 0;  // second key of ^K, ^O, ^Q (upper case)
  bool keyboardEnded = false;       // no more keys will come (script used up, input closed)
  int terminationSignal = 0;        // SIGTERM, SIGHUP or SIGINT arrived

  // The delete buffer, shared by all windows.
  std::array<unsigned char, DeleteBufferSize> deleteBuffer{};
  int16_t deleteFill = 0;

  SearchSettings search;  // find and replace, kept from one command to the next

  // Keyboard macro (keys as bytes; an extended key is 0 and its scan code).
  std::array<unsigned char, MacroBufferSize> macroBuffer{};
  int16_t macroLength = 0;
  bool macroRecording = false;
  bool macroPlaying = false;
  bool macroRepeat = false;
  int16_t macroIndex = 1;
  // Where the current run of a repeated macro started: a run that brings the
  // cursor nearer to neither end of the text makes no progress and ends the
  // repetition.
  int macroRunWindow = -1;
  int32_t macroRunCursor = 0;
  int32_t macroRunLength = 0;

  std::string commandLine1;
  std::string commandLine2;

  // Program start and the editing passes.
  std::string workName;          // answer buffer of the file prompts
  bool leaveEditor = false;      // ^KX: end the program after the last window
  bool exitCommandLoop = false;  // the last window needing the loop was finished
  LineEndMode lineEndMode = LineEndMode::None;
  bool systemOutput = false;  // /B (accepted; the terminal view serves both)
  bool waitRetrace = false;   // /S (accepted; nothing to wait for)
  WindowSettings settings;    // for a window opened while none is current
  std::string firstFileName;  // from the command line, for the first pass only
  uint64_t memoryCap = 0;     // free memory in bytes reported at most (tests); 0: the host's
};

// The window receiving commands.
inline WindowSlot& Current(Editor& editor) {
  return editor.windows[editor.currentWindow];
}

// Text byte at p of the current window (p < length).
inline unsigned char TextAt(const WindowSlot& slot, int32_t p) {
  return slot.buffer->bytes[static_cast<std::size_t>(p)];
}
