/*
 * Checks whole-file reading and atomic writing against real files in a temporary folder, including
 * failed writes. Counting folder entries afterwards shows whether a temporary file was left
 * behind.
 */
#include "engine/storage/Files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "tests/engine/storage/TempFolder.h"

namespace {

// Counts direct entries only, folders included, without descending.
std::size_t EntryCount(const std::filesystem::path& folder) {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) {
    ++count;
  }
  return count;
}

TEST(Files, WriteAtomicReplacesContentAndLeavesNoTemporaryFile) {
  TempFolder folder;
  const auto file = folder / "local_user_data";
  ASSERT_TRUE(engine::Files::WriteAtomic(file, "first, and longer than the second"));
  // The explicit length of 12 (6 + 1 + 5) keeps the zero byte and what follows it; a plain literal
  // would end after 6 characters. Being shorter than the first text, it would also show a leftover
  // tail.
  ASSERT_TRUE(engine::Files::WriteAtomic(file, std::string("second\0bytes", 12)));
  EXPECT_EQ(engine::Files::ReadAll(file), std::string("second\0bytes", 12));
  EXPECT_EQ(EntryCount(folder.path()), 1u);
}

TEST(Files, WriteAtomicCreatesMissingFolders) {
  TempFolder folder;
  const auto file = folder / "a/b/c.txt";
  ASSERT_TRUE(engine::Files::WriteAtomic(file, ""));
  EXPECT_EQ(engine::Files::ReadAll(file), "");
}

TEST(Files, WriteAtomicFailureIsFalseAndKeepsTheOldFile) {
  TempFolder folder;
  std::vector<std::string> errors;
  // The sink refers to the local errors vector, so it is removed before the function ends.
  engine::Log::SetSink([&errors](engine::LogLevel, std::string_view line) { errors.emplace_back(line); });
  std::ofstream(folder / "plain") << "not a folder";
  std::filesystem::create_directories(folder / "taken/inner");
  EXPECT_FALSE(engine::Files::WriteAtomic(folder / "plain/child", "x"));  // parent is a file
  EXPECT_FALSE(engine::Files::WriteAtomic(folder / "taken", "x"));        // a non-empty folder is in the way
  EXPECT_FALSE(engine::Files::WriteAtomic(folder.path() / "", "x"));      // no file name
  engine::Log::SetSink(nullptr);
  EXPECT_EQ(errors.size(), 3u);
  EXPECT_EQ(engine::Files::ReadAll(folder / "plain"), "not a folder");
  EXPECT_TRUE(std::filesystem::is_directory(folder / "taken/inner"));
  // Just plain and taken remain, so the failed writes left nothing beside them.
  EXPECT_EQ(EntryCount(folder.path()), 2u);
  EXPECT_EQ(EntryCount(folder / "taken"), 1u);
}

TEST(Files, ReadAllOfMissingOrNonFileIsNone) {
  TempFolder folder;
  EXPECT_FALSE(engine::Files::ReadAll(folder / "missing"));
  EXPECT_FALSE(engine::Files::ReadAll(folder.path()));
}

}  // namespace
