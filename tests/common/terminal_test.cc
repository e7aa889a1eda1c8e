// The console at a terminal, driven through a pseudo-terminal that stands in
// for standard input.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include "common/console.h"

namespace {

class TerminalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master_, 0);
    ASSERT_EQ(grantpt(master_), 0);
    ASSERT_EQ(unlockpt(master_), 0);
    int slave = open(ptsname(master_), O_RDWR | O_NOCTTY);
    ASSERT_GE(slave, 0);
    savedStdin_ = dup(0);
    dup2(slave, 0);
    close(slave);
    ASSERT_EQ(tcgetattr(0, &before_), 0);
  }
  void TearDown() override {
    dup2(savedStdin_, 0);
    close(savedStdin_);
    close(master_);
  }

 public:
  // Types bytes on the keyboard and lets the terminal driver take them.
  void Type(const std::string& bytes) {
    ASSERT_EQ(write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
  }

 protected:
  // The terminal is back in the mode it had before.
  void ExpectRestored() {
    termios after{};
    ASSERT_EQ(tcgetattr(0, &after), 0);
    EXPECT_EQ(after.c_lflag, before_.c_lflag);
    EXPECT_EQ(after.c_iflag, before_.c_iflag);
  }
  // What the terminal echoed to the screen so far.
  std::string Echoed() {
    std::string shown;
    char chunk[256];
    pollfd fd{master_, POLLIN, 0};
    while (poll(&fd, 1, 0) > 0) {
      ssize_t got = read(master_, chunk, sizeof chunk);
      if (got <= 0) break;
      shown.append(chunk, static_cast<std::size_t>(got));
    }
    return shown;
  }
  int master_ = -1;
  int savedStdin_ = -1;
  termios before_{};
};

// The key read while the given bytes are typed during the read.
int ReadKeyWhileTyping(TerminalTest& test, Console& console, const std::string& bytes) {
  std::thread typist([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    test.Type(bytes);
  });
  int key = ReadKey(console);
  typist.join();
  return key;
}

TEST_F(TerminalTest, KeysWithoutEchoAndScanCodes) {
  Console console = OpenConsole();
  ASSERT_EQ(console.mode, ConsoleMode::Terminal);
  EXPECT_FALSE(KeyWaiting(console));
  ExpectRestored();
  // Typed ahead while no read runs: the terminal has echoed it, but the
  // poll still finds the key at once.
  Type("w");
  EXPECT_TRUE(KeyWaiting(console));
  ExpectRestored();
  EXPECT_EQ(ReadKey(console), 'w');
  EXPECT_EQ(Echoed(), "w");

  EXPECT_EQ(ReadKeyWhileTyping(*this, console, "\x1b[A\r\x7f"), 0);
  EXPECT_EQ(ReadKey(console), 72);
  EXPECT_EQ(ReadKey(console), 13);
  EXPECT_EQ(ReadKey(console), 8);
  EXPECT_EQ(ReadKeyWhileTyping(*this, console, "\x1b"), 27);  // ESC alone is a key
  EXPECT_EQ(ReadKeyWhileTyping(*this, console, "\x1bOP"), 0);
  EXPECT_EQ(ReadKey(console), 59);
  console.controlCAsKey = true;
  EXPECT_EQ(ReadKeyWhileTyping(*this, console, "\x03"), 3);
  ExpectRestored();
  EXPECT_EQ(Echoed(), "");
}

TEST_F(TerminalTest, AnswerLinesUseTheTerminalsLineEditing) {
  Console console = OpenConsole();
  Type("helo\x7flo there\n");
  std::string line;
  ASSERT_TRUE(ReadAnswerLine(console, line, 8));
  EXPECT_EQ(line, "hello th");
  ExpectRestored();
  // Keys taken ahead by a poll start the line.
  Type("ab");
  EXPECT_TRUE(KeyWaiting(console));
  Type("c\n");
  ASSERT_TRUE(ReadAnswerLine(console, line, 80));
  EXPECT_EQ(line, "abc");
}

// With stopOnSignal, a signal the program catches ends the wait for a key or
// a line at once, with the terminal restored and nothing typed lost.
TEST_F(TerminalTest, ACaughtSignalEndsTheWait) {
  struct sigaction action {
  }, old{};
  action.sa_handler = [](int) {};
  sigemptyset(&action.sa_mask);
  sigaction(SIGUSR1, &action, &old);  // no SA_RESTART: the read is interrupted
  Console console = OpenConsole();
  console.stopOnSignal = true;
  for (bool wantLine : {false, true}) {
    // The signal is sent again and again until the read gave up, so that it
    // cannot come too early.
    std::atomic<bool> returned = false;
    pthread_t reader = pthread_self();
    std::thread signaller([&] {
      while (!returned) {
        pthread_kill(reader, SIGUSR1);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
    });
    std::string line;
    if (wantLine) {
      EXPECT_FALSE(ReadAnswerLine(console, line, 80));
    } else {
      EXPECT_EQ(ReadKey(console), KeyInterrupted);
    }
    returned = true;
    signaller.join();
    EXPECT_FALSE(console.inputEnded);
    ExpectRestored();
    if (wantLine) {
      Type("ab\n");
      ASSERT_TRUE(ReadAnswerLine(console, line, 80));
      EXPECT_EQ(line, "ab");
    } else {
      EXPECT_EQ(ReadKeyWhileTyping(*this, console, "a"), 'a');
    }
  }
  sigaction(SIGUSR1, &old, nullptr);
}

}  // namespace
