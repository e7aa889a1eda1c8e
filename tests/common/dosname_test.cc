/*
 * Checks how DOS file names become host paths. The fixture puts mixed-case files below the scratch
 * directory, which HostTest maps as drive D:, and the tests map DOS names and compare the result
 * with the host spelling. Tables cover plain mapping, new files, devices and wildcard masks; the
 * last tests list directories and change the current one. Some files differ in case alone, so the
 * tests need a case-sensitive file system.
 */
#include "common/dosname.h"

#include <filesystem>

#include "tests/common/host_fixture.h"

namespace {

class DosNameTest : public HostTest {
 protected:
  // The base SetUp must run first: it makes dir_, which Put needs, and maps D:. E: and C: are
  // cleared so that the caller's environment cannot change the results; TearDown puts the old
  // values back.
  void SetUp() override {
    HostTest::SetUp();
    Put("Src/Prog.asm", "");
    Put("Src/ABC.TXT", "");
    Put("Src/abc.txt", "");
    Put("Src/b.txt", "");
    Put("Src/B.TXT", "");
    Put("Src/ReadMe", "");
    Put("src.d/file", "");  // a file that must not be taken for directory "SRC"
    Put("SRC.TXT", "");
    UnsetEnv("TARN_DRIVE_E");
    UnsetEnv("TARN_DRIVE_C");
  }
};

// An exact match is taken first, otherwise the first match in byte order. For Abc.Txt neither
// ABC.TXT nor abc.txt is exact, and 'A' (65) sorts before 'a' (97), so ABC.TXT is chosen. A
// doubled backslash counts as one, while ".." stays in the resulting path.
TEST_F(DosNameTest, LooksUpEveryComponentIgnoringCase) {
  struct Case {
    const char* dos;
    const char* host;  // below the scratch directory
  } cases[] = {
      {"D:\\SRC\\PROG.ASM", "/Src/Prog.asm"},
      {"D:\\src\\prog.asm", "/Src/Prog.asm"},
      {"d:/Src/Prog.asm", "/Src/Prog.asm"},
      {"D:\\SRC\\\\PROG.ASM", "/Src/Prog.asm"},
      {"D:\\SRC\\ABC.TXT", "/Src/ABC.TXT"},  // exact match wins
      {"D:\\SRC\\abc.txt", "/Src/abc.txt"},  // exact match wins
      {"D:\\SRC\\Abc.Txt", "/Src/ABC.TXT"},  // else the first in name order
      {"D:\\SRC\\b.TXT", "/Src/B.TXT"},
      {"D:\\SRC\\README.", "/Src/ReadMe"},  // a final dot adds nothing
      {"D:\\SRC\\..\\SRC.TXT", "/Src/../SRC.TXT"},
      {"D:\\SRC", "/Src"},
  };
  for (const Case& c : cases) {
    HostName name = MapDosName(c.dos, false);
    EXPECT_TRUE(name.valid) << c.dos << ": " << name.error;
    EXPECT_TRUE(name.exists) << c.dos;
    EXPECT_EQ(name.device, HostDevice::None) << c.dos;
    EXPECT_EQ(name.path, dir_ + c.host) << c.dos;
  }
}

TEST_F(DosNameTest, RelativeNamesStartAtTheCurrentDirectory) {
  std::filesystem::current_path(dir_);
  // The result stays relative, without dir_ in front.
  EXPECT_EQ(MapDosName("SRC\\PROG.ASM", false).path, "Src/Prog.asm");
  EXPECT_EQ(MapDosName("C:SRC\\PROG.ASM", false).path, "Src/Prog.asm");
  EXPECT_EQ(MapDosName("C:\\", false).path, "/");
  EXPECT_EQ(MapDosName("\\", false).path, "/");
  EXPECT_EQ(MapDosName(dir_ + "/SRC/PROG.ASM", false).path, dir_ + "/Src/Prog.asm");
  SetEnv("TARN_DRIVE_C", dir_ + "/Src");
  EXPECT_EQ(MapDosName("C:\\PROG.ASM", false).path, dir_ + "/Src/Prog.asm");
  EXPECT_EQ(MapDosName("\\PROG.ASM", false).path, dir_ + "/Src/Prog.asm");
  // Another drive without a directory after the colon starts at its root.
  std::filesystem::current_path(dir_ + "/Src");
  // Src is current but holds no SRC.TXT, so only a search from the root of D: finds the file.
  EXPECT_EQ(MapDosName("D:SRC.TXT", false).path, dir_ + "/SRC.TXT");
}

TEST_F(DosNameTest, MissingFilesAndDrives) {
  // Passing true admits a missing last component, but neither an unmapped drive nor, further down,
  // a missing directory.
  HostName name = MapDosName("E:\\PROG.ASM", true);
  EXPECT_FALSE(name.valid);
  EXPECT_EQ(name.error, "Invalid drive E:");

  name = MapDosName("D:\\SRC\\NEW.ASM", false);
  EXPECT_FALSE(name.valid);
  EXPECT_FALSE(name.exists);
  EXPECT_EQ(name.error, "No such file or directory");

  name = MapDosName("D:\\NODIR\\NEW.ASM", true);
  EXPECT_FALSE(name.valid);
  EXPECT_EQ(name.error, "No such file or directory");

  // SRC.TXT is a file: it does not serve as directory SRC.TXT.
  EXPECT_FALSE(MapDosName("D:\\SRC.TXT\\X", true).valid);
  EXPECT_FALSE(MapDosName("", false).valid);
}

// Lowering stops at the last component: directory SRC still resolves to the existing Src.
TEST_F(DosNameTest, NewFilesGetALowerCaseLastComponent) {
  struct Case {
    const char* dos;
    const char* host;
    bool exists;
  } cases[] = {
      {"D:\\SRC\\NEW.LST", "/Src/new.lst", false},
      {"D:\\SRC\\NEWNAME.", "/Src/newname", false},
      {"D:\\SRC\\PROG.ASM", "/Src/Prog.asm", true},  // keeps its host name
      {"D:\\SRC\\README", "/Src/ReadMe", true},
  };
  for (const Case& c : cases) {
    HostName name = MapDosName(c.dos, true);
    EXPECT_TRUE(name.valid) << c.dos << ": " << name.error;
    EXPECT_EQ(name.exists, c.exists) << c.dos;
    EXPECT_EQ(name.path, dir_ + c.host) << c.dos;
  }
}

// The last component decides, without its extension or final colon: NUL.LST is the device, but
// NULL and a file below a directory NUL are not.
TEST(DeviceOfName, RecognisesTheDosDevices) {
  struct Case {
    const char* dos;
    HostDevice device;
  } cases[] = {
      {"NUL", HostDevice::Nul},
      {"NUL:", HostDevice::Nul},
      {"nul", HostDevice::Nul},
      {"C:\\TMP\\NUL", HostDevice::Nul},
      {"NUL.LST", HostDevice::Nul},
      {"C:NUL", HostDevice::Nul},
      {"CON", HostDevice::Con},
      {"CON:", HostDevice::Con},
      {"PRN", HostDevice::Printer},
      {"PRN:", HostDevice::Printer},
      {"LPT1", HostDevice::Printer},
      {"LPT1:", HostDevice::Printer},
      {"NULL", HostDevice::None},
      {"CONFIG.SYS", HostDevice::None},
      {"LPT2", HostDevice::None},
      {"C:", HostDevice::None},
      {"C:\\NUL\\PROG", HostDevice::None},
      {"XPRN", HostDevice::None},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DeviceOfName(c.dos), c.device) << c.dos;
    HostName name = MapDosName(c.dos, true);
    // Other names are not checked further, since their mapping depends on the host's directories.
    // A device has an empty path, so device must be looked at before path is used.
    if (c.device != HostDevice::None) {
      EXPECT_TRUE(name.valid) << c.dos;
      EXPECT_EQ(name.device, c.device) << c.dos;
      EXPECT_EQ(name.path, "") << c.dos;
    }
  }
}

// The name splits at its last dot, so *.MUF matches prog.v2.muf, and a missing extension counts as
// empty, so *.* matches README. A ? at the end of a part may match nothing: PROG?.ASM takes
// prog.asm. Elsewhere it uses up a character: in ?ROG.ASM it takes the r of rog.asm, and R then
// fails against o.
TEST(MatchesMask, FollowsDosWildcards) {
  struct Case {
    const char* mask;
    const char* name;
    bool matches;
  } cases[] = {
      {"*.*", "prog.asm", true},
      {"*.*", "README", true},
      {"*.*", "prog.v2.muf", true},
      {"*.ASM", "prog.asm", true},
      {"*.ASM", "Prog.Asm", true},
      {"*.ASM", "prog.asmx", false},
      {"*.ASM", "asm", false},
      {"*.MUF", "prog.v2.muf", true},
      {"ABC*.*", "abcdef.txt", true},
      {"ABC*.*", "abc", true},
      {"ABC*.*", "xabc.txt", false},
      {"P?OG.ASM", "prog.asm", true},
      {"PROG?.ASM", "prog.asm", true},
      {"PROG??.*", "prog1.x", true},
      {"P?.ASM", "prog.asm", false},
      {"?ROG.ASM", "rog.asm", false},
      {"README.", "readme", true},
      {"README.", "readme.txt", false},
      {"*.", "readme", true},
      {"*.", "readme.txt", false},
      {"*", "a.b", true},
      {"PROG", "prog.asm", false},
      {"PROG", "PROG", true},
      {"*A*.*", "bab.c", true},
      {"*A*.*", "bbb.a", false},
      {"", "x", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MatchesMask(c.mask, c.name), c.matches) << c.mask << " vs " << c.name;
  }
}

TEST_F(DosNameTest, FindFilesListsNormalFilesInNameOrder) {
  Put("W/b.ASM", "");
  Put("W/a.asm", "");
  Put("W/C.Txt", "");
  // Left out of the listings even for *.*, as are the directory and the link to it; the link to a
  // regular file is listed.
  Put("W/.hidden.asm", "");
  std::filesystem::create_directories(dir_ + "/W/dir.asm");
  std::filesystem::create_symlink(dir_ + "/W/a.asm", dir_ + "/W/link.asm");
  std::filesystem::create_symlink(dir_ + "/W/dir.asm", dir_ + "/W/dirlink.asm");

  using Names = std::vector<std::string>;
  EXPECT_EQ(FindFiles("D:\\W\\*.ASM"), (Names{"a.asm", "b.ASM", "link.asm"}));
  // Byte order puts upper case first, so C.Txt comes before a.asm.
  EXPECT_EQ(FindFiles("D:\\W\\*.*"), (Names{"C.Txt", "a.asm", "b.ASM", "link.asm"}));
  EXPECT_EQ(FindFiles("D:\\w\\?.*"), (Names{"C.Txt", "a.asm", "b.ASM"}));
  // A directory with no mask after it lists the same files as *.*.
  EXPECT_EQ(FindFiles("D:\\W\\"), (Names{"C.Txt", "a.asm", "b.ASM", "link.asm"}));
  // A missing directory or an unmapped drive gives an empty list, not an error.
  EXPECT_EQ(FindFiles("D:\\NONE\\*.*"), Names{});
  EXPECT_EQ(FindFiles("E:\\*.*"), Names{});

  std::filesystem::current_path(dir_ + "/W");
  EXPECT_EQ(FindFiles("B*.*"), (Names{"b.ASM"}));
  EXPECT_EQ(FindFiles("C:*.TXT"), (Names{"C.Txt"}));
}

TEST_F(DosNameTest, CurrentDirectoryAndChangeDirectory) {
  std::string error;
  ASSERT_TRUE(ChangeDirectory("D:\\SRC", error)) << error;
  // Both sides must be free of symbolic links, as the scratch path itself may lead through one.
  EXPECT_EQ(std::filesystem::current_path(), std::filesystem::canonical(dir_ + "/Src"));
  EXPECT_EQ(CurrentDosDirectory(), "D:\\Src");
  // The same directory on each drive that holds it; C: is "/".
  UnsetEnv("TARN_DRIVE_C");
  UnsetEnv("TARN_DRIVE_E");
  std::string hostPath = std::filesystem::canonical(dir_ + "/Src").string();
  std::string onC = "C:" + hostPath;
  std::replace(onC.begin(), onC.end(), '/', '\\');
  EXPECT_EQ(CurrentDirectoryOnDrive('D'), "D:\\Src");
  EXPECT_EQ(CurrentDirectoryOnDrive('C'), onC);
  EXPECT_EQ(CurrentDirectoryOnDrive('E'), "");
  SetEnv("TARN_DRIVE_E", dir_ + "/Src");
  EXPECT_EQ(CurrentDirectoryOnDrive('E'), "E:\\");
  // D: and E: both hold the directory now; E:, whose root is the directory itself, is the one
  // reported.
  EXPECT_EQ(CurrentDosDirectory(), "E:\\");
  EXPECT_FALSE(ChangeDirectory("D:\\NONE", error));
  EXPECT_EQ(error, "No such file or directory");
  EXPECT_FALSE(ChangeDirectory("D:\\SRC.TXT", error));
  EXPECT_EQ(error, "Not a directory");
}

}  // namespace
