/*
 * Writes through two journals that share one file name and checks the file, the lines kept in
 * memory and the text form of a map.
 */
#include "platform/StandInJournal.h"

#include <gtest/gtest.h>

#include "engine/storage/Files.h"
#include "tests/platform/TempDataFolder.h"

namespace platform {
namespace {

TEST(StandInJournal, AppendsEachLineToItsFileInTheDataFolder) {
  testing::TempDataFolder folder;
  StandInJournal journal("sdk_log.txt");
  journal.Write("first");
  StandInJournal again("sdk_log.txt");  // a later launch appends
  again.Write("second");
  EXPECT_EQ(journal.File(), folder.Path() / "sdk_log.txt");
  EXPECT_EQ(engine::Files::ReadAll(journal.File()), "first\nsecond\n");
  // The file holds the lines of both journals, but each object lists only what it wrote itself.
  EXPECT_EQ(journal.Lines(), std::vector<std::string>{"first"});
}

TEST(StandInJournal, MapTextListsPairsInKeyOrder) {
  EXPECT_EQ(StandInJournal::MapText({}), "{}");
  EXPECT_EQ(StandInJournal::MapText({{"b", "2"}, {"a", "1"}}), "{a=1, b=2}");
}

}  // namespace
}  // namespace platform
