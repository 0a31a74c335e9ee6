// Each game test process keeps what it stores (the preferences with the debug switches, the
// save) in a data folder of its own: tests run side by side never read what another one stored.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/storage/DataFolder.h"

namespace {

class ProcessDataFolder : public ::testing::Environment {
 public:
  void SetUp() override {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
    engine::DataFolder::Set(path_);
  }
  void TearDown() override {
    engine::DataFolder::Set({});
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

 private:
  const std::filesystem::path path_ =
      std::filesystem::temp_directory_path() / ("tycoon_game_tests_" + std::to_string(::getpid()));
};

[[maybe_unused]] const ::testing::Environment* const registered =
    ::testing::AddGlobalTestEnvironment(new ProcessDataFolder);

}  // namespace
