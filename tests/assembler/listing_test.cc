// The listing, byte for byte: values, code, code overflow, error markers,
// page headers, the table of contents and the statistics.
#include <regex>

#include "tests/assembler/asm_fixture.h"

namespace {

std::string ReadGolden(const std::string& name) {
  std::ifstream in(std::string(GOLDEN_DIR) + "/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string WithLf(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    out += text[i];
  }
  return out;
}

TEST_F(AsmTest, ListingMatchesTheGoldenFile) {
  Put("listing.asm", ReadGolden("listing.asm"));
  Put("listinc.asm", ReadGolden("listinc.asm"));
  AsmRun run = Run("LISTING/L/R/V");
  EXPECT_EQ(run.code, 1) << run.console;
  EXPECT_EQ(Get("listing.lst"), ReadGolden("listing.lst"));

  // A source with bare LF line ends gives the same listing.
  Put("listing.asm", WithLf(ReadGolden("listing.asm")));
  run = Run("LISTING/L/R/V");
  EXPECT_EQ(run.code, 1);
  EXPECT_EQ(Get("listing.lst"), ReadGolden("listing.lst"));
}

TEST_F(AsmTest, LfSourceAssemblesLikeCrLf) {
  const std::vector<std::string> lines = {".TITLE Same", "X = 3",          "L: .8 X,L",
                                          ".LOC 9",      ".ASCII \"abc\"", ".START L"};
  Put("t.asm", Lines(lines));
  AsmRun crlf = Run("T/L/R");
  const std::string lst = Get("t.lst"), muf = Get("t.muf");
  Put("t.asm", Lines(lines, "\n"));
  AsmRun lf = Run("T/L/R");
  EXPECT_EQ(crlf.code, 0);
  EXPECT_EQ(lf.code, 0);
  EXPECT_EQ(Get("t.lst"), lst);
  EXPECT_EQ(Get("t.muf"), muf);
  // The free-memory figures of the pass lines vary from run to run.
  const std::regex freeMemory("[0-9]+ kb free");
  EXPECT_EQ(std::regex_replace(lf.console, freeMemory, "kb free"),
            std::regex_replace(crlf.console, freeMemory, "kb free"));
}

// With /X every line starts with its line number in 6 columns and 2
// blanks, and the source moves to column 33.
TEST_F(AsmTest, LineNumbersShiftTheColumnsBy8) {
  Put("t.asm", Lines({".8 1", "X = H'1234", ".8 NOPE ; bad", ".FILL.8 9,1"}));
  AsmRun run = Run("T/L/X/R/V");
  EXPECT_EQ(run.code, 1);
  const std::string lst = Get("t.lst");
  const std::string expected =
      "MACRO ASSEMBLER TARN   1   4.5   22-XI-1996\r\n"
      "             5  Cross reference table\r\n"
      "     1  0000   01               .8 1\r\n"
      "     2  0001     00001234       X = H'1234\r\n"
      "     3  0001   00               .8 NOPE ; bad\r\n" +
      std::string(38, ' ') + "^ undefined symbol, or symbol used before its definition\r\n" +
      "     4  0002   010101010101010101\r\n"
      "                                .FILL.8 9,1\r\n";
  EXPECT_EQ(lst.substr(0, expected.size()), expected);
}

TEST_F(AsmTest, PageLengthZeroWritesNoFormFeed) {
  std::vector<std::string> lines = {".LAYOUT LENGTH 0"};
  for (int i = 0; i < 200; ++i) lines.push_back(".8 1");
  AsmRun run = Assemble(lines, "/L/R/V");
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(Get("t.lst").find('\f'), std::string::npos);
  // The default page length of 60: a header after every 58 lines below one.
  lines[0] = ".TITLE x";
  Assemble(lines, "/L/R/V");
  const std::string lst = Get("t.lst");
  size_t first = lst.find('\f'), second = lst.find('\f', first + 1);
  ASSERT_NE(second, std::string::npos);
  size_t between = 0;
  for (size_t i = first; i < second; ++i) between += lst[i] == '\n';
  EXPECT_EQ(between, 60u);
}

}  // namespace
