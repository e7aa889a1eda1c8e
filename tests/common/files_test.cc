/*
 * Exercises reading, writing, replacing, linking and deleting host files through DOS names. Input
 * goes from OpenInputFile through line reads to CloseInputFile, either whole or in blocks. Output
 * goes from CreateOutputFile through buffered writes to CloseOutputFile, which completes the file
 * and gives the final verdict, or to DiscardOutputFile, which gives it up. The replacement tests
 * then look at the directory listing, modes, links and inodes, because correct text alone would
 * not show a stray temporary file or a broken link. The scratch directory from HostTest is drive
 * D: throughout.
 */
#include "common/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <thread>

#include "tests/common/host_fixture.h"

namespace {

using Lines = std::vector<std::string>;

class FilesTest : public HostTest {};

// Each row runs in both reading modes, which must agree. Without any LF, as in an empty file or
// "x\r", the line end defaults to CR LF. The row with a NUL gives its length explicitly, since a
// plain literal would stop at the NUL.
TEST_F(FilesTest, ReadsLinesWithEitherLineEnd) {
  struct Case {
    std::string data;
    Lines lines;
    const char* lineEnd;
  } cases[] = {
      {"a\r\nb\r\nc\r\n", {"a", "b", "c"}, "\r\n"},
      {"a\nb\nc\n", {"a", "b", "c"}, "\n"},
      {"a\r\nb\nc", {"a", "b", "c"}, "\r\n"},  // mixed; last line without an end
      {"a\nb\r\n", {"a", "b"}, "\n"},          // the first line end decides
      {"", {}, "\r\n"},
      {"\n", {""}, "\n"},
      {"\r\n\r\n", {"", ""}, "\r\n"},
      {"a\rb\r\n", {"a\rb"}, "\r\n"},  // a lone CR is an ordinary character
      {"x\r", {"x\r"}, "\r\n"},
      {std::string("t\0u\t\n", 5), {std::string("t\0u\t", 4)}, "\n"},
  };
  for (InputReading reading : {InputReading::Whole, InputReading::InBlocks}) {
    for (const Case& c : cases) {
      Put("in.txt", c.data);
      InputFile file;
      ASSERT_TRUE(OpenInputFile(file, "D:\\IN.TXT", reading)) << file.error;
      EXPECT_EQ(file.lineEnd, c.lineEnd);
      // Right after opening, the end is reported just for a file without lines; "\n" still holds
      // one empty line.
      EXPECT_EQ(AtEndOfFile(file), c.lines.empty());
      Lines lines;
      std::string line;
      while (ReadTextLine(file, line, 200)) lines.push_back(line);
      EXPECT_EQ(lines, c.lines) << testing::PrintToString(c.data);
      EXPECT_EQ(file.linesRead, c.lines.size());
      EXPECT_TRUE(AtEndOfFile(file));
      EXPECT_FALSE(ReadTextLine(file, line, 200));
      // A failed read clears the line, so the text of the last one cannot be mistaken for a new
      // one.
      EXPECT_EQ(line, "");
      CloseInputFile(file);
    }
  }
}

// Lines, each with its own end, split apart without the reader's help.
std::vector<std::pair<std::string, std::string>> SplitLines(const std::string& text) {
  std::vector<std::pair<std::string, std::string>> lines;
  std::size_t start = 0;
  // Text that ends in LF leaves start at text.size(), so no empty extra line is added.
  while (start < text.size()) {
    std::size_t lf = text.find('\n', start);
    if (lf == std::string::npos) {
      lines.emplace_back(text.substr(start), "");
      break;
    }
    // The test lf > start keeps an LF at offset 0 from indexing before the text. As a number, cr
    // is 0 or 1: for "ab\r\n", lf is 3 and cr is 1, so substr takes 3 - 0 - 1 = 2 characters.
    bool cr = lf > start && text[lf - 1] == '\r';
    lines.emplace_back(text.substr(start, lf - start - cr), cr ? "\r\n" : "\n");
    start = lf + 1;
  }
  return lines;
}

TEST_F(FilesTest, ReadingInBlocksGivesEveryLineAcrossBlockEndsAndAgainAfterARewind) {
  // Blocks are 64 KB: a CR LF split by the first block end, a line that
  // ends the second block exactly, a line longer than two blocks, a last
  // line without an end.
  std::string text;
  // Pads with 'p' so that the last byte of end lands at offset lf. The text must still be short
  // enough to leave room for end, or the unsigned count wraps around.
  auto lineEndingAt = [&text](std::size_t lf, const char* end) {
    text += std::string(lf + 1 - text.size() - std::strlen(end), 'p') + end;
  };
  // Line lengths run from 0 to 89, so the text stops below 60100 bytes and leaves room for the
  // padding. The first line is empty and ends in CR LF, which sets the lineEnd expected below.
  for (int i = 0; text.size() < 60000; ++i) {
    text += std::string(static_cast<std::size_t>(i * 7 % 90), char('a' + i % 26));
    text += i % 3 ? "\n" : "\r\n";
  }
  // Offset 65535 is the last byte of the first block, so CR ends that block and LF opens the next.
  lineEndingAt(65536, "\r\n");
  // 131071 is 2 * 65536 - 1, the last byte of the second block; the long line then starts exactly
  // on a block edge.
  lineEndingAt(131071, "\n");
  text += std::string(150000, 'L') + "\r\n";
  for (int i = 0; i < 3000; ++i) text += "line " + std::to_string(i) + "\r\n";
  text += "last";
  // Confirms the layout, without which the test would miss the split CR LF.
  ASSERT_EQ(text.substr(65535, 2), "\r\n");
  Put("big.asm", text);
  const auto expected = SplitLines(text);

  InputFile file;
  ASSERT_TRUE(OpenInputFile(file, "D:\\BIG.ASM", InputReading::InBlocks)) << file.error;
  EXPECT_EQ(file.lineEnd, "\r\n");
  for (int round = 0; round < 2; ++round) {
    std::size_t n = 0;
    // A view owns no text, so each line is compared before the next call can change the buffer.
    std::string_view line;
    while (NextTextLine(file, line)) {
      ASSERT_LT(n, expected.size());
      ASSERT_EQ(line, expected[n].first) << "line " << n + 1;
      ASSERT_EQ(file.lastLineEnd, expected[n].second) << "line " << n + 1;
      ++n;
      // The end must show as soon as the last line is out, not after a further read has failed.
      EXPECT_EQ(AtEndOfFile(file), n == expected.size()) << "line " << n;
    }
    EXPECT_EQ(n, expected.size());
    // Holds in the second round only if the rewind also resets the line count.
    EXPECT_EQ(file.linesRead, expected.size());
    EXPECT_FALSE(file.failed);
    // The buffer holds the longest line and two blocks, not the file.
    EXPECT_LT(file.data.capacity(), 150000u + 3 * 65536u);
    ASSERT_TRUE(RewindInputFile(file)) << file.error;
  }
  CloseInputFile(file);
  // The last rewind put the file back at its start, so it is closing that makes this true.
  EXPECT_TRUE(AtEndOfFile(file));
}

// With a limit of 5, "abcde" fits exactly and is not cut, while "abcdef" loses its last letter.
// The rest of a cut line is skipped up to its LF; otherwise the 195 remaining x would come back as
// further lines.
TEST_F(FilesTest, CutsOverLongLinesAndSkipsTheirRest) {
  Put("long.asm", std::string(200, 'x') + "\r\n" + "abcde\nabcdef\r\nab");
  InputFile file;
  ASSERT_TRUE(OpenInputFile(file, "D:\\LONG.ASM")) << file.error;
  struct Expect {
    std::string line;
    bool cut;
  } expected[] = {{std::string(5, 'x'), true}, {"abcde", false}, {"abcde", true}, {"ab", false}};
  std::string line;
  for (const Expect& e : expected) {
    ASSERT_TRUE(ReadTextLine(file, line, 5));
    EXPECT_EQ(line, e.line);
    EXPECT_EQ(file.lineCut, e.cut) << e.line;
  }
  EXPECT_FALSE(ReadTextLine(file, line, 5));
}

TEST_F(FilesTest, OpenFailuresCarryTheHostErrorText) {
  InputFile file;
  EXPECT_FALSE(OpenInputFile(file, "D:\\NONE.ASM"));
  EXPECT_EQ(file.error, "No such file or directory");
  std::filesystem::create_directories(dir_ + "/sub");
  EXPECT_FALSE(OpenInputFile(file, "D:\\SUB"));
  EXPECT_EQ(file.error, "Is a directory");
  Put("locked.asm", "x");
  chmod((dir_ + "/locked.asm").c_str(), 0);
  // Root may read a file whatever its mode, so the check holds only for other users.
  if (geteuid() != 0) {
    EXPECT_FALSE(OpenInputFile(file, "D:\\LOCKED.ASM"));
    EXPECT_EQ(file.error, "Permission denied");
  }
  // The same InputFile opens after earlier failures, and NUL reads as an empty file.
  ASSERT_TRUE(OpenInputFile(file, "NUL"));
  EXPECT_TRUE(AtEndOfFile(file));
}

TEST_F(FilesTest, WritesThroughTheBufferAndReportsWriteErrors) {
  OutputFile out;
  ASSERT_TRUE(CreateOutputFile(out, "D:\\OUT.LST")) << out.error;
  // Large enough that the write to /dev/full further down fails at once, while three bytes fail
  // only at the close.
  std::string big(100000, 'z');
  EXPECT_TRUE(WriteOutput(out, "head\r\n"));
  EXPECT_TRUE(WriteOutput(out, big));
  EXPECT_TRUE(WriteOutputByte(out, '!'));
  EXPECT_TRUE(CloseOutputFile(out)) << out.error;
  EXPECT_EQ(Get("out.lst"), "head\r\n" + big + "!");

  // A full disk shows at the latest when the file is closed.
  ASSERT_TRUE(CreateOutputFile(out, "/dev/full")) << out.error;
  // The result is ignored because buffered text need not have reached the device yet.
  WriteOutput(out, "abc");
  EXPECT_FALSE(CloseOutputFile(out));
  EXPECT_EQ(out.error, "No space left on device");
  ASSERT_TRUE(CreateOutputFile(out, "/dev/full"));
  EXPECT_FALSE(WriteOutput(out, big));
  // An error sticks: later writes and the close fail too, and the close still gives the original
  // reason.
  EXPECT_FALSE(WriteOutput(out, "more"));
  EXPECT_FALSE(CloseOutputFile(out));
  EXPECT_EQ(out.error, "No space left on device");

  EXPECT_FALSE(CreateOutputFile(out, "D:\\NODIR\\OUT.LST"));
  EXPECT_EQ(out.error, "No such file or directory");
}

// Passing true asks for a replacement: the text goes to a temporary file, which takes over the
// name Prog.asm at the close. Until then a reader sees the old text, and giving up costs nothing.
TEST_F(FilesTest, ReplacementKeepsTheHostNameAndLeavesNoTemporaryFile) {
  std::string path = Put("Prog.asm", "old text\r\n");
  chmod(path.c_str(), 0640);
  OutputFile out;
  ASSERT_TRUE(CreateOutputFile(out, "D:\\PROG.ASM", true)) << out.error;
  EXPECT_TRUE(WriteOutput(out, std::string(70000, 'n')));  // flushes part of it
  EXPECT_EQ(Get("Prog.asm"), "old text\r\n");              // untouched until complete
  EXPECT_TRUE(CloseOutputFile(out)) << out.error;
  EXPECT_EQ(Get("Prog.asm"), std::string(70000, 'n'));
  EXPECT_EQ(Listing(), Lines{"Prog.asm"});
  struct stat info {};
  ASSERT_EQ(stat(path.c_str(), &info), 0);
  // The mask keeps the permission bits and drops the file type that st_mode also holds.
  EXPECT_EQ(info.st_mode & 07777, 0640u);

  // Given up: the old text stays, the temporary file goes.
  ASSERT_TRUE(CreateOutputFile(out, "D:\\PROG.ASM", true));
  WriteOutput(out, "half");
  EXPECT_TRUE(DiscardOutputFile(out));
  EXPECT_EQ(Get("Prog.asm"), std::string(70000, 'n'));
  EXPECT_EQ(Listing(), Lines{"Prog.asm"});

  // A replacement of a file that does not exist yet makes a new lower-case one.
  ASSERT_TRUE(CreateOutputFile(out, "D:\\NEW.ASM", true));
  WriteOutput(out, "fresh");
  EXPECT_TRUE(CloseOutputFile(out));
  EXPECT_EQ(Listing(), (Lines{"Prog.asm", "new.asm"}));
  EXPECT_EQ(Get("new.asm"), "fresh");
}

TEST_F(FilesTest, ReplacingALinkedFileKeepsTheLink) {
  Put("real/Prog.asm", "old");
  Put("prog.ast", "annotated");
  // The link target is relative to the link's own directory, not to the current one.
  std::filesystem::create_symlink("real/Prog.asm", dir_ + "/link.asm");
  OutputFile out;
  ASSERT_TRUE(CreateOutputFile(out, "D:\\LINK.ASM", true)) << out.error;
  WriteOutput(out, "saved");
  ASSERT_TRUE(CloseOutputFile(out)) << out.error;
  // Renaming onto the link's own name would have left a regular file here and the old text in
  // real/Prog.asm.
  EXPECT_TRUE(std::filesystem::is_symlink(dir_ + "/link.asm"));
  EXPECT_EQ(Get("real/Prog.asm"), "saved");
  EXPECT_EQ(Listing("real"), Lines{"Prog.asm"});

  std::string error;
  ASSERT_TRUE(ReplaceFile("D:\\PROG.AST", "D:\\LINK.ASM", error)) << error;
  EXPECT_TRUE(std::filesystem::is_symlink(dir_ + "/link.asm"));
  EXPECT_EQ(Get("real/Prog.asm"), "annotated");
  // ReplaceFile moves its source, so prog.ast is gone.
  EXPECT_EQ(Listing(), (Lines{"link.asm", "real"}));
}

TEST_F(FilesTest, DeleteRenameAndReplace) {
  Put("Prog.asm", "source");
  Put("prog.ast", "annotated");
  std::string error;
  uint64_t size = 0;
  EXPECT_TRUE(FileExists("D:\\PROG.ASM"));
  EXPECT_FALSE(FileExists("D:\\PROG.MUF"));
  ASSERT_TRUE(FileSize("D:\\PROG.AST", size, error)) << error;
  EXPECT_EQ(size, 9u);

  // RenameFile refuses a name in use, where ReplaceFile overwrites it and keeps the host spelling
  // Prog.asm.
  EXPECT_FALSE(RenameFile("D:\\PROG.AST", "D:\\PROG.ASM", error));
  EXPECT_EQ(error, "File exists");
  ASSERT_TRUE(ReplaceFile("D:\\PROG.AST", "D:\\PROG.ASM", error)) << error;
  EXPECT_EQ(Listing(), Lines{"Prog.asm"});
  EXPECT_EQ(Get("Prog.asm"), "annotated");

  ASSERT_TRUE(RenameFile("D:\\PROG.ASM", "D:\\OTHER.ASM", error)) << error;
  // A renamed file gets a lower-case name, like a new one.
  EXPECT_EQ(Listing(), Lines{"other.asm"});
  EXPECT_FALSE(RenameFile("D:\\PROG.ASM", "D:\\X.ASM", error));
  EXPECT_EQ(error, "No such file or directory");

  ASSERT_TRUE(DeleteFile("D:\\OTHER.ASM", error)) << error;
  EXPECT_EQ(Listing(), Lines{});
  EXPECT_FALSE(DeleteFile("D:\\OTHER.ASM", error));
  EXPECT_EQ(error, "No such file or directory");

  uint64_t freeBytes = 0;
  // The count itself depends on the host's disk, so only success is checked.
  EXPECT_TRUE(FreeDiskBytes("D:\\", freeBytes, error)) << error;
  EXPECT_FALSE(FreeDiskBytes("E:\\", freeBytes, error));
}

TEST_F(FilesTest, DevicesAndThePrinter) {
  OutputFile out;
  ASSERT_TRUE(CreateOutputFile(out, "NUL"));
  EXPECT_TRUE(WriteOutput(out, "gone"));
  EXPECT_TRUE(CloseOutputFile(out));

  testing::internal::CaptureStdout();
  ASSERT_TRUE(CreateOutputFile(out, "CON:"));
  WriteOutput(out, "to the screen\r\n");
  // Closing must come before the captured text is fetched, or buffered output could be missing
  // from it.
  EXPECT_TRUE(CloseOutputFile(out));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "to the screen\r\n");

  // A printer file is appended to.
  SetEnv("TARN_PRINTER", dir_ + "/printer.out");
  for (const char* page : {"page 1\f", "page 2\f"}) {
    ASSERT_TRUE(CreateOutputFile(out, "PRN")) << out.error;
    WriteOutput(out, page);
    EXPECT_TRUE(CloseOutputFile(out)) << out.error;
  }
  EXPECT_EQ(Get("printer.out"), "page 1\fpage 2\f");

  // A leading | makes the rest a shell command that reads the output. The close has to wait for it
  // to end, or piped.out could still be incomplete when it is read below.
  SetEnv("TARN_PRINTER", "|cat > '" + dir_ + "/piped.out'");
  ASSERT_TRUE(CreateOutputFile(out, "LPT1:")) << out.error;
  WriteOutput(out, "through a pipe");
  EXPECT_TRUE(CloseOutputFile(out)) << out.error;
  EXPECT_EQ(Get("piped.out"), "through a pipe");

  // A printer command that fails is a failed write, never a silent success.
  SetEnv("TARN_PRINTER", "|exit 3");
  ASSERT_TRUE(CreateOutputFile(out, "PRN"));
  // The command reads nothing and may already have ended, so this write may or may not fail; the
  // close must report the failure either way.
  WriteOutput(out, "lost");
  EXPECT_FALSE(CloseOutputFile(out));
  EXPECT_FALSE(out.error.empty());

  SetEnv("TARN_PRINTER", dir_ + "/nodir/printer");
  EXPECT_FALSE(CreateOutputFile(out, "PRN"));
  // Only part of the message is compared, so it may name more than the host's error.
  EXPECT_NE(out.error.find("No such file or directory"), std::string::npos) << out.error;
}

// Gives 0 when stat fails, which cannot equal the nonzero modes expected below.
unsigned ModeOf(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// The new text stays private while it is written; the file that replaces
// the old one has its mode, owner, group and extended attributes, or those
// of the file named in `like`.
TEST_F(FilesTest, AReplacementIsPrivateUntilCompleteAndTakesTheOldFilesAttributes) {
  const std::string path = Put("mine.txt", "old");
  chmod(path.c_str(), 0640);
  const bool owned = chown(path.c_str(), 4321, 4321) == 0;  // where this user may give files away
  // Not each file system takes user attributes, so the later check runs only if this call
  // succeeded.
  const bool attributed = setxattr(path.c_str(), "user.tarn", "kept", 4, 0) == 0;
  OutputFile out;
  ASSERT_TRUE(CreateOutputFile(out, "D:\\MINE.TXT", true)) << out.error;
  WriteOutput(out, std::string(70000, 'n'));  // written in part
  // The unfinished text has mode 0600 even though the old file has 0640; the wider mode comes only
  // with completion.
  EXPECT_EQ(ModeOf(out.tempPath), 0600u);
  ASSERT_TRUE(CloseOutputFile(out)) << out.error;
  EXPECT_EQ(Get("mine.txt"), std::string(70000, 'n'));
  EXPECT_EQ(ModeOf(path), 0640u);
  struct stat info {};
  ASSERT_EQ(stat(path.c_str(), &info), 0);
  if (owned) {
    EXPECT_EQ(info.st_uid, 4321u);
    EXPECT_EQ(info.st_gid, 4321u);
  }
  if (attributed) {
    // The attribute is stored as 4 bytes without a NUL; the zeroed array supplies the one
    // EXPECT_STREQ needs.
    char value[8] = {};
    EXPECT_EQ(getxattr(path.c_str(), "user.tarn", value, sizeof value), 4);
    EXPECT_STREQ(value, "kept");
  }

  // A copy of a private file is private from the start.
  chmod(path.c_str(), 0600);
  ReplaceOptions options;
  // COPY.TXT has no old file to take a mode from, so this status supplies 0600.
  options.like = StatusOfFile("D:\\MINE.TXT");
  std::string error;
  ASSERT_TRUE(ReplaceFileText("D:\\COPY.TXT", "copy", error, options)) << error;
  EXPECT_EQ(ModeOf(dir_ + "/copy.txt"), 0600u);
  // A new file of its own gets the usual mode.
  const mode_t mask = umask(022);
  ASSERT_TRUE(ReplaceFileText("D:\\FRESH.TXT", "fresh", error)) << error;
  umask(mask);
  EXPECT_EQ(ModeOf(dir_ + "/fresh.txt"), 0644u);
  EXPECT_EQ(Listing(), (Lines{"copy.txt", "fresh.txt", "mine.txt"}));
}

// A file with a second name is written in place: both names see the text.
TEST_F(FilesTest, AFileWithOtherNamesIsWrittenInPlaceOnceTheCopyIsComplete) {
  const std::string path = Put("one.txt", "old");
  // A rename over one.txt would leave two.txt with the old text and split the pair.
  ASSERT_EQ(link(path.c_str(), (dir_ + "/two.txt").c_str()), 0);
  std::string error;
  ASSERT_TRUE(ReplaceFileText("D:\\ONE.TXT", "the new and longer text", error)) << error;
  EXPECT_EQ(Get("one.txt"), "the new and longer text");
  EXPECT_EQ(Get("two.txt"), "the new and longer text");
  EXPECT_EQ(StatusOfFile("D:\\ONE.TXT").links, 2u);
  // Going from 23 bytes to 5 also shows that the file is truncated; otherwise the end of the
  // longer text would remain.
  ASSERT_TRUE(ReplaceFileText("D:\\TWO.TXT", "short", error)) << error;
  EXPECT_EQ(Get("one.txt"), "short");
  EXPECT_EQ(Listing(), (Lines{"one.txt", "two.txt"}));
}

// A FIFO (or a device) named as an output is opened and written as it
// stands, never renamed over or removed.
TEST_F(FilesTest, AFifoIsWrittenAsItStands) {
  const std::string fifo = dir_ + "/pipe";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  for (bool fails : {false, true}) {
    std::string read;
    // Opening a FIFO blocks until its other end is opened, so the reader needs its own thread,
    // started before CreateOutputFile.
    std::thread reader([&] {
      int fd = open(fifo.c_str(), O_RDONLY);
      char chunk[256];
      // The loop ends when the writer closes its end, so discarding must close the FIFO as well,
      // or join would wait forever.
      for (ssize_t got; (got = ::read(fd, chunk, sizeof chunk)) > 0;) read.append(chunk, got);
      close(fd);
    });
    OutputFile out;
    ASSERT_TRUE(CreateOutputFile(out, "D:\\PIPE", true)) << out.error;
    WriteOutput(out, "through the fifo");
    if (fails) {
      DiscardOutputFile(out);
    } else {
      EXPECT_TRUE(CloseOutputFile(out)) << out.error;
    }
    reader.join();
    // The text is short enough to stay in the buffer, so a discard sends none of it. Reading the
    // string is sound only after join.
    EXPECT_EQ(read, fails ? "" : "through the fifo");
    struct stat info {};
    ASSERT_EQ(lstat(fifo.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    EXPECT_EQ(Listing(), Lines{"pipe"});  // no regular file, no temporary left
  }
  OutputFile null;
  ASSERT_TRUE(CreateHostOutputFile(null, "/dev/null", true)) << null.error;
  WriteOutput(null, "gone");
  EXPECT_TRUE(CloseOutputFile(null)) << null.error;
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
}

// A new file never takes the name of an existing one; a second name of a
// file is made only where the name is free.
TEST_F(FilesTest, ANewFileOrLinkNeverTakesAnExistingName) {
  Put("taken.sav", "older");
  ReplaceOptions options;
  // Turns the replacement into a creation that fails with "File exists" if the name is taken.
  options.mustBeNew = true;
  std::string error;
  EXPECT_FALSE(ReplaceFileText("D:\\TAKEN.SAV", "newer", error, options));
  EXPECT_EQ(error, "File exists");
  EXPECT_EQ(Get("taken.sav"), "older");
  ASSERT_TRUE(ReplaceFileText("D:\\FREE.SAV", "newer", error, options)) << error;
  EXPECT_EQ(Get("free.sav"), "newer");

  int code = 0;
  EXPECT_FALSE(LinkFile("D:\\FREE.SAV", "D:\\TAKEN.SAV", error, code));
  // The code is the errno value, which callers can test without comparing message texts.
  EXPECT_EQ(code, EEXIST);
  ASSERT_TRUE(LinkFile("D:\\FREE.SAV", "D:\\FREE.BAK", error, code)) << error;
  EXPECT_EQ(Get("free.bak"), "newer");
  // Equal inodes prove a second name for one file rather than a copy with the same text.
  EXPECT_EQ(StatusOfFile("D:\\FREE.BAK").inode, StatusOfFile("D:\\FREE.SAV").inode);
  EXPECT_EQ(Listing(), (Lines{"free.bak", "free.sav", "taken.sav"}));
}

// A file's status tells whether it is still the one read: another size,
// or another file put under its name, is a change.
TEST_F(FilesTest, AFileStatusTellsAChangeOnDisk) {
  Put("t.asm", "first");
  const FileStatus read = StatusOfFile("D:\\T.ASM");
  ASSERT_TRUE(read.exists);
  EXPECT_TRUE(SameFileState(read, StatusOfFile("D:\\T.ASM")));
  Put("t.asm", "first and more");
  EXPECT_FALSE(SameFileState(read, StatusOfFile("D:\\T.ASM")));
  const FileStatus grown = StatusOfFile("D:\\T.ASM");
  std::string error;
  // The new text has the same 14 bytes as the old, so size alone cannot show the change.
  ASSERT_TRUE(ReplaceFileText("D:\\T.ASM", "first and mere", error)) << error;
  EXPECT_FALSE(SameFileState(grown, StatusOfFile("D:\\T.ASM")));
  EXPECT_FALSE(StatusOfFile("D:\\GONE.ASM").exists);
  // A file that has gone counts as changed as well.
  EXPECT_FALSE(SameFileState(grown, StatusOfFile("D:\\GONE.ASM")));
}

}  // namespace
