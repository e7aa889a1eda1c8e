// Source lines read into the line buffer straight from the file, as the
// statement loop reads them.
#include "assembler/reader/line_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "assembler/source/scanner.h"
#include "assembler/state/assembler.h"
#include "common/console.h"
#include "tests/support/scratch_dir.h"

namespace {

class LineReaderTest : public ScratchDirTest {};

struct FileCase {
  const char* name;
  size_t lfAt;  // a line end put at this offset of the file (0: none put)
  bool crlf;    // that line ends with CR LF
};

// Lines of every length around the 16-byte steps of the reader and the 125
// characters kept, each after a longer or a shorter one, with both line ends
// (and a lone CR, which is no line end), around a block end, and a last line
// without an end: the buffer holds the kept characters, CR LF and nothing
// but CR behind them; the whole line and its own end stay for the copy.
TEST_F(LineReaderTest, EveryLineFillsTheBufferAsItReads) {
  const size_t kLengths[] = {0,  1,   3,   4,   7,   8,   14,  15,  16, 17,  31, 32, 33,
                             47, 124, 125, 126, 127, 128, 140, 200, 2,  130, 0,  16};
  const FileCase kCases[] = {
      {"lines only", 0, false},
      {"LF that ends the first block", 65535, false},
      {"LF that begins the second block", 65536, false},
      {"CR LF split by the block end", 65536, true},
  };
  for (const FileCase& c : kCases) {
    SCOPED_TRACE(c.name);
    std::vector<std::pair<std::string, std::string>> lines;  // text, end
    size_t size = 0;
    auto add = [&](std::string text, std::string end) {
      size += text.size() + end.size();
      lines.emplace_back(std::move(text), std::move(end));
    };
    // A line is at most 202 bytes: the filler finds its place in the 250 before lfAt.
    bool placed = c.lfAt == 0;
    for (int round = 0; round < (c.lfAt ? 60 : 2); ++round) {
      for (size_t length : kLengths) {
        std::string text;
        for (size_t i = 0; i < length; ++i) text += static_cast<char>('A' + (i + round) % 26);
        if (length == 33) text[20] = '\r';
        add(text, (length + round) % 2 ? "\n" : "\r\n");
        if (!placed && size < c.lfAt && c.lfAt - size <= 250) {
          add(std::string(c.lfAt - size - c.crlf, 'F'), c.crlf ? "\r\n" : "\n");
          placed = true;
        }
      }
    }
    add("NOP", "");
    std::string content;
    for (const auto& [text, end] : lines) content += text + end;
    if (c.lfAt) {
      ASSERT_EQ(content[c.lfAt], '\n');
    }
    Put("T.ASM", content);

    Assembler as;
    as.ProgressCountdown = 1 << 30;
    ASSERT_TRUE(OpenInputFile(as.files.source, "T.ASM", InputReading::InBlocks));
    for (size_t n = 0; n < lines.size(); ++n) {
      const auto& [text, end] = lines[n];
      SCOPED_TRACE("line " + std::to_string(n + 1) + " of length " + std::to_string(text.size()));
      ASSERT_TRUE(ReadLine(as));
      EXPECT_EQ(as.FileLine, text);
      EXPECT_EQ(as.FileLineEnd, end);
      EXPECT_EQ(LineWithEnd(as), text.substr(0, kLineMax - 2) + "\r\n");
      EXPECT_EQ(as.ScanPos, 1);
      for (size_t pos = as.LineEnd + 1; pos < as.LineBuffer.size(); ++pos) {
        ASSERT_EQ(as.LineBuffer[pos], '\r') << pos;
      }
      ASSERT_EQ(as.LineBuffer[0], '\r');
    }
    EXPECT_TRUE(AtEndOfFile(as.files.source));
    CloseInputFile(as.files.source);
  }
}

}  // namespace
