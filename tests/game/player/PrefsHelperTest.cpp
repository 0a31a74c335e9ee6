/*
 * Writes device preferences through PrefsHelper and reads them back from the file with a second
 * store, which proves that they reached the disk under the expected keys.
 */
#include "game/player/PrefsHelper.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "engine/storage/KeyValueStore.h"

namespace {

TEST(PrefsHelper, DeviceValuesWithTheirDefaultsAndFlushedAtOnce) {
  const auto file = std::filesystem::temp_directory_path() / ("prefs-helper-" + std::to_string(::getpid()) + ".json");
  std::filesystem::remove(file);
  {
    engine::KeyValueStore store(file);
    game::PrefsHelper& prefs = game::PrefsHelper::Instance();
    prefs.SetStore(&store);
    EXPECT_FALSE(prefs.HasEngagedPermanentEvent());
    EXPECT_EQ(prefs.FacebookFriendsCount(), 0);
    EXPECT_FALSE(prefs.HasBindFbAccount());
    EXPECT_TRUE(prefs.IsFirstFreeBoxNotify());
    EXPECT_TRUE(prefs.IsFirstClaimEventNotify());
    prefs.SetHasEngagedPermanentEvent(true);
    prefs.SetFacebookFriendsCount(12);
    prefs.SetHasBindFbAccount(true);
    prefs.SetIsFirstFreeBoxNotify(false);
    prefs.SetIsFirstClaimEventNotify(false);
    // The helper is a singleton and outlives the local store, so the pointer is cleared before the
    // store is destroyed.
    prefs.SetStore(nullptr);
  }
  engine::KeyValueStore reread(file);
  EXPECT_EQ(reread.GetInt("key_has_engaged_permanent_event"), 1);
  EXPECT_EQ(reread.GetInt("key_facebook_friends_count"), 12);
  EXPECT_EQ(reread.GetInt("has_bind_fb_account"), 1);
  // The fallback 1 differs from the expected 0, so a key that was never written would fail the
  // check.
  EXPECT_EQ(reread.GetInt("IsFirstFreeBoxNotify", 1), 0);
  EXPECT_EQ(reread.GetInt("IsFirstClaimEventNotify", 1), 0);
  std::filesystem::remove(file);
}

}  // namespace
