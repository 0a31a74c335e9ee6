/*
 * Checks the typed key-value store that keeps its entries in memory and saves them to a JSON file
 * on Flush. The usual pattern is to set values, flush, and open a second store on the same path,
 * which can know the values only from the file. Other tests prepare a damaged, blocked or odd file
 * first and check what the store keeps, logs and leaves on disk. The last test covers the shared
 * default store, whose path comes from DataFolder.
 */
#include "engine/storage/KeyValueStore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "tests/engine/storage/TempFolder.h"

namespace {

// Collects log lines while it is in scope. The sink holds this object's address, so it must not be
// copied or moved, and the destructor removes the sink before lines is destroyed.
struct CapturedErrors {
  CapturedErrors() {
    engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
      // Lower levels are skipped so that ordinary messages do not upset the exact counts in the
      // tests.
      if (level >= engine::LogLevel::Warning) {
        lines.emplace_back(line);
      }
    });
  }
  ~CapturedErrors() { engine::Log::SetSink(nullptr); }
  std::vector<std::string> lines;
};

std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    files.push_back(entry.path());
  }
  // Directory iteration has no defined order; sorting makes indexed access repeatable.
  std::sort(files.begin(), files.end());
  return files;
}

TEST(KeyValueStore, TypedValuesSurviveFlushAndReload) {
  TempFolder folder;
  const auto file = folder / "prefs.json";
  {
    engine::KeyValueStore store(file);
    store.SetInt("key_lifetime_app_launch", -7);
    // Too large for 32 bits, so a narrowed value would not survive the round trip.
    store.SetInt64("init_time", 1767225600123);
    store.SetFloat("volume", 0.1f);
    store.SetDouble("ratio", 1.0);
    store.SetBool("has_bind_fb_account", true);
    store.SetString("unity_local_user_info", R"({"user_id":"é\u0000x"})");
    store.SetString("empty", "");
    ASSERT_TRUE(store.Flush());
  }
  engine::KeyValueStore store(file);
  EXPECT_EQ(store.GetInt("key_lifetime_app_launch"), -7);
  EXPECT_EQ(store.GetInt64("init_time"), 1767225600123);
  EXPECT_EQ(store.GetFloat("volume"), 0.1f);
  EXPECT_EQ(store.GetDouble("ratio"), 1.0);
  EXPECT_TRUE(store.GetBool("has_bind_fb_account"));
  EXPECT_EQ(store.GetString("unity_local_user_info"), R"({"user_id":"é\u0000x"})");
  EXPECT_TRUE(store.Has("empty"));
  // An empty string is a stored value, not a missing one, so the fallback is not used.
  EXPECT_EQ(store.GetString("empty", "fallback"), "");
}

TEST(KeyValueStore, MissingKeysAndOtherKindsGiveTheFallback) {
  TempFolder folder;
  engine::KeyValueStore store(folder / "prefs.json");
  store.SetString("text", "5");
  store.SetInt64("big", std::int64_t{1} << 40);
  store.SetBool("flag", true);
  store.SetInt("whole", 3);
  EXPECT_EQ(store.GetInt("missing", 42), 42);
  // The text "5" is not parsed into a number: a value of another kind counts as missing.
  EXPECT_EQ(store.GetInt("text", -1), -1);
  EXPECT_EQ(store.GetInt("big", -1), -1);  // does not fit in an int
  EXPECT_EQ(store.GetInt64("big"), std::int64_t{1} << 40);
  EXPECT_EQ(store.GetInt("flag", -1), -1);
  // An integer 3 converted to a bool would be true, so false shows that the fallback was used.
  EXPECT_FALSE(store.GetBool("whole", false));
  EXPECT_EQ(store.GetString("whole", "none"), "none");
  EXPECT_EQ(store.GetDouble("whole"), 3.0);  // numbers read integers
  EXPECT_EQ(store.GetInt("missing"), 0);
  EXPECT_EQ(store.GetString("missing"), "");
}

TEST(KeyValueStore, DeleteAndDeleteAllPersist) {
  TempFolder folder;
  const auto file = folder / "prefs.json";
  {
    engine::KeyValueStore store(file);
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    store.SetInt("c", 3);
    store.Delete("b");
    // Deleting an absent key is allowed and does not disturb the others.
    store.Delete("never there");
    EXPECT_FALSE(store.Has("b"));
    ASSERT_TRUE(store.Flush());
  }
  {
    engine::KeyValueStore store(file);
    EXPECT_TRUE(store.Has("a"));
    EXPECT_FALSE(store.Has("b"));
    store.DeleteAll();
    ASSERT_TRUE(store.Flush());
  }
  EXPECT_FALSE(engine::KeyValueStore(file).Has("a"));
}

TEST(KeyValueStore, FlushWritesOnlyWhenChanged) {
  TempFolder folder;
  const auto file = folder / "prefs.json";
  engine::KeyValueStore store(file);
  EXPECT_TRUE(store.Flush());
  EXPECT_FALSE(std::filesystem::exists(file));  // nothing to write yet
  store.SetInt("a", 1);
  ASSERT_TRUE(store.Flush());
  // Removed behind the store's back, so that the file reappears only if a later flush really
  // writes.
  std::filesystem::remove(file);
  store.SetInt("a", 1);  // same value: no change
  EXPECT_TRUE(store.Flush());
  EXPECT_FALSE(std::filesystem::exists(file));
  // A new value marks the store as changed, although it is set through another integer type.
  store.SetInt64("a", 2);
  EXPECT_TRUE(store.Flush());
  EXPECT_TRUE(std::filesystem::exists(file));
}

TEST(KeyValueStore, FailedFlushKeepsChangesPending) {
  TempFolder folder;
  CapturedErrors errors;
  engine::KeyValueStore store(folder / "prefs.json");
  // Made after the store was opened, so loading met no obstacle and only the write fails.
  std::filesystem::create_directories(folder / "prefs.json/blocker");  // a folder where the file should go
  store.SetInt("a", 1);
  EXPECT_FALSE(store.Flush());
  std::filesystem::remove_all(folder / "prefs.json");
  // No value is set again in between: the failed flush must have kept the change pending for this
  // one to write it.
  EXPECT_TRUE(store.Flush());
  EXPECT_EQ(engine::KeyValueStore(folder / "prefs.json").GetInt("a"), 1);
}

TEST(KeyValueStore, NonFiniteNumbersAreRefused) {
  TempFolder folder;
  CapturedErrors errors;
  engine::KeyValueStore store(folder / "prefs.json");
  store.SetDouble("x", 2.0);
  store.SetDouble("x", std::numeric_limits<double>::quiet_NaN());
  store.SetFloat("x", std::numeric_limits<float>::infinity());
  // Both refused calls leave the earlier 2.0 in place, and each logs one line.
  EXPECT_EQ(store.GetDouble("x"), 2.0);
  EXPECT_EQ(errors.lines.size(), 2u);
}

// Damaged files of every sort: the store starts empty, says so, and keeps the old bytes aside.
TEST(KeyValueStore, CorruptFileLoadsEmptyAndIsKeptAside) {
  // Some of these do not parse, while others are valid JSON whose top level is not an object; both
  // sorts count as damaged.
  const std::string damaged[] = {"", "{\"a\":1", "[1,2]", "\"text\"", "\xff\xfe{", "null"};
  for (const auto& text : damaged) {
    TempFolder folder;
    const auto file = folder / "prefs.json";
    // Binary mode keeps the bytes exact for the comparison with the file set aside.
    std::ofstream(file, std::ios::binary) << text;
    CapturedErrors errors;
    engine::KeyValueStore store(file);
    EXPECT_FALSE(store.Has("a")) << text;
    ASSERT_EQ(errors.lines.size(), 1u) << text;
    EXPECT_NE(errors.lines[0].find("prefs.json"), std::string::npos);
    auto files = FilesIn(folder.path());
    ASSERT_EQ(files.size(), 1u) << text;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The rest of the name is left open.
    EXPECT_EQ(files[0].filename().string().rfind("prefs.json.corrupt-", 0), 0u) << files[0];
    EXPECT_EQ(engine::Files::ReadAll(files[0]), text);

    store.SetInt("a", 1);
    ASSERT_TRUE(store.Flush());
    // The flush creates a new prefs.json beside the file set aside, which the next check shows to
    // be unchanged.
    EXPECT_EQ(FilesIn(folder.path()).size(), 2u);
    EXPECT_EQ(engine::Files::ReadAll(files[0]), text);
  }
}

TEST(KeyValueStore, UnreadableFileIsNeverOverwritten) {
  TempFolder folder;
  // Here the folder exists before the store opens, so loading itself fails. The store must then
  // refuse to write, since it does not know what it would replace.
  std::filesystem::create_directories(folder / "prefs.json/inside");
  CapturedErrors errors;
  engine::KeyValueStore store(folder / "prefs.json");
  store.SetInt("a", 1);
  EXPECT_FALSE(store.Flush());
  EXPECT_TRUE(std::filesystem::is_directory(folder / "prefs.json/inside"));
  EXPECT_FALSE(errors.lines.empty());
}

TEST(KeyValueStore, OddEntriesAreDroppedAndTheRestKept) {
  TempFolder folder;
  const auto file = folder / "prefs.json";
  // The value of huge is 2^64 - 1, above the signed 64-bit maximum of 2^63 - 1. With the list, the
  // object and the null that makes four dropped entries, each logged once.
  std::ofstream(file) << R"({"ok":5,"list":[1],"obj":{},"nothing":null,"huge":18446744073709551615,"s":"t"})";
  CapturedErrors errors;
  engine::KeyValueStore store(file);
  EXPECT_EQ(store.GetInt("ok"), 5);
  EXPECT_EQ(store.GetString("s"), "t");
  for (const char* key : {"list", "obj", "nothing", "huge"}) {
    EXPECT_FALSE(store.Has(key)) << key;
  }
  EXPECT_EQ(errors.lines.size(), 4u);
}

}  // namespace

namespace {

TEST(KeyValueStore, DefaultStoreLivesInTheDataFolder) {
  TempFolder folder;
  // Set before the default store is asked for, so that its file lies in the temporary folder.
  engine::DataFolder::Set(folder / "data");
  auto& store = engine::KeyValueStore::Default();
  EXPECT_EQ(store.file(), folder / "data/prefs.json");
  // Repeated calls return the same instance, so its users share one set of values.
  EXPECT_EQ(&store, &engine::KeyValueStore::Default());
  store.SetBool("IsFirstFreeBoxNotify", false);
  EXPECT_TRUE(store.Flush());  // creates the folder on demand
  EXPECT_TRUE(std::filesystem::exists(folder / "data/prefs.json"));
  engine::DataFolder::Set({});
}

}  // namespace
