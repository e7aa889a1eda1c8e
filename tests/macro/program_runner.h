// Runs the real astarn program on files in a scratch directory.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

struct ProgramRun {
  int code = -1;
  std::string console;
};

class ScratchDir {
 public:
  ScratchDir() {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    dir_ =
        std::filesystem::temp_directory_path() / ("tarn_" + std::to_string(getpid()) + "_" + name);
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    // Messages are their numbers: the message file here has no entry we use.
    Write("ASTARNER.TXT", "999 unused\r\n");
  }
  ~ScratchDir() {
    if (!::testing::Test::HasFailure()) std::filesystem::remove_all(dir_);
  }

  // Writes a file; "\n" line ends become CR LF.
  void Write(const std::string& name, const std::string& text) {
    std::string crlf;
    for (char c : text) {
      if (c == '\n') crlf += '\r';
      crlf += c;
    }
    std::ofstream(dir_ / name, std::ios::binary) << crlf;
  }
  // Reads a file with CR LF turned into "\n"; "<missing>" when absent.
  std::string Read(const std::string& name) const {
    std::ifstream in(dir_ / name, std::ios::binary);
    if (!in) return "<missing>";
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::string text, raw = buffer.str();
    for (size_t i = 0; i < raw.size(); ++i) {
      if (raw[i] == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n') continue;
      text += raw[i];
    }
    return text;
  }
  bool Exists(const std::string& name) const { return std::filesystem::exists(dir_ / name); }

  // Runs astarn with the words of the command line, with a fixed date.
  ProgramRun Run(const std::string& arguments) const {
    const std::string command = "cd '" + dir_.string() +
                                "' && SOURCE_DATE_EPOCH=850556112 TARN= '" ASTARN_PROGRAM "' " +
                                arguments + " > console.txt 2>&1 < /dev/null";
    const int status = std::system(command.c_str());
    ProgramRun run;
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.console = Read("console.txt");
    return run;
  }

  const std::filesystem::path& path() const { return dir_; }

 private:
  std::filesystem::path dir_;
};

// The lines of a text that contain `part`.
inline std::string LinesWith(const std::string& text, const std::string& part) {
  std::istringstream in(text);
  std::string result;
  for (std::string line; std::getline(in, line);) {
    if (line.find(part) != std::string::npos) result += line + "\n";
  }
  return result;
}
