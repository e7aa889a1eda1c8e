// Bad input of any kind ends in numbered errors or a fatal error, never in
// a crash or a hang, and the user's text survives the annotated copy.
#include <random>

#include "tests/assembler/asm_fixture.h"

namespace {

// The source as lines without their ends, old error lines left out: what
// an annotated replacement must still hold.
std::vector<std::string> TextLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  auto take = [&] {
    size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] != '^') lines.push_back(line);
    line.clear();
  };
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n') {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      take();
    } else {
      line += text[i];
    }
  }
  if (!line.empty()) take();
  return lines;
}

class RobustTest : public AsmTest {
 protected:
  // Assembles the source with an annotated copy and a listing and checks
  // that the run ended in an orderly way and that no text was lost.
  void CheckOrderly(const std::string& source, const std::string& what) {
    SCOPED_TRACE(what);
    Put("t.asm", source);
    AsmRun run = Run("T/L/W");
    ASSERT_TRUE(run.code == 0 || run.code == 1 || run.code == 4) << run.code;
    if (run.code == 4) {
      EXPECT_NE(run.console.find("Fatal: "), std::string::npos) << run.console;
      EXPECT_EQ(Get("t.asm"), source);
    } else {
      const std::vector<std::string> before = TextLines(source), after = TextLines(Get("t.asm"));
      size_t same = 0;
      while (same < before.size() && same < after.size() && before[same] == after[same]) ++same;
      EXPECT_TRUE(before == after) << "source text changed from line " << same + 1 << " of "
                                   << before.size() << " (" << after.size() << " after)";
    }
    if (run.code == 1) {
      std::vector<int> numbers = ErrorNumbers(run);
      EXPECT_FALSE(numbers.empty()) << run.console;
      for (int n : numbers) EXPECT_GT(n, 0) << run.console;
    }
    EXPECT_FALSE(Exists("t.ast"));
  }
};

TEST_F(RobustTest, HostileInputsEndInOrder) {
  std::string allBytes;
  for (int c = 0; c < 256; ++c) allBytes += static_cast<char>(c);
  std::mt19937 random(12345);
  std::string junk;
  for (int i = 0; i < 20000; ++i) junk += static_cast<char>(random() & 0xFF);
  std::string manyLabels;
  for (int i = 0; i < 3000; ++i) manyLabels += std::string("L").append(std::to_string(i)) + ": ";

  const std::pair<std::string, std::string> inputs[] = {
      {"empty", ""},
      {"line ends only", "\r\n\n\r\n\r\r\n"},
      {"no final line end", ".8 1\r\n.8 2"},
      {"every byte", allBytes + "\r\n" + allBytes},
      {"binary junk", junk},
      {"NUL bytes", std::string(".8 1\0,2\r\n\0\0\0\r\n", 14)},
      {"10000-character name", std::string(10000, 'X') + "\r\n"},
      {"10000-character data", ".8 " + std::string(10000, '1') + "\r\n"},
      {"10000-character string", ".ASCII \"" + std::string(10000, 'a') + "\"\r\n"},
      {"long line with error", ".8 NOPE ; " + std::string(300, 'c') + "\r\n"},
      {"labels on one line", manyLabels + "\r\n"},
      {"unterminated strings",
       ".ASCII \"abc\r\n.8 'a\r\n.TITLE \"x\r\n.MESSAGE \"y\r\n"
       ".ERROR \"z\r\n.ASCII \"<1\r\n.ASCII \"<\r\n"},
      {"deep parentheses", ".8 " + std::string(60, '(') + "1" + std::string(60, ')') + "\r\n"},
      {"open parentheses", ".8 " + std::string(120, '(') + "\r\n"},
      {"close parentheses", ".8 1" + std::string(120, ')') + "\r\n"},
      {"many operators", ".32 1" + std::string(60, '+') + "1\r\n.32 " + std::string(60, '-') +
                             "1\r\n.32 1+2*3+4*5+6*7+8*9+1+2*3+4*5+6*7+8*9+1+2*3+4*5+6*7+8*9\r\n"},
      {"huge numbers",
       ".8 99999999999999999999999\r\n.32 H'FFFFFFFFFFFFFFFFFF\r\n"
       ".LOC 4294967296\r\n.32 -2147483649\r\n.32 B'1111111111111111111111111111111111\r\n"},
      {"division", ".32 1/0\r\n.32 1.MOD.0\r\n.32 -2147483648/-1\r\n"},
      {"top of memory",
       ".LOC H'FFFFFFFE\r\n.8 1,2,3,4\r\n.BLK.32 H'7FFFFFFF\r\n.ALIGN 0\r\n"
       ".ALIGN H'80000000\r\n.ODD\r\n.EVEN\r\n"},
      {"deep .IF",
       [] {
         std::string s;
         for (int i = 0; i < 70; ++i) s += ".IF 1\r\n";
         for (int i = 0; i < 80; ++i) s += ".ENDIF\r\n.ELSE\r\n";
         return s;
       }()},
      {"deep .LIST",
       [] {
         std::string s;
         for (int i = 0; i < 300; ++i) s += ".LIST 1\r\n";
         for (int i = 0; i < 310; ++i) s += ".ENDLIST\r\n";
         return s;
       }()},
      {"directives without operands",
       ".8\r\n.16\r\n.DATA\r\n.FILL\r\n.FILL.8\r\n.BLK\r\n"
       ".RANGE\r\n.RANGE.8 1\r\n.LOC\r\n.APC\r\n.ALIGN\r\n.BASE\r\n"
       ".START\r\n.IF\r\n.LIST\r\n.LISTIF ,\r\n.PAGE x\r\n"
       ".LAYOUT\r\n.LAYOUT LENGTH\r\n.INS\r\n"},
      {"stray characters",
       "^\r\n:\r\n$\r\n=\r\n==\r\nA$$:\r\n.\r\n..\r\n.8.8.8\r\n\\\r\n"
       "\"\r\nX = \r\nX == ==\r\n"},
      {"many size suffixes", ".DATA" +
                                 [] {
                                   std::string s;
                                   for (int i = 0; i < 40; ++i) s += ".8";
                                   return s;
                                 }() +
                                 " 1,2,3\r\n"},
      {"tabs and blanks", "\t \t\r\n \t.8\t1\t,\t2\t;\t\r\n"},
      {"code page 437 letters", "\x80\x81\xA7\xE1 = 1\r\n.8 \x80\x81\xA7\xE1\r\n"},
      {"old error lines only", "^ a\r\n  ^ b\r\n\t^\r\n"},
  };
  for (const auto& [what, source] : inputs) CheckOrderly(source, what);
}

// Mutations of ordinary sources: bytes flipped, inserted, deleted, lines
// doubled or swapped. A fixed seed keeps the run repeatable.
TEST_F(RobustTest, MutatedSourcesEndInOrder) {
  const std::string corpus[] = {
      Lines({"; a small program", "\t.TITLE Mutations", "COUNT = 10", "START:\t.8 1,2,COUNT",
             "\t.16 START,H'1234", "\t.ASCII \"text<13>\"", "\t.IF COUNT > 5", "\t.8 COUNT*2",
             "\t.ELSE", "\t.8 0", "\t.ENDIF", "LOOP$:\t.8 LOOP$", "\t.LOC H'100", "\t.ALIGN 4",
             "\t.BLK.8 3", "\t.STRING \"ab\"", "\t.START START", "\t.END"}),
      Lines({"\t.LAYOUT LENGTH 20,LEADING0 FALSE",
             "\t.LIST 0",
             "\t.8 1",
             "\t.ENDLIST",
             "\t.LISTIF",
             "\t.IF 0",
             "\t.8 2",
             "\t.ENDIF",
             "\t.APC 1",
             "\t.LOC 10",
             "\t.APC 0",
             "\t.RANGE.8 0,100",
             "\t.8 50",
             "X == 1",
             "X == X+1",
             "\t.32 X",
             "\t.EVEN",
             "\t.ODD",
             "\t.BASE 16",
             "\t.8 FF",
             "\t.CHAP end"}),
  };
  std::mt19937 random(20240601);
  auto pick = [&](size_t n) { return static_cast<size_t>(random() % n); };
  const std::string noise = ".,:;\"'<>()$=+-*/\\^_?AZaz09 \t\r\n\x7F\x80\xFF";
  for (int round = 0; round < 300; ++round) {
    std::string s = corpus[pick(2)];
    const int edits = 1 + static_cast<int>(pick(6));
    for (int e = 0; e < edits && !s.empty(); ++e) {
      size_t at = pick(s.size());
      switch (pick(5)) {
        case 0:
          s[at] = noise[pick(noise.size())];
          break;
        case 1:
          s.insert(at, 1, noise[pick(noise.size())]);
          break;
        case 2:
          s.erase(at, 1 + pick(8));
          break;
        case 3: {  // double the line that holds `at`
          size_t start = s.rfind('\n', at);
          start = start == std::string::npos ? 0 : start + 1;
          size_t end = s.find('\n', at);
          end = end == std::string::npos ? s.size() : end + 1;
          s.insert(start, s.substr(start, end - start));
          break;
        }
        default:
          s[at] = static_cast<char>(random() & 0xFF);
          break;
      }
    }
    CheckOrderly(s, "round " + std::to_string(round));
    if (HasFatalFailure()) return;
  }
}

// The text without the error lines the assembler writes into it, every
// other byte as it stands, line ends included.
std::string WithoutMarks(const std::string& text) {
  std::string kept;
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find('\n', start);
    end = end == std::string::npos ? text.size() : end + 1;
    const std::string line = text.substr(start, end - start);
    const size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] != '^') kept += line;
    start = end;
  }
  return kept;
}

// The rewrite keeps every byte of the user's text: odd line ends, a CR at
// the end of a line's text, and no line added when the source ends with a
// macro call whose expansion has an error.
TEST_F(RobustTest, RewriteKeepsEveryByteOfTheText) {
  const std::string macro = ".MACRO M\n .8 NOPE\n.ENDMACRO\n";
  const struct {
    const char* what;
    std::string source;
  } cases[] = {
      {"CR ending a line's text in a bare-LF source", " .8 NOPE\nY = 2\r\r\n"},
      {"CR LF lines in a bare-LF source", " .8 NOPE\nA = 1\r\nB = 2\n"},
      {"bare LF lines in a CR LF source", " .8 NOPE\r\nA = 1 ;\r\nB = 2 ;\r x\r\n"},
      {"macro call last, bare LF", macro + " M\n"},
      {"macro call last, CR LF", ".MACRO M\r\n .8 NOPE\r\n.ENDMACRO\r\n M\r\n"},
      {"macro call last in an insert file", " .INS MAC\r\n"},
  };
  Put("mac.asm", macro + " M\n");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Put("t.asm", c.source);
    AsmRun run = Run("T/V");
    EXPECT_EQ(run.code, 1) << run.console;
    const std::string after = Get("t.asm");
    EXPECT_NE(after + Get("mac.asm"), c.source + macro + " M\n");  // the error was written in
    EXPECT_EQ(WithoutMarks(after), c.source) << testing::PrintToString(after);
    EXPECT_EQ(WithoutMarks(Get("mac.asm")), macro + " M\n");
  }
}

// Counts beyond 16 bits: 65,536 errors are not 0 errors, and the object
// module goes; the symbol count in the same line does not wrap either.
TEST_F(RobustTest, ErrorAndSymbolCountsDoNotWrap) {
  auto source = [](int lines) {
    std::string text;
    for (int i = 0; i < lines; ++i)
      text += std::string("L").append(std::to_string(i)) + ": .8 NOPE\r\n";
    return text;
  };
  auto statistics = [](const std::string& console) {
    const size_t at = console.find("Lines/Symbols/Errors:");
    return at == std::string::npos ? "" : console.substr(at, console.find('\n', at) - at);
  };
  Put("t.asm", source(1));
  const std::string one = statistics(Run("T/R").console);
  const int predefined = std::stoi(one.substr(one.find('/', 22) + 1)) - 1;
  ASSERT_EQ(one, "Lines/Symbols/Errors:   1/" + std::to_string(predefined + 1) + "/1");

  Put("t.asm", source(65536));
  AsmRun run = Run("T/R");
  EXPECT_EQ(run.code, 1);
  EXPECT_EQ(statistics(run.console),
            "Lines/Symbols/Errors:   65536/" + std::to_string(predefined + 65536) + "/65536");
  EXPECT_FALSE(Exists("t.muf"));
}

}  // namespace
