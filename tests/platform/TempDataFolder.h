/*
 * Gives a test its own data folder for as long as the object lives, then resets the setting and
 * deletes the files.
 */
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/storage/DataFolder.h"

namespace platform::testing {

// Points the data folder at a fresh temporary folder for one test.
class TempDataFolder {
 public:
  // The process id keeps parallel test runs apart, and the counter separates folders within one
  // process.
  TempDataFolder()
      : path_(std::filesystem::temp_directory_path() /
              ("platform_test_" + std::to_string(::getpid()) + "_" + std::to_string(++Counter()))) {
    // Process ids are reused, so a folder of the same name may remain from an earlier run.
    std::filesystem::remove_all(path_);
    engine::DataFolder::Set(path_);
  }
  ~TempDataFolder() {
    engine::DataFolder::Set({});
    std::filesystem::remove_all(path_);
  }
  const std::filesystem::path& Path() const { return path_; }

 private:
  static int& Counter() {
    static int counter = 0;
    return counter;
  }
  std::filesystem::path path_;
};

}  // namespace platform::testing
