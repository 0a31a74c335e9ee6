#include "game/ads/adapters/LumoAdUnityTurk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/ads/adapters/AdapterFixture.h"

namespace game::testing {
namespace {

using Outcome = platform::StandInAdScript::ShowOutcome;
using Lines = std::vector<std::string>;

class LumoAdUnityTurkTest : public AdapterFixture {
 protected:
  void SetUp() override {
    AdapterFixture::SetUp();
    turk.SetVideoDelegate(&cores);
    // "unconfigured" stands on the dashboard but is not passed to InitVideo, so a report about it
    // would break the exact lists below.
    sdk.Network().script.dashboardPlacements = {"rewardedVideo", "unconfigured"};
  }
  void Init(std::string gameId = "game") {
    LumoVideoInitializationSDK settings;
    settings.app_id = std::move(gameId);
    turk.InitVideo(settings, {"rewardedVideo"});
  }

  platform::UnityAdsStandIn sdk;
  LumoAdUnityTurk turk{sdk};
};

TEST_F(LumoAdUnityTurkTest, InitialisesOnceWithConsentAndTestModeOff) {
  // Settings without an app_id must leave the journal empty and must not use up the one
  // initialisation: the Init that follows still gets through, and "other" then leaves no line.
  turk.InitVideo(LumoVideoInitializationSDK{}, {"rewardedVideo"});
  EXPECT_TRUE(sdk.Network().Journal().Lines().empty());
  Init();
  Init("other");
  EXPECT_EQ(sdk.Network().Journal().Lines(), (Lines{"metadata gdpr.consent=true", "initialize game"}));
}

TEST_F(LumoAdUnityTurkTest, UnsupportedPlatformNeverBecomesReady) {
  sdk.supported = false;
  Init();
  Frames(2);
  EXPECT_TRUE(sdk.Network().Journal().Lines().empty());
  EXPECT_FALSE(turk.CanPlayVideo("rewardedVideo"));
}

TEST_F(LumoAdUnityTurkTest, ConfiguredPlacementsReportReadyOrNoFillWithoutARequest) {
  struct Case {
    bool fills;
    Lines expected;
  } cases[] = {
      {true, {"videoLoaded unity rewardedVideo"}},
      {false, {"videoDidLoadFailed unity rewardedVideo NoFill"}},
  };
  for (const Case& c : cases) {
    platform::UnityAdsStandIn network;
    network.Network().script.dashboardPlacements = sdk.Network().script.dashboardPlacements;
    network.Network().script.fills = c.fills;
    LumoAdUnityTurk unity{network};
    unity.SetVideoDelegate(&cores);
    LumoVideoInitializationSDK settings;
    settings.app_id = "game";
    unity.InitVideo(settings, {"rewardedVideo"});
    Frames(1.2);
    EXPECT_EQ(Take(), c.expected);
  }
  EXPECT_EQ(cores.offMainThread, 0);
}

TEST_F(LumoAdUnityTurkTest, ShowResultsBecomeTheirCoreReports) {
  struct Case {
    Outcome show;
    Lines expected;
  } cases[] = {
      // The SDK loads the placement again after a shown ad.
      {Outcome::Completed,
       {"videoWillStart unity rewardedVideo", "videoDidImpression unity rewardedVideo",
        "videoClosedWithReward unity rewardedVideo true", "videoLoaded unity rewardedVideo"}},
      {Outcome::Skipped,
       {"videoWillStart unity rewardedVideo", "videoDidImpression unity rewardedVideo",
        "videoClosedWithReward unity rewardedVideo false", "videoLoaded unity rewardedVideo"}},
      {Outcome::FailedToShow, {"videoWillStart unity rewardedVideo show fail"}},
  };
  Init();
  Frames(sdk.Network().script.loadLatencySeconds + 0.2);
  Take();
  // FailedToShow stands last: its list has no videoLoaded, while each round needs a playable
  // placement at its start.
  for (const Case& c : cases) {
    ASSERT_TRUE(turk.CanPlayVideo("rewardedVideo"));
    sdk.Network().script.show = c.show;
    turk.PlayVideo("rewardedVideo");
    // The wait covers the video and the reload after it, so videoLoaded lands in this case's list
    // and not in the next one's.
    Frames(sdk.Network().script.videoSeconds + sdk.Network().script.loadLatencySeconds + 0.2);
    EXPECT_EQ(Take(), c.expected);
  }
  turk.PlayVideo("missing");
  EXPECT_EQ(Take(), Lines{"videoWillStart unity missing not playable"});
}

TEST_F(LumoAdUnityTurkTest, PlacementWithoutAShowAdContentIsNotPlayed) {
  sdk.promotionPlacements = {"rewardedVideo"};
  Init();
  Frames(1.2);
  Take();
  // No frame runs between PlayVideo and Take: the refusal comes within the call, although the
  // placement has had time to load.
  turk.PlayVideo("rewardedVideo");
  EXPECT_EQ(Take(), Lines{"videoWillStart unity rewardedVideo no show-ad content for placement rewardedVideo"});
}

}  // namespace
}  // namespace game::testing
