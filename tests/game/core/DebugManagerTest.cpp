/*
 * Checks that debug switches are saved as JSON in the key-value store, survive a new DebugManager,
 * and read as off when nothing usable is stored. Each test starts with an emptied store and fresh
 * singletons.
 */
#include "game/core/DebugManager.h"

#include <gtest/gtest.h>

#include "engine/storage/DataFolder.h"
#include "engine/storage/KeyValueStore.h"
#include "game/core/SingletonRegistry.h"
#include "tests/engine/storage/TempFolder.h"

namespace {

using game::DebugManager;
using game::DebugName;

class DebugManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::DataFolder::Set(folder.path());
    engine::KeyValueStore::Default().DeleteAll();
    game::SingletonRegistry::ResetAllForTests();
  }
  void TearDown() override {
    engine::KeyValueStore::Default().DeleteAll();
    game::SingletonRegistry::ResetAllForTests();
  }
  // Drops the instance and creates it anew, so the switches it knows can only come from the store.
  // References obtained earlier must not be used afterwards.
  static DebugManager& Reread() {
    game::SingletonRegistry::ResetAllForTests();
    return DebugManager::Instance();
  }
  TempFolder folder;
};

TEST_F(DebugManagerTest, SwitchesAreStoredAsTheirRecordList) {
  DebugManager::Instance().SetIsDebug(true);
  EXPECT_EQ(engine::KeyValueStore::Default().GetString(DebugManager::DEBUG_SAVE_MODEL_KEY),
            R"([{"description":null,"debugName":0,"isDebug":true}])");
  DebugManager::Instance().SetIsDebug(false);
  DebugManager::Instance().SetIsDevServer(true);
  DebugManager& again = Reread();
  EXPECT_EQ(again.debugConfigList.size(), 2u);
  EXPECT_FALSE(again.IsDebug());
  EXPECT_TRUE(again.IsDebugModelEnable(DebugName::DevServer));
}

// Both switches keep their value while debug mode is off; turning it on reveals them without
// setting them again.
TEST_F(DebugManagerTest, DevServerAndLogEventReadAsOffWithoutDebugMode) {
  DebugManager& debug = DebugManager::Instance();
  debug.SetIsDevServer(true);
  debug.SetIsLogEvent(true);
  EXPECT_FALSE(debug.IsDevServer());
  EXPECT_FALSE(debug.IsLogEvent());
  debug.SetIsDebug(true);
  EXPECT_TRUE(debug.IsDevServer());
  EXPECT_TRUE(debug.IsLogEvent());
}

TEST_F(DebugManagerTest, AbsentEmptyOrUnreadableTextMeansNoSwitch) {
  // The last text is valid JSON but an object, where the saved form is a list.
  for (const char* stored : {"", "not json", R"({"debugName":0})"}) {
    engine::KeyValueStore::Default().SetString(DebugManager::DEBUG_SAVE_MODEL_KEY, stored);
    DebugManager& debug = Reread();
    EXPECT_TRUE(debug.debugConfigList.empty()) << stored;
    EXPECT_FALSE(debug.IsDebug());
  }
}

}  // namespace
