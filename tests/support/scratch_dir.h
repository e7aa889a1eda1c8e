// A scratch directory that is the current directory while a test runs.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// Gives each test its own new directory under /tmp and makes it the current one. The current
// directory belongs to the whole process, so tests using this fixture must not run in parallel
// threads. A derived fixture with its own SetUp or TearDown has to call these as well.
class ScratchDirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/tarn-test-XXXXXX";
    // mkdtemp fills in the X's in place, so the pattern is a writable array and dir_ is copied
    // only afterwards.
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    oldCwd_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
  }

  void TearDown() override {
    // Step out first, so that the process is not left in a deleted directory.
    std::filesystem::current_path(oldCwd_);
    std::filesystem::remove_all(dir_);
  }

  void Put(const std::string& name, const std::string& content) {
    // The temporary stream closes at the end of the statement, so the content can be read once Put
    // returns.
    std::ofstream(std::filesystem::path(dir_) / name, std::ios::binary) << content;
  }

  std::string Get(const std::string& name) {
    // A file that cannot be opened reads as "", like an empty one; Exists tells a missing file
    // apart.
    std::ifstream in(std::filesystem::path(dir_) / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  bool Exists(const std::string& name) {
    return std::filesystem::exists(std::filesystem::path(dir_) / name);
  }

  // The names in the scratch directory, sorted.
  std::vector<std::string> Files() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
      names.push_back(entry.path().filename().string());
    }
    // directory_iterator promises no order.
    std::sort(names.begin(), names.end());
    return names;
  }

  std::string dir_;
  std::filesystem::path oldCwd_;
};
