#include "common/console.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

using Keys = std::vector<int>;

TEST(ScriptedConsole, KeysAndLinesComeFromTheScript) {
  Console console = ScriptedConsole(std::string("a\r\nb\n\0\x48z", 8));
  Keys keys;
  EXPECT_TRUE(KeyWaiting(console));
  for (int i = 0; i < 6; ++i) keys.push_back(ReadKey(console));
  EXPECT_EQ(keys, (Keys{'a', 13, 'b', 13, 0, 0x48}));
  EXPECT_EQ(ReadKey(console), 'z');
  EXPECT_FALSE(KeyWaiting(console));
  EXPECT_EQ(ReadKey(console), KeyEndOfInput);
  EXPECT_EQ(ReadKey(console), KeyEndOfInput);
  EXPECT_EQ(console.output, "");

  WriteConsole(console, "LODGEN   ");
  WriteConsole(console, "15-VII-1994\n");
  EXPECT_EQ(console.output, "LODGEN   15-VII-1994\n");
}

TEST(ScriptedConsole, AnswerLinesAreCutAndEchoed) {
  Console console = ScriptedConsole("hello world\r\n\nY\nlast");
  std::string line;
  ASSERT_TRUE(ReadAnswerLine(console, line, 5));
  EXPECT_EQ(line, "hello");
  ASSERT_TRUE(ReadAnswerLine(console, line, 5));
  EXPECT_EQ(line, "");
  EXPECT_EQ(ReadKey(console), 'Y');
  EXPECT_EQ(ReadKey(console), 13);
  ASSERT_TRUE(ReadAnswerLine(console, line, 80));
  EXPECT_EQ(line, "last");
  EXPECT_FALSE(ReadAnswerLine(console, line, 80));
  EXPECT_EQ(line, "");
  EXPECT_EQ(console.output, "hello\n\nlast\n");
}

// Standard input replaced by a pipe whose writer has finished.
class PipedInput : public ::testing::Test {
 protected:
  void Feed(const std::string& text) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    ASSERT_EQ(write(fds[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
    close(fds[1]);
    savedStdin_ = dup(0);
    dup2(fds[0], 0);
    close(fds[0]);
  }
  void TearDown() override {
    if (savedStdin_ >= 0) {
      dup2(savedStdin_, 0);
      close(savedStdin_);
    }
  }
  int savedStdin_ = -1;
};

TEST_F(PipedInput, EndOfInputNeverWaits) {
  Feed("y\r\nfile.muf\nq");
  Console console = OpenConsole();
  EXPECT_EQ(console.mode, ConsoleMode::Piped);
  EXPECT_FALSE(KeyWaiting(console));  // even with input there
  std::string line;
  testing::internal::CaptureStdout();
  EXPECT_EQ(ReadKey(console), 'y');
  EXPECT_EQ(ReadKey(console), 13);
  ASSERT_TRUE(ReadAnswerLine(console, line, 80));
  EXPECT_EQ(line, "file.muf");
  EXPECT_EQ(ReadKey(console), 'q');
  EXPECT_EQ(ReadKey(console), KeyEndOfInput);
  EXPECT_FALSE(ReadAnswerLine(console, line, 80));
  EXPECT_EQ(ReadKey(console), KeyEndOfInput);
  EXPECT_FALSE(KeyWaiting(console));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "file.muf\n");
}

TEST_F(PipedInput, EmptyInput) {
  Feed("");
  Console console = OpenConsole();
  std::string line = "stale";
  EXPECT_FALSE(ReadAnswerLine(console, line, 80));
  EXPECT_EQ(line, "");
  EXPECT_EQ(ReadKey(console), KeyEndOfInput);
}

TEST(DecodeKeys, TurnsEscapeSequencesIntoScanCodes) {
  struct Case {
    std::string bytes;
    bool final;
    Keys keys;
    std::size_t used;
  } cases[] = {
      {"\x1b[A", false, {0, 72}, 3},
      {"\x1b[B", false, {0, 80}, 3},
      {"\x1b[C", false, {0, 77}, 3},
      {"\x1b[D", false, {0, 75}, 3},
      {"\x1bOH", false, {0, 71}, 3},
      {"\x1b[F", false, {0, 79}, 3},
      {"\x1b[2~", false, {0, 82}, 4},
      {"\x1b[3~x", false, {0, 83, 'x'}, 5},
      {"\x1b[5~", false, {0, 73}, 4},
      {"\x1b[6~", false, {0, 81}, 4},
      {"\x1bOP", false, {0, 59}, 3},
      {"\x1bOS", false, {0, 62}, 3},
      {"\x1b[15~", false, {0, 63}, 5},
      {"\x1b[21~", false, {0, 68}, 5},
      {"\x1b[[A", false, {0, 59}, 4},
      {"\x1b[1;2P", false, {0, 84}, 6},
      {"\x1b[1;5D", false, {0, 115}, 6},
      {"\x1b[1;5C", false, {0, 116}, 6},
      {"\x1b[5;5~", false, {0, 132}, 6},
      {"\x1b[17;2~", false, {0, 89}, 7},
      {"\x1b[99~", false, {}, 5},
      {"\x7f\b\x0b", false, {8, 8, 11}, 3},
      {"\x1b", false, {}, 0},
      {"\x1b", true, {27}, 1},
      {"a\x1b[", false, {'a'}, 1},
      {"\x1b[", true, {27, '['}, 2},
      {"\x1bx", false, {27, 'x'}, 2},
      {"\r\x82", false, {13, 0x82}, 2},
  };
  for (const Case& c : cases) {
    Keys keys;
    EXPECT_EQ(DecodeKeys(c.bytes, c.final, keys), c.used) << testing::PrintToString(c.bytes);
    EXPECT_EQ(keys, c.keys) << testing::PrintToString(c.bytes);
  }
}

}  // namespace
