/*
 * Checks where the data folder lies by default, how a set path overrides it, and when it is
 * created on disk. The setting and the environment are shared by the whole process, so the tests
 * put both back.
 */
#include "engine/storage/DataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "tests/engine/storage/TempFolder.h"

namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) {
      old_ = old;
    }
    // A null value stands for an unset variable, which differs from an empty one.
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  // Only the pointer is kept, so the name must outlive this object; string literals do.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(DataFolder, DefaultFollowsXdgDataHomeElseHome) {
  engine::DataFolder::Set({});
  {
    ScopedEnv xdg("XDG_DATA_HOME", "/xdg/data");
    EXPECT_EQ(engine::DataFolder::Path(), "/xdg/data/tycoon");
  }
  ScopedEnv home("HOME", "/home/player");
  // Unset, empty and relative values must each fall back to HOME. The cast gives the list one
  // element type.
  for (const char* xdgValue : {static_cast<const char*>(nullptr), "", "relative/data"}) {
    ScopedEnv xdg("XDG_DATA_HOME", xdgValue);
    EXPECT_EQ(engine::DataFolder::Path(), "/home/player/.local/share/tycoon");
  }
}

TEST(DataFolder, SettingOverridesDefaultAndEnsureCreatesIt) {
  TempFolder temp;
  engine::DataFolder::Set(temp / "data dir");
  EXPECT_EQ(engine::DataFolder::File("local_user_data"), temp / "data dir/local_user_data");
  EXPECT_FALSE(std::filesystem::exists(temp / "data dir"));
  EXPECT_TRUE(engine::DataFolder::Ensure());
  EXPECT_TRUE(std::filesystem::is_directory(temp / "data dir"));

  // A plain file occupies the path, so no folder can be created there.
  std::ofstream(temp / "file") << "x";
  engine::DataFolder::Set(temp / "file");
  EXPECT_FALSE(engine::DataFolder::Ensure());
  engine::DataFolder::Set({});
}

}  // namespace
