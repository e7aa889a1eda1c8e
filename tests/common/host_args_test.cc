// The rule that tells a Linux-style command line from a DOS-style one, the
// same for every program that reads both.
#include "common/host_args.h"

#include "tests/common/host_fixture.h"

namespace {

class HostArgsTest : public HostTest {};

TEST_F(HostArgsTest, LinuxStyleWhenAnOptionStartsWithADashOrTheFileExists) {
  Put("src/prog.asm", "");
  Put("Prog.muf", "");
  std::filesystem::create_directories(dir_ + "/dir.d");
  std::filesystem::current_path(dir_);
  const struct {
    std::vector<std::string> args;
    bool linux;
  } cases[] = {
      {{"src/prog.asm"}, true},         // an existing file
      {{"./src/prog.asm"}, true},       //
      {{dir_ + "/Prog.muf"}, true},     // an absolute path
      {{"Prog.muf", "other"}, true},    // no "/" after it: a second name, refused later
      {{"-l", "src/prog.asm"}, true},   // a dash anywhere
      {{"PROG", "-B"}, true},           //
      {{"missing.asm", "-r"}, true},    //
      {{"--", "PROG"}, true},           //
      {{"src/prog.asm", "/L"}, false},  // a DOS option after the file
      {{"Prog.muf", "1000/A"}, false},  //
      {{"Prog.muf", "OUT/O", "/B"}, false},
      {{"prog.muf"}, false},            // not the host name: DOS names ignore case
      {{"PROG/L"}, false},              //
      {{"src/prog", "/L"}, false},      //
      {{"dir.d"}, false},               // a directory is no file
      {{"/N", "src/prog.asm"}, false},  // the file must come first
      {{}, false},
  };
  for (const auto& c : cases) {
    std::string line;
    for (const std::string& arg : c.args) line += arg + " ";
    EXPECT_EQ(IsHostCommandLine(c.args), c.linux) << line;
  }
}

}  // namespace
