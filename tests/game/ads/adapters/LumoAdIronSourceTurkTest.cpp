/*
 * Checks the IronSource adapter, whose two formats work differently: videos are loaded by the SDK
 * itself and only announced, while interstitials are requested and counted against a limit. Video
 * tests therefore call no load, but initialise and wait for the loaded line. The formats are
 * initialised separately, each with its own settings, and the journal shows which set-up steps
 * reached the SDK.
 */
#include "game/ads/adapters/LumoAdIronSourceTurk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/ads/adapters/AdapterFixture.h"

namespace game::testing {
namespace {

using Outcome = platform::StandInAdScript::ShowOutcome;
using Lines = std::vector<std::string>;

class LumoAdIronSourceTurkTest : public AdapterFixture {
 protected:
  void SetUp() override {
    AdapterFixture::SetUp();
    turk.SetVideoDelegate(&cores);
    turk.SetInterstitialDelegate(&cores);
    // Must be set before InitVideo, as the SDK loads the videos of these placements by itself. v1
    // is the one known here, which makes v9 an unknown id below.
    sdk.Network().script.dashboardPlacements = {"v1"};
  }
  static LumoVideoInitializationSDK Settings(std::string appId, int limit = 1) {
    LumoVideoInitializationSDK settings;
    settings.app_id = std::move(appId);
    settings.max_concurrent_placement_number = limit;
    return settings;
  }
  // Counts whole matching lines, so a step done twice is noticed and one that must not happen can
  // be checked for zero.
  int JournalCount(const std::string& line) {
    return static_cast<int>(std::count(sdk.Network().Journal().Lines().begin(), sdk.Network().Journal().Lines().end(), line));
  }

  platform::IronSourceStandIn sdk;
  LumoAdIronSourceTurk turk{sdk};
};

// Three calls in a row: a video key, interstitial settings without a key, and a second video key.
// The first key alone may reach the SDK, and the shared steps, validation and consent, may run
// just once.
TEST_F(LumoAdIronSourceTurkTest, VideoKeyAloneInitialisesTheVideoSideAndSetsUpOnce) {
  turk.InitVideo(Settings("key"), {"v1"});
  turk.InitInterstitial(LumoVideoInitializationSDK{}, {});
  turk.InitVideo(Settings("other"), {});
  EXPECT_EQ(JournalCount("init demand only key rewarded video"), 1);
  EXPECT_EQ(JournalCount("init demand only other rewarded video"), 0);
  EXPECT_EQ(JournalCount("validate integration"), 1);
  EXPECT_EQ(JournalCount("consent true"), 1);
  // The interstitial events are subscribed all the same.
  EXPECT_TRUE(static_cast<bool>(sdk.DemandOnlyInterstitialEvents().ready));
  // The pause has to be passed on within the call, as no frame runs before the journal is read.
  engine::Application::SetPaused(true);
  EXPECT_EQ(sdk.Network().Journal().Lines().back(), "pause");
  // The paused state is static in Application and not part of this fixture, so the test undoes it.
  engine::Application::SetPaused(false);
}

// A skipped video closes with a reward here too. The closing cases end with a new load, which
// gives the next pass its ad; the failed show reports no load and stands last.
TEST_F(LumoAdIronSourceTurkTest, VideosLoadByThemselvesAndAClosedVideoIsAlwaysRewarded) {
  struct Case {
    Outcome show;
    Lines expected;
  } cases[] = {
      {Outcome::Completed,
       {"videoWillStart ironsource v1", "videoDidImpression ironsource v1", "videoClosedWithReward ironsource v1 true",
        "videoLoaded ironsource v1"}},
      {Outcome::Skipped,
       {"videoWillStart ironsource v1", "videoDidImpression ironsource v1", "videoClosedWithReward ironsource v1 true",
        "videoLoaded ironsource v1"}},
      {Outcome::Clicked,
       {"videoWillStart ironsource v1", "videoDidImpression ironsource v1", "videoDidClick ironsource v1",
        "videoClosedWithReward ironsource v1 true", "videoLoaded ironsource v1"}},
      {Outcome::FailedToShow, {"videoWillStart ironsource v1 show failed"}},
  };
  // Refused even with nothing loaded or initialised, since this network's videos are not loaded on
  // request.
  EXPECT_FALSE(turk.CanExplicitLoadVideo("v1"));
  // The id list is empty, yet v1 gets loaded: the placement comes from the SDK's side and not from
  // these ids.
  turk.InitVideo(Settings("key"), {});
  Frames(sdk.Network().script.loadLatencySeconds + 0.1);
  EXPECT_EQ(Take(), Lines{"videoLoaded ironsource v1"});
  for (const Case& c : cases) {
    // Stops the test if the previous pass left no ad, as the lists below would then fail for the
    // wrong reason.
    ASSERT_TRUE(turk.CanPlayVideo("v1"));
    sdk.Network().script.show = c.show;
    turk.PlayVideo("v1");
    // The availability change to false of the shown instance sends nothing; the SDK loads it again.
    Frames(sdk.Network().script.videoSeconds + sdk.Network().script.loadLatencySeconds + 0.5);
    EXPECT_EQ(Take(), c.expected);
  }
  EXPECT_EQ(cores.offMainThread, 0);
  // An empty and an unknown id are both answered as not playable. The empty one leaves two spaces
  // in its line, because the recorder still joins it in.
  turk.PlayVideo("");
  turk.PlayVideo("v9");
  EXPECT_EQ(Take(), (Lines{"videoWillStart ironsource  not playable", "videoWillStart ironsource v9 not playable"}));
}

// With a limit of two, i1 and i2 fill it from their requests on and keep it filled once ready, so
// i3 has to wait.
TEST_F(LumoAdIronSourceTurkTest, InterstitialLoadsAreCountedUntilTheyFailCloseOrFailToShow) {
  turk.InitInterstitial(Settings("key", 2), {"i1", "i2", "i3"});
  turk.LoadInterstitial("i1");
  EXPECT_FALSE(turk.CanExplicitLoadInterstitial("i1"));
  turk.LoadInterstitial("i2");
  EXPECT_FALSE(turk.CanExplicitLoadInterstitial("i3"));
  Frames(1.2);
  EXPECT_FALSE(turk.CanExplicitLoadInterstitial("i1"));  // ready
  EXPECT_EQ(Take(), (Lines{"InterstitialAdDidRequest ironsource i1", "InterstitialAdDidRequest ironsource i2",
                           "InterstitialAdLoaded ironsource i1", "InterstitialAdLoaded ironsource i2"}));

  // The close of i1 leaves i2 as the only one counted, which makes room for i3.
  turk.ShowInterstitial("i1");
  Frames(sdk.Network().script.videoSeconds + 0.5);
  EXPECT_EQ(Take(), (Lines{"InterstitialAdWillShow ironsource i1", "InterstitialAdDidImpression ironsource i1",
                           "InterstitialAdDidClose ironsource i1"}));
  EXPECT_TRUE(turk.CanExplicitLoadInterstitial("i3"));

  // The failed show must release i2. The two loads after it depend on that: i3 and i1 go from zero
  // to the limit of two, and i2 is then refused.
  sdk.Network().script.show = Outcome::FailedToShow;
  turk.ShowInterstitial("i2");
  Frames(0.2);
  EXPECT_EQ(Take(), Lines{"InterstitialAdWillShow ironsource i2 show failed"});

  sdk.Network().script.fills = false;
  turk.LoadInterstitial("i3");
  turk.LoadInterstitial("i1");
  EXPECT_FALSE(turk.CanExplicitLoadInterstitial("i2"));
  Frames(1.2);
  EXPECT_EQ(Take(), (Lines{"InterstitialAdDidRequest ironsource i3", "InterstitialAdDidRequest ironsource i1",
                           "InterstitialAdFailToLoad ironsource i3 no fill", "InterstitialAdFailToLoad ironsource i1 no fill"}));
  // Both loads have failed, so the count is back at zero.
  EXPECT_TRUE(turk.CanExplicitLoadInterstitial("i3"));
  turk.ShowInterstitial("i3");
  EXPECT_EQ(Take(), Lines{"InterstitialAdWillShow ironsource i3 not playable"});
}

}  // namespace
}  // namespace game::testing
