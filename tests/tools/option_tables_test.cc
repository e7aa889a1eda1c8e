// Every option of every program's table is described in the program's
// manual page and shown by its --help; the installed page carries the
// synopsis written from the table; the programs answer --help alike.
#include "common/option_tables.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::map<std::string, std::string> kPrograms = {
    {"astarn", ASTARN_PATH}, {"lodgen", LODGEN_PATH},     {"cmtcheck", CMTCHECK_PATH},
    {"tarnpc", TARNPC_PATH}, {"tarndump", TARNDUMP_PATH},
};

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string HelpOutput(const std::string& program) {
  std::string text;
  FILE* pipe = popen(("'" + program + "' --help </dev/null").c_str(), "r");
  if (pipe == nullptr) return text;
  std::array<char, 4096> buffer;
  while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe))
    text.append(buffer.data(), n);
  int status = pclose(pipe);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << program;
  return text;
}

bool IsWordChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// `option` as a whole word of `text`: not the start of a longer option
// (-l in -lrx, --symbol in --symbol-letters), nor the end of one.
bool HasOption(const std::string& text, const std::string& option, const std::string& dash) {
  for (std::size_t at = text.find(option); at != std::string::npos;
       at = text.find(option, at + 1)) {
    const std::size_t end = at + option.size();
    const bool before = at > 0 && (IsWordChar(text[at - 1]) || text[at - 1] == '-');
    const bool after =
        end < text.size() && (IsWordChar(text[end]) || text.compare(end, dash.size(), dash) == 0);
    if (!before && !after) return true;
  }
  return false;
}

// Whether a page or help shows an option: its short and long forms as
// words; for an option of the DOS style only, its slash and letter.
bool ShowsOption(const std::string& text, const OptionSpec& o, const std::string& dash,
                 std::string& missing) {
  std::vector<std::string> forms;
  for (const char* form : {o.shortForm, o.longForm}) {
    std::string spelled = form == o.shortForm ? dash : dash + dash;
    for (char c : std::string(form)) spelled += c == '-' ? dash : std::string(1, c);
    if (*form != '\0') forms.push_back(spelled);
  }
  if (forms.empty()) {
    missing = std::string(o.dosForm).substr(0, 2);
    return text.find(missing) != std::string::npos;
  }
  for (const std::string& form : forms) {
    missing = form;
    if (!HasOption(text, form, dash)) return false;
  }
  return true;
}

TEST(OptionTables, EveryOptionIsInTheManualPageAndTheHelp) {
  for (const ProgramOptions* program : AllProgramOptions()) {
    const std::string name = program->program;
    const std::string page = ReadFile(std::string(MAN_SOURCE_DIR) + "/" + name + ".1");
    ASSERT_FALSE(page.empty()) << name;
    // Programs that answer --help are asked; the others' text is the table's.
    const auto path = kPrograms.find(name);
    ASSERT_EQ(path != kPrograms.end(), program->answersHelp) << name;
    const std::string help = program->answersHelp ? HelpOutput(path->second) : FormatHelp(*program);
    EXPECT_EQ(help, FormatHelp(*program)) << name;
    for (const OptionSpec& o : program->options) {
      std::string missing;
      EXPECT_TRUE(ShowsOption(page, o, "\\-", missing)) << name << ".1 lacks " << missing;
      EXPECT_TRUE(ShowsOption(help, o, "-", missing)) << name << " --help lacks " << missing;
    }
    if (program->answersHelp) {
      EXPECT_TRUE(HasOption(page, "\\-\\-help", "\\-")) << name;
      EXPECT_TRUE(HasOption(page, "\\-\\-version", "\\-")) << name;
    }
  }
}

TEST(OptionTables, InstalledPagesCarryTheSynopsisOfTheTable) {
  for (const ProgramOptions* program : AllProgramOptions()) {
    const std::string name = program->program;
    const std::string page = ReadFile(std::string(MAN_BUILD_DIR) + "/" + name + ".1");
    EXPECT_NE(page.find(".SH SYNOPSIS\n" + FormatManSynopsis(*program) + ".SH "), std::string::npos)
        << name << ":\n"
        << page;
    const std::string shared = FormatManSharedLetters(*program, AllProgramOptions());
    if (!shared.empty()) {
      EXPECT_NE(page.find(shared + ".SH "), std::string::npos) << name;
    }
  }
}

// The letters that mean different things to different programs keep their
// meaning, and each such option has a long form or is named by the pages.
TEST(OptionTables, SharedLettersAreNamedInThePages) {
  const std::string astarn = ReadFile(std::string(MAN_BUILD_DIR) + "/astarn.1");
  EXPECT_NE(astarn.find("\\fB\\-I\\fR (lodgen \\fB\\-\\-intel\\fR)"), std::string::npos);
  EXPECT_NE(astarn.find("\\fB\\-n\\fR (lodgen \\fB\\-\\-no\\-header\\fR, cmtcheck "
                        "\\fB\\-\\-no\\-wait\\fR)"),
            std::string::npos);
  const std::string lodgen = ReadFile(std::string(MAN_BUILD_DIR) + "/lodgen.1");
  EXPECT_NE(lodgen.find("\\fB\\-I\\fR (astarn \\fB\\-\\-include\\fR)"), std::string::npos);
  EXPECT_EQ(lodgen.find("\\fB\\-o\\fR ("), std::string::npos);  // -o is the output for both
}

// A help text or version line that cannot be written is a failure, in
// every program alike: exit code 2, not 0.
TEST(ProgramEntry, HelpAndVersionThatCannotBeWrittenFail) {
  for (const auto& [name, path] : kPrograms) {
    for (const char* option : {"--help", "-h", "--version"}) {
      const int status =
          std::system(("'" + path + "' " + option + " </dev/null >/dev/full 2>/dev/null").c_str());
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << name << " " << option;
    }
  }
}

}  // namespace
