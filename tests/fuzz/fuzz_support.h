// What every fuzz target shares: a private scratch directory that is the
// current directory while an input runs (emptied before it, removed at
// exit; between inputs the fuzzer's own directory is current again), a host
// whose devices and command processor can do no harm, and the splitting of
// one input into the files of a run.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// Parts of one input are separated by this byte (ASCII record separator).
// A broken property ends the run as a crash, so libFuzzer keeps the input.
inline void Require(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "property failed: %s\n", what);
    std::abort();
  }
}

inline constexpr char kPartSeparator = '\x1e';

inline std::string& ScratchPath() {
  static std::string path;
  return path;
}

inline std::filesystem::path& HomePath() {
  static std::filesystem::path path;
  return path;
}

inline void RemoveScratch() {
  if (ScratchPath().empty()) return;
  std::error_code ignored;
  std::filesystem::current_path(HomePath(), ignored);
  std::filesystem::remove_all(ScratchPath(), ignored);
}

// Makes the scratch directory and the host settings. Drive C:, $HOME and
// $TMPDIR are the scratch directory, so a DOS name from the root (and a
// rescue copy) stays inside it; the printer is
// /dev/null, the command processor /bin/true, and standard input is empty,
// so that no input reaches a device, a printer spooler or a shell.
inline void EnterScratch() {
  char pattern[] = "/tmp/tarn-fuzz-XXXXXX";
  if (mkdtemp(pattern) == nullptr) {
    std::perror("mkdtemp");
    std::abort();
  }
  ScratchPath() = pattern;
  HomePath() = std::filesystem::current_path();
  setenv("TARN_DRIVE_C", pattern, 1);
  setenv("TARN_PRINTER", "/dev/null", 1);
  setenv("COMSPEC", "/bin/true", 1);
  setenv("SHELL", "/bin/true", 1);
  setenv("SOURCE_DATE_EPOCH", "850556112", 1);
  setenv("TARN", "", 1);
  setenv("HOME", pattern, 1);  // where a rescue copy could go
  setenv("TMPDIR", pattern, 1);
  if (std::freopen("/dev/null", "r", stdin) == nullptr) std::abort();
  std::atexit(RemoveScratch);
}

// Empties the scratch directory and makes it the current directory for
// the time of one input.
struct ScratchInput {
  ScratchInput() {
    for (const auto& entry : std::filesystem::directory_iterator(ScratchPath())) {
      std::filesystem::remove_all(entry.path());
    }
    std::filesystem::current_path(ScratchPath());
  }
  ~ScratchInput() { std::filesystem::current_path(HomePath()); }
  ScratchInput(const ScratchInput&) = delete;
  ScratchInput& operator=(const ScratchInput&) = delete;
};

inline void PutFile(const std::string& name, std::string_view bytes) {
  std::ofstream(std::filesystem::path(ScratchPath()) / name, std::ios::binary) << bytes;
}

inline std::string GetFile(const std::string& name) {
  std::ifstream in(std::filesystem::path(ScratchPath()) / name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The first `count` parts of the input; missing parts are empty, and the
// last part takes the rest (separators included).
inline std::vector<std::string> SplitParts(const uint8_t* data, size_t size, size_t count) {
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> parts;
  while (parts.size() + 1 < count) {
    size_t at = rest.find(kPartSeparator);
    if (at == std::string_view::npos) break;
    parts.emplace_back(rest.substr(0, at));
    rest.remove_prefix(at + 1);
  }
  parts.emplace_back(rest);
  parts.resize(count);
  return parts;
}

// Host paths are out of bounds for a fuzzer: "\" (DOS directories) and a
// "/" that could begin a path become "_". A "/" before a digit, a number
// prefix, a blank or "(" stays, so that division is still exercised.
inline std::string WithoutPaths(std::string text) {
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\') text[i] = '_';
    if (text[i] != '/') continue;
    char next = i + 1 < text.size() ? text[i + 1] : ' ';
    bool division = (next >= '0' && next <= '9') || next == '$' || next == '%' || next == ' ' ||
                    next == '\t' || next == '(' || next == '-' || next == '+';
    if (!division) text[i] = '_';
  }
  return text;
}

}  // namespace fuzz
