// A scratch directory and environment for tests of the host layer: the
// directory is drive D:, the current directory is restored, and every
// variable a test sets is put back afterwards.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

class HostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/tarn-common-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    oldCwd_ = std::filesystem::current_path();
    SetEnv("TARN_DRIVE_D", dir_);
  }

  void TearDown() override {
    std::filesystem::current_path(oldCwd_);
    for (const auto& [name, value] : savedEnv_) {
      if (value) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
    std::filesystem::remove_all(dir_);
  }

  void SetEnv(const std::string& name, const std::string& value) {
    Remember(name);
    setenv(name.c_str(), value.c_str(), 1);
  }

  void UnsetEnv(const std::string& name) {
    Remember(name);
    unsetenv(name.c_str());
  }

  // Writes a file below the scratch directory, making its directories.
  std::string Put(const std::string& relative, const std::string& content) {
    std::filesystem::path path = std::filesystem::path(dir_) / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
    return path.string();
  }

  std::string Get(const std::string& relative) {
    std::ifstream in(std::filesystem::path(dir_) / relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // The names in a directory of the scratch tree, sorted.
  std::vector<std::string> Listing(const std::string& relative = "") {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir_ + "/" + relative)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  std::string dir_;

 private:
  void Remember(const std::string& name) {
    if (savedEnv_.count(name)) return;
    const char* value = std::getenv(name.c_str());
    savedEnv_[name] = value ? std::optional<std::string>(value) : std::nullopt;
  }

  std::filesystem::path oldCwd_;
  std::map<std::string, std::optional<std::string>> savedEnv_;
};
