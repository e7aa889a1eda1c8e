// Buffer sizes, line-end conversion, backup names and the rescue files.
#include "editor/file_io.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../support/scratch_dir.h"
#include "editor/rescue.h"

using namespace std::string_literals;

namespace {

// The expected capacities are whole kilobytes less 16 bytes. A text of 9216 bytes (9 KB) gets 10
// KB more, 19 in all; from 10 KB on the size doubles, so 32767 bytes, 31 full kilobytes, get 62.
// Free memory is rounded down too: 5 KB and 1023 bytes give 5 KB, and less than 1 KB gives 0, not
// a negative number.
TEST(BufferSize, GrowsWithTheFileAndStopsAt64Kilobytes) {
  const uint64_t plenty = 1u << 30;
  struct Case {
    int64_t size;
    uint64_t freeBytes;
    int32_t capacity;
  } cases[] = {
      {0, plenty, 10 * 1024 - 16},
      {-1, plenty, 64 * 1024 - 16},
      {9216, plenty, 19 * 1024 - 16},
      {10240, plenty, 20 * 1024 - 16},
      {32767, plenty, 62 * 1024 - 16},
      {32768, plenty, 65520},
      {65520, plenty, 65520},
      {0, 5 * 1024 + 1023, 5 * 1024 - 16},
      {0, 1023, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseCapacity(c.size, c.freeBytes), c.capacity) << c.size << " " << c.freeBytes;
  }
}

// Filter expects the byte after a CR to give way to LF, whatever it was ("A\rxB" loses its x), and
// a CR at the very end to be dropped. NUL and 0x1A end the text; a lone LF, 0x01 and 0x80 turn
// into blanks.
TEST(LineEnds, EachModeConvertsAsItSays) {
  struct Case {
    LineEndMode mode;
    std::string read;
    // Counts the converted text: "A\nB\n" grows from 4 to 6 bytes, so 6 fits and 5 does not.
    int32_t capacity;
    bool fits;
    std::string text;
  } cases[] = {
      {LineEndMode::None, "a\nb\r", 100, true, "a\nb\r"},
      {LineEndMode::Filter, "A\rxB", 100, true, "A\r\nB"},
      {LineEndMode::Filter, "AB\r", 100, true, "AB"},
      {LineEndMode::Filter, "AB\0CD"s, 100, true, "AB"},
      {LineEndMode::Filter,
       "a\x1a"
       "b",
       100, true, "a"},
      {LineEndMode::Filter, "a\nb\x01\x80\t\f~\x7f", 100, true, "a b  \t\f~\x7f"},
      {LineEndMode::LfOnly, "A\nB\n", 100, true, "A\r\nB\r\n"},
      {LineEndMode::CrOnly, "A\rB", 100, true, "A\r\nB"},
      {LineEndMode::LfOnly, "A\nB\n", 6, true, "A\r\nB\r\n"},
      {LineEndMode::LfOnly, "A\nB\n", 5, false, ""},
  };
  for (const Case& c : cases) {
    std::string bytes = c.read;
    EXPECT_EQ(ConvertLineEnds(bytes, c.mode, c.capacity), c.fits) << c.read;
    // After a failed conversion the contents of bytes are left open, so nothing may rely on them.
    if (c.fits) {
      EXPECT_EQ(bytes, c.text) << c.read;
    }
  }
}

// Dots in the directory part don't count: "..\\SRC\\X.ASM" keeps its leading dots.
TEST(Backup, TheNameEndsAtTheFirstDot) {
  EXPECT_EQ(BackupName("TEST.ASM"), "TEST.BAK");
  EXPECT_EQ(BackupName("README"), "README.BAK");
  EXPECT_EQ(BackupName("A.B.C"), "A.BAK");
  EXPECT_EQ(BackupName("..\\SRC\\X.ASM"), "..\\SRC\\X.BAK");
}

class Rescue : public ScratchDirTest {};

// Only a text with changes is put in safety: an unchanged one gets no file.
TEST_F(Rescue, WritesTheModifiedTextsOnly) {
  const struct {
    const char* name;
    std::string text;
    bool modified;
  } texts[] = {{"SAME.ASM", "old\r\n", false}, {"CHANGED.ASM", "new\r\n", true}};
  Editor editor;
  for (std::size_t i = 0; i < std::size(texts); ++i) {
    WindowSlot& slot = editor.windows[i];
    slot.buffer = std::make_unique<TextBuffer>();
    slot.buffer->bytes.assign(texts[i].text.begin(), texts[i].text.end());
    slot.length = static_cast<int32_t>(texts[i].text.size());
    slot.capacity = slot.length;
    slot.fileName = texts[i].name;
    slot.modified = texts[i].modified;
  }
  const std::vector<RescuedText> rescued = RescueModifiedTexts(editor);
  // Stops the test here if the list is empty, since rescued[0] is read next.
  ASSERT_EQ(rescued.size(), 1u);
  // The window is the slot's index, not the position in the list of rescued texts.
  EXPECT_EQ(rescued[0].window, 1);
  EXPECT_TRUE(rescued[0].saved) << rescued[0].reason;
  EXPECT_EQ(Files(), std::vector<std::string>{"changed.sav"});
  EXPECT_EQ(Get("changed.sav"), "new\r\n");
}

}  // namespace
