#include "game/ads/adapters/LumoAdVungleTurk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/ads/adapters/AdapterFixture.h"

namespace game::testing {
namespace {

using Outcome = platform::StandInAdScript::ShowOutcome;
using Lines = std::vector<std::string>;

class LumoAdVungleTurkTest : public AdapterFixture {
 protected:
  void SetUp() override {
    AdapterFixture::SetUp();
    turk.SetVideoDelegate(&cores);
    turk.SetInterstitialDelegate(&cores);
  }
  static LumoVideoInitializationSDK Settings(int limit) {
    LumoVideoInitializationSDK settings;
    settings.app_id = "app";
    settings.max_concurrent_placement_number = limit;
    return settings;
  }
  // Both formats are named because the SDK does not start with one alone. The wait is for that
  // start, so a Load afterwards goes out instead of being queued.
  void Init(int limit = 3) {
    turk.InitVideo(Settings(limit), {"v1", "v2", "v3"});
    turk.InitInterstitial(Settings(limit), {"i1"});
    Frames(sdk.Network().script.loadLatencySeconds + 0.2);
  }
  void Load(const std::string& id) {
    turk.LoadVideo(id);
    Frames(sdk.Network().script.loadLatencySeconds + 0.2);
  }

  platform::VungleStandIn sdk;
  LumoAdVungleTurk turk{sdk};
};

TEST_F(LumoAdVungleTurkTest, SdkStartsOnceBothFormatsNamedItAndThenRunsTheQueuedLoadsInOrder) {
  turk.InitVideo(Settings(2), {"v1", "v2", "v3"});
  EXPECT_TRUE(turk.CanExplicitLoadVideo("v2"));
  turk.LoadVideo("v2");
  EXPECT_FALSE(turk.CanExplicitLoadVideo("v2"));
  turk.LoadVideo("v1");
  EXPECT_FALSE(turk.CanExplicitLoadVideo("v3"));  // the queue holds as many as the limit
  // Two seconds with one format named: neither the SDK nor the delegate hears anything, however
  // long the queue has waited.
  Frames(2);
  EXPECT_TRUE(sdk.Network().Journal().Lines().empty());
  EXPECT_TRUE(Take().empty());

  turk.InitInterstitial(Settings(1), {"i1"});
  // A further call for a format already named, even with an empty list, must not add a second init
  // to the journal.
  turk.InitInterstitial(Settings(1), {});
  EXPECT_EQ(sdk.Network().Journal().Lines(), (Lines{"consent accepted 1.0", "init app"}));
  Frames(sdk.Network().script.loadLatencySeconds + 0.2);
  // The order is that of the LoadVideo calls, v2 before v1, and not that of the configured list.
  EXPECT_EQ(Take(), (Lines{"videoDidRequest vungle v2", "videoDidRequest vungle v1"}));
  Frames(1.2);
  EXPECT_EQ(Take(), (Lines{"videoLoaded vungle v2", "videoLoaded vungle v1"}));
  EXPECT_EQ(cores.offMainThread, 0);
}

TEST_F(LumoAdVungleTurkTest, QueuedPlacementTheSdkAlreadyHoldsIsReportedLoadedWithoutALoad) {
  turk.InitVideo(Settings(3), {"v1"});
  turk.LoadVideo("v1");
  turk.InitInterstitial(Settings(3), {"i1"});
  sdk.CacheByItself("v1");
  Frames(sdk.Network().script.loadLatencySeconds + 0.2);
  // One report comes from the SDK caching v1 by itself, the other from the queue, which finds v1
  // already held. No videoDidRequest stands between them, as no load was started.
  EXPECT_EQ(Take(), (Lines{"videoLoaded vungle v1", "videoLoaded vungle v1"}));
  EXPECT_EQ(sdk.Network().Journal().Lines(), (Lines{"consent accepted 1.0", "init app"}));
}

TEST_F(LumoAdVungleTurkTest, AdCachedWithoutARequestCountsOnceHoweverOftenItIsReported) {
  Init(2);
  sdk.CacheByItself("v1");
  Frames(0.2);
  for (int repeat = 0; repeat < 3; ++repeat) {
    sdk.RepeatPlayable("v1");
    Frames(0.2);
  }
  // One report for the caching and three for the repeats make four, yet v1 takes a single place.
  // With a limit of 2 that leaves room for v2, and v3 is refused after it; counting every report
  // would have refused v2 already.
  EXPECT_EQ(Take(), Lines(4, "videoLoaded vungle v1"));
  EXPECT_TRUE(turk.CanExplicitLoadVideo("v2"));
  Load("v2");
  EXPECT_FALSE(turk.CanExplicitLoadVideo("v3"));
}

TEST_F(LumoAdVungleTurkTest, FinishEventsGiveTheCloseAndFreeTheUnitForBothFormats) {
  struct Case {
    Outcome show;
    bool interstitial;
    Lines expected;
  } cases[] = {
      {Outcome::Completed, false, {"videoWillStart vungle v1", "videoDidImpression vungle v1", "videoClosedWithReward vungle v1 true"}},
      {Outcome::Skipped, false, {"videoWillStart vungle v1", "videoDidImpression vungle v1", "videoClosedWithReward vungle v1 false"}},
      {Outcome::Clicked, false,
       {"videoWillStart vungle v1", "videoDidImpression vungle v1", "videoClosedWithReward vungle v1 true",
        "videoDidClick vungle v1"}},
      {Outcome::FailedToShow, false, {"videoClosedWithReward vungle v1 false"}},
      {Outcome::Clicked, true,
       {"InterstitialAdWillShow vungle i1", "InterstitialAdDidImpression vungle i1", "InterstitialAdDidClose vungle i1",
        "InterstitialAdDidClick vungle i1"}},
  };
  // With a limit of 1, a place that is not given back would show at once: the unit could not be
  // loaded again at the end of its case.
  Init(1);
  for (const Case& c : cases) {
    const std::string id = c.interstitial ? "i1" : "v1";
    c.interstitial ? turk.LoadInterstitial(id) : turk.LoadVideo(id);
    Frames(1.2);
    Take();
    ASSERT_TRUE(c.interstitial ? turk.CanShowInterstitial(id) : turk.CanPlayVideo(id));
    sdk.Network().script.show = c.show;
    c.interstitial ? turk.ShowInterstitial(id) : turk.PlayVideo(id);
    Frames(sdk.Network().script.videoSeconds + 0.5);
    EXPECT_EQ(Take(), c.expected);
    EXPECT_TRUE(c.interstitial ? turk.CanExplicitLoadInterstitial(id) : turk.CanExplicitLoadVideo(id));
  }
  // The last video case failed to show and nothing has loaded v1 since, so there is no ad left to
  // play.
  turk.PlayVideo("v1");
  EXPECT_EQ(Take(), Lines{"videoWillStart vungle v1 not playable"});
}

TEST_F(LumoAdVungleTurkTest, AdWithoutFinishClosesOnceUnrewardedAndSwitchesVungleOff) {
  Init();
  Load("v1");
  // The interstitial has no wait of its own; the frames that Load runs for v2 serve both.
  turk.LoadInterstitial("i1");
  Load("v2");
  Take();
  sdk.Network().script.dropFinish = true;
  turk.PlayVideo("v1");
  // Game time stands still behind the ad: the check runs only once it has closed.
  Frames(sdk.Network().script.videoSeconds - 0.5);
  EXPECT_EQ(Take(), (Lines{"videoWillStart vungle v1", "videoDidImpression vungle v1"}));
  // The frames now reach half a second past the end of the video, which is enough for the check to
  // miss the finish and close the ad without a reward.
  Frames(1);
  EXPECT_EQ(Take(), Lines{"videoClosedWithReward vungle v1 false"});

  // The finish that comes after all gives no second close.
  sdk.FinishLate("v1", true);
  Frames(0.5);
  EXPECT_TRUE(Take().empty());

  // The limit is 3 and v3 was never loaded, so a full set of places cannot explain the refusal. v2
  // and i1 were loaded before the show and are withheld all the same.
  EXPECT_FALSE(turk.CanExplicitLoadVideo("v3"));
  EXPECT_FALSE(turk.CanPlayVideo("v2"));
  EXPECT_FALSE(turk.CanExplicitLoadInterstitial("i1"));
  EXPECT_FALSE(turk.CanShowInterstitial("i1"));
}

}  // namespace
}  // namespace game::testing
