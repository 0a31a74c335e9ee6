/*
 * Covers two books kept per network and unit id: how many shows a unit has left, and which ads are
 * loaded and waiting. Config names the units with their caps, OnPlay uses up a show, and
 * IsCapReached answers until the reset interval gives the shows back. CacheReady adds an ad, while
 * Take and TakeAny remove one, the latter in order of arrival.
 */
#include "game/ads/bookkeeping/LumoAdsCache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Time.h"
#include "tests/game/ads/bookkeeping/QuarterSecondFrames.h"

namespace game {
namespace {

constexpr LumoVideoAdType Admob = LumoVideoAdType::admob;

class LumoAdsCacheTest : public testing::QuarterSecondFrames {
 protected:
  void Configure(std::vector<LumoVideoPlacementIdModel> global, std::int32_t interval = 0) {
    cache.Config({LumoVideoPlacementModel("global", std::move(global))}, interval);
  }

  LumoVideoAdsCache cache;
};

TEST_F(LumoAdsCacheTest, CapIsReachedAfterItsShowsAndResetsAfterTheInterval) {
  struct Case {
    std::int32_t configuredInterval;
    double expectedInterval;
  };
  // An interval of zero or below falls back to 1800 seconds. With a cap of 2 the first play leaves
  // one show and the second uses it up; one second before the interval ends the cap still holds,
  // at the interval it is gone.
  for (const Case& c : {Case{0, 1800}, Case{-1, 1800}, Case{600, 600}}) {
    SCOPED_TRACE(c.configuredInterval);
    cache = LumoVideoAdsCache();
    Configure({{Admob, "unit-a", 2}}, c.configuredInterval);
    EXPECT_EQ(cache.CapResetInterval(), c.expectedInterval);
    EXPECT_FALSE(cache.IsCapReached(Admob, "unit-a"));
    cache.OnPlay(Admob, "unit-a", "global");
    EXPECT_FALSE(cache.IsCapReached(Admob, "unit-a"));
    cache.OnPlay(Admob, "unit-a", "global");
    EXPECT_TRUE(cache.IsCapReached(Admob, "unit-a"));
    // Unscaled time: a paused game still gets its caps back.
    engine::Time::SetTimeScale(0);
    Wait(c.expectedInterval - 1);
    EXPECT_TRUE(cache.IsCapReached(Admob, "unit-a"));
    Wait(1);
    EXPECT_FALSE(cache.IsCapReached(Admob, "unit-a"));
    engine::Time::SetTimeScale(1);
  }
}

TEST_F(LumoAdsCacheTest, CapsMatchTheWholeIdOfTheSameNetwork) {
  // "unit-a" is the beginning of "unit-a2" and also an id of another network. One play uses up the
  // cap of 1, while a match by prefix or by id alone would mix up the three counts.
  Configure({{Admob, "unit-a", 1}, {Admob, "unit-a2", 3}, {LumoVideoAdType::vungle, "unit-a", 2}});
  cache.OnPlay(Admob, "unit-a", "global");
  EXPECT_TRUE(cache.IsCapReached(Admob, "unit-a"));
  EXPECT_FALSE(cache.IsCapReached(Admob, "unit-a2"));
  EXPECT_FALSE(cache.IsCapReached(LumoVideoAdType::vungle, "unit-a"));
}

TEST_F(LumoAdsCacheTest, UnitsWithoutACapAndCapsOfZero) {
  // A cap of zero or below is reached before the first play, which keeps such a unit from being
  // shown at all.
  Configure({{Admob, "unit-z", 0}, {Admob, "unit-n", -1}});
  EXPECT_TRUE(cache.IsCapReached(Admob, "unit-z"));
  EXPECT_TRUE(cache.IsCapReached(Admob, "unit-n"));
  // Not in the configuration: never capped, and plays count down from 999.
  for (int play = 0; play < 20; ++play) {
    cache.OnPlay(Admob, "unlisted", "global");
  }
  EXPECT_FALSE(cache.IsCapReached(Admob, "unlisted"));
}

TEST_F(LumoAdsCacheTest, CachedAdsKeepTheirFirstEntryAndOrder) {
  Configure({{Admob, "unit-a", 1}, {LumoVideoAdType::vungle, "unit-a", 1}});
  cache.CacheReady(LumoVideoAdType::vungle, "unit-a");
  cache.CacheReady(Admob, "unit-a");
  // The second report of the same ad adds nothing: one Take below empties the entry and the next
  // finds none.
  cache.CacheReady(Admob, "unit-a");
  // An ad without an id is not dropped but kept under a substitute name, after the log line.
  cache.CacheReady(Admob, "");
  EXPECT_TRUE(Logged("【LumoAdLog:VideoStrategy】:about to cache admob video, but the placement id is empty"));
  EXPECT_TRUE(cache.HasCacheAtPlacementId(Admob, "admob_missed_placement"));
  EXPECT_TRUE(cache.HasCacheAtPlacementKey("global"));
  EXPECT_FALSE(cache.HasCacheAtPlacementKey("negative"));

  ASSERT_TRUE(cache.Take(Admob, "unit-a"));
  EXPECT_FALSE(cache.Take(Admob, "unit-a"));
  EXPECT_TRUE(cache.HasCacheAtPlacementKey("global"));  // vungle's unit-a
  // GetAny looks without removing, so TakeAny gives the same ad. It is vungle's, which was cached
  // first.
  EXPECT_EQ(cache.GetAny()->platform, LumoVideoAdType::vungle);
  EXPECT_EQ(cache.TakeAny()->platform, LumoVideoAdType::vungle);
  // The substitute entry is still cached, but its id is in no configured list, so it does not make
  // "global" ready; TakeAny still hands it out.
  EXPECT_FALSE(cache.HasCacheAtPlacementKey("global"));
  EXPECT_EQ(cache.TakeAny()->placementId, "admob_missed_placement");
  EXPECT_FALSE(cache.HasCache());
  EXPECT_FALSE(cache.TakeAny());
}

}  // namespace
}  // namespace game
