/*
 * Checks how failed and successful requests move an ad unit between Idle, CalmDown and Disable.
 * OnBeginRequest and OnFinishRequest feed the counters, State reads the result, and Config
 * replaces the default limits of a network. A failure starts a back-off of 90 seconds by default;
 * five failures in a row or fifteen in all disable the unit until a success. The number from
 * OnBeginRequest lets a caller tell a current answer from a late one.
 */
#include "game/ads/bookkeeping/LumoAdRequestState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Time.h"
#include "tests/game/ads/bookkeeping/QuarterSecondFrames.h"

namespace game {
namespace {

constexpr LumoVideoAdType Admob = LumoVideoAdType::admob;

class LumoAdRequestStateTest : public testing::QuarterSecondFrames {
 protected:
  // Begin and finish fall in the same frame, so the back-off starts at a known time and the waits
  // below can be exact.
  void Fail(const std::string& id = "unit-a") {
    state.OnBeginRequest(Admob, id);
    state.OnFinishRequest(Admob, id, false);
  }
  void Succeed(const std::string& id = "unit-a") {
    state.OnBeginRequest(Admob, id);
    state.OnFinishRequest(Admob, id, true);
  }

  LumoVideoRequestState state;
};

TEST_F(LumoAdRequestStateTest, CalmDownEndsAfterTheRetryIntervalOfUnscaledTime) {
  // The game's time scale does not stretch the back-off.
  engine::Time::SetTimeScale(0);
  Fail();
  EXPECT_EQ(state.State(Admob, "unit-a"), PlacementIDState::CalmDown);
  Wait(89);
  EXPECT_EQ(state.State(Admob, "unit-a"), PlacementIDState::CalmDown);
  // 89 and 1 make the full 90 seconds: at exactly the interval the unit is Idle again, not a frame
  // later.
  Wait(1);
  EXPECT_EQ(state.State(Admob, "unit-a"), PlacementIDState::Idle);
  // Scaled time has not moved at all, so the 90 seconds can only have been counted in unscaled
  // time.
  EXPECT_EQ(engine::Time::time(), 0.0);
}

TEST_F(LumoAdRequestStateTest, FailureCountsDisableAUnitUntilASuccess) {
  // Failures count even while the unit is calming down, as no time passes between the letters. A
  // success ends the run but not the total: 4 + 4 + 4 + 3 failures never make five in a row, yet
  // they reach 15 and disable the unit. A success after five failures brings it back to Idle.
  struct Case {
    const char* outcomes;  // f: failed load, s: successful load
    PlacementIDState after;
  };
  const std::vector<Case> cases = {
      {"f", PlacementIDState::CalmDown},
      {"ffff", PlacementIDState::CalmDown},
      {"fffff", PlacementIDState::Disable},
      {"ffffsffff", PlacementIDState::CalmDown},
      {"ffffsffffsffffsfff", PlacementIDState::Disable},  // the 15th failure in all
      {"fffffs", PlacementIDState::Idle},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.outcomes);
    // The total outlives a success, so without a fresh state the failures of one case would count
    // in the next.
    state = LumoVideoRequestState();
    for (const char* outcome = c.outcomes; *outcome; ++outcome) {
      *outcome == 'f' ? Fail() : Succeed();
    }
    EXPECT_EQ(state.State(Admob, "unit-a"), c.after);
  }
  // Disable has no time-out.
  state = LumoVideoRequestState();
  for (int failure = 0; failure < 5; ++failure) {
    Fail();
  }
  Wait(3600);
  EXPECT_EQ(state.State(Admob, "unit-a"), PlacementIDState::Disable);
}

TEST_F(LumoAdRequestStateTest, NetworkSettingsReplaceTheDefaultsWhenPositive) {
  struct Case {
    int retryInterval;
    int maxInARow;
    double expectedInterval;
    int expectedMaxInARow;
  };
  // Zero and negative values mean "not set" and give the defaults of 90 seconds and 5 failures.
  // The state is kept between the cases, so the second one also shows that the earlier 30 and 2 do
  // not linger.
  for (const Case& c : {Case{30, 2, 30, 2}, Case{0, 0, 90, 5}, Case{-5, -1, 90, 5}}) {
    SCOPED_TRACE(c.retryInterval);
    LumoVideoInitializationSDKModels sdks;
    sdks.admob.emplace();
    sdks.admob->id_failure_retry_interval = c.retryInterval;
    sdks.admob->id_max_continous_failure_count = c.maxInARow;
    state.Config(sdks);
    EXPECT_EQ(state.getFailedRetryInterval(Admob), c.expectedInterval);
    EXPECT_EQ(state.getMaxContinoursFailTimes(Admob), c.expectedMaxInARow);
    EXPECT_EQ(state.getMaxTotalFailTimes(Admob), 15);
    // A network without settings keeps the defaults.
    EXPECT_EQ(state.getFailedRetryInterval(LumoVideoAdType::vungle), 90);
  }
  // The last Config left the defaults in force: 30 seconds are not enough, 30 + 60 are.
  Fail();
  Wait(30);
  EXPECT_EQ(state.State(Admob, "unit-a"), PlacementIDState::CalmDown);
  Wait(60);
  EXPECT_EQ(state.State(Admob, "unit-a"), PlacementIDState::Idle);
}

TEST_F(LumoAdRequestStateTest, UnitsAreTheirNetworkAndIdTogether) {
  Fail("shared");
  EXPECT_EQ(state.State(Admob, "shared"), PlacementIDState::CalmDown);
  EXPECT_EQ(state.State(LumoVideoAdType::vungle, "shared"), PlacementIDState::Idle);
}

TEST_F(LumoAdRequestStateTest, PendingRequestIsTheLatestOneUnanswered) {
  const auto first = state.OnBeginRequest(Admob, "unit-a");
  EXPECT_TRUE(state.IsRequestPending(Admob, "unit-a", first));
  state.OnFinishRequest(Admob, "unit-a", true);
  EXPECT_FALSE(state.IsRequestPending(Admob, "unit-a", first));
  const auto second = state.OnBeginRequest(Admob, "unit-a");
  // The unit has a request under way, but not this one. Without the number, a late answer to the
  // first request would pass for the answer to the second.
  EXPECT_FALSE(state.IsRequestPending(Admob, "unit-a", first));
  EXPECT_TRUE(state.IsRequestPending(Admob, "unit-a", second));
  // An empty id starts no request: the number is 0 and the unit stays Idle.
  EXPECT_EQ(state.OnBeginRequest(Admob, ""), 0u);
  EXPECT_EQ(state.State(Admob, ""), PlacementIDState::Idle);
}

}  // namespace
}  // namespace game
