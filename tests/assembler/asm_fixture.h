// Runs whole assemblies in a scratch directory that is the current directory
// while a test runs. Each run gets a fresh Assembler and a scripted console.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "assembler/driver/driver.h"
#include "assembler/state/assembler.h"
#include "common/console.h"
#include "tests/support/scratch_dir.h"

// Source lines shown in test names and failure messages.
inline std::string Joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += (s.empty() ? "" : " | ") + l.substr(0, 60);
  return s;
}

// 1996-12-14 09:35:12 UTC: the date of the worked object-module example.
inline constexpr char kFixedEpoch[] = "850556112";

struct AsmRun {
  int code = -1;
  std::string console;
};

// A line error as shown on the console: the source line, then the marker
// line with "^" under the place and the message text.
struct ShownError {
  std::string line;    // the source line, without line end
  std::string marker;  // the marker line, without line end
  int number = 0;      // the message text mapped back to its number
};

// The load data of a MUFOM module as address -> byte, with each LD
// checksum verified independently.
inline std::map<uint32_t, uint8_t> LoadImage(const std::string& muf, std::string* problem) {
  std::map<uint32_t, uint8_t> image;
  std::istringstream in(muf);
  uint32_t address = 0;
  std::string asp;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line.back() != '\r') {
      *problem = "line without CR LF: " + line;
      return image;
    }
    line.pop_back();
    if (line.rfind("ASP1,", 0) == 0) {
      address = static_cast<uint32_t>(std::stoul(line.substr(5, 8), nullptr, 16));
      asp = line;
    } else if (line.rfind("LD", 0) == 0) {
      size_t cs = line.find(".CS");
      unsigned sum = 0;
      for (char c : asp + line.substr(0, cs + 3)) sum += static_cast<unsigned char>(c);
      unsigned given = static_cast<unsigned>(std::stoul(line.substr(cs + 3, 2), nullptr, 16));
      if (sum % 128 != given) *problem = "bad checksum: " + line;
      for (size_t i = 2; i < cs; i += 2) {
        image[address++] = static_cast<uint8_t>(std::stoul(line.substr(i, 2), nullptr, 16));
      }
      asp.clear();
    }
  }
  return image;
}

// The bytes of an image in address order as hex digits, "" when empty. A
// byte that does not follow the one before (or a first byte not at 0) is
// preceded by "@" and its address in hex and a blank: "01@8 0809".
inline std::string ImageBytes(const std::map<uint32_t, uint8_t>& image) {
  static const char* hex = "0123456789ABCDEF";
  std::string s;
  uint32_t expected = 0;
  for (const auto& [address, byte] : image) {
    if (address != expected) {
      std::ostringstream at;
      at << "@" << std::uppercase << std::hex << address << " ";
      s += at.str();
    }
    s += hex[byte >> 4];
    s += hex[byte & 15];
    expected = address + 1;
  }
  return s;
}

class AsmTest : public ScratchDirTest {
 protected:
  void SetUp() override {
    ScratchDirTest::SetUp();
    setenv("SOURCE_DATE_EPOCH", kFixedEpoch, 1);
    setenv("TARN", "", 1);
  }

  // Runs the assembler with the words of a command line (split at blanks).
  AsmRun Run(const std::string& commandLine, const std::string& keys = "") {
    std::vector<std::string> args;
    std::istringstream words(commandLine);
    for (std::string w; words >> w;) args.push_back(w);
    return RunArgs(args, keys);
  }

  AsmRun RunArgs(const std::vector<std::string>& args, const std::string& keys = "") {
    Console console = ScriptedConsole(keys);
    Assembler as;
    as.console = &console;
    AsmRun run;
    run.code = RunAssembler(as, args);
    run.console = console.output;
    return run;
  }

  // Source lines joined with CR LF, each line ended.
  static std::string Lines(const std::vector<std::string>& lines, const char* end = "\r\n") {
    std::string text;
    for (const std::string& l : lines) text += l + end;
    return text;
  }

  // Writes T.ASM and assembles it with the options (default: no annotated
  // copy, object module on).
  AsmRun Assemble(const std::vector<std::string>& lines, const std::string& options = "/R") {
    Put("t.asm", Lines(lines));
    return Run("T" + options);
  }

  // Assembles the lines and checks the errors shown, the exit code and,
  // without errors, the load data of the object module (see ImageBytes).
  void CheckCode(const std::vector<std::string>& lines, const std::string& bytes,
                 const std::vector<int>& errors) {
    SCOPED_TRACE(Lines(lines));
    AsmRun run = Assemble(lines);
    EXPECT_EQ(ErrorNumbers(run), errors) << run.console;
    EXPECT_EQ(run.code, errors.empty() ? 0 : 1) << run.console;
    if (errors.empty()) {
      std::string problem;
      EXPECT_EQ(ImageBytes(LoadImage(Get("t.muf"), &problem)), bytes);
      EXPECT_EQ(problem, "");
    } else {
      EXPECT_FALSE(Exists("t.muf"));
    }
  }

  // The error messages of the shipped message file, text to number.
  static const std::map<std::string, int>& MessageNumbers() {
    static const std::map<std::string, int> numbers = [] {
      std::map<std::string, int> m;
      std::ifstream in(TARN_MESSAGE_FILE);
      for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() > 4) m.emplace(line.substr(4), std::stoi(line.substr(0, 3)));
      }
      return m;
    }();
    return numbers;
  }

  // The line errors shown on the console, in order.
  static std::vector<ShownError> ShownErrors(const std::string& console) {
    std::vector<std::string> lines;
    std::istringstream in(console);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    std::vector<ShownError> errors;
    for (size_t i = 1; i < lines.size(); ++i) {
      const std::string& m = lines[i];
      size_t caret = m.find_first_not_of(" \t");
      if (caret == std::string::npos || m[caret] != '^' || m.compare(caret, 2, "^ ") != 0) {
        continue;
      }
      ShownError e{lines[i - 1], m, 0};
      auto it = MessageNumbers().find(m.substr(caret + 2));
      e.number = it == MessageNumbers().end() ? -1 : it->second;
      errors.push_back(e);
    }
    return errors;
  }

  // The numbers of the shown errors, in order.
  static std::vector<int> ErrorNumbers(const AsmRun& run) {
    std::vector<int> numbers;
    for (const ShownError& e : ShownErrors(run.console)) numbers.push_back(e.number);
    return numbers;
  }
};
