#include "game/ads/adapters/LumoAdAdmobTurk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/ads/adapters/AdapterFixture.h"

namespace game::testing {
namespace {

using Outcome = platform::StandInAdScript::ShowOutcome;
using Lines = std::vector<std::string>;

class LumoAdAdmobTurkTest : public AdapterFixture {
 protected:
  void SetUp() override {
    AdapterFixture::SetUp();
    turk.SetVideoDelegate(&cores);
    turk.SetInterstitialDelegate(&cores);
  }
  // The limit goes to both formats. Three interstitial units are one more than the limit of two
  // used below, which leaves one to be refused.
  void Init(int limit = 1) {
    LumoVideoInitializationSDK settings;
    settings.app_id = "app";
    settings.max_concurrent_placement_number = limit;
    turk.InitVideo(settings, {"u1", "u2"});
    turk.InitInterstitial(settings, {"i1", "i2", "i3"});
  }
  // Returns only after the answer can have arrived: the extra 0.1 is one frame at ten per second,
  // in which the dispatcher can hand over a report queued from another thread.
  void LoadVideo(const std::string& id) {
    turk.LoadVideo(id);
    Frames(sdk.Network().script.loadLatencySeconds + 0.1);
  }

  // Declared before the adapter that is built from it, since members are constructed in this order
  // and destroyed in reverse.
  platform::AdmobStandIn sdk;
  LumoAdAdmobTurk turk{sdk, false, ""};
};

// The first two cases differ only in the thread the SDK answers on and expect the same lines. The
// third swaps the fill for a failure.
TEST_F(LumoAdAdmobTurkTest, VideoLoadAnswersReachTheCoreOnTheMainThread) {
  struct Case {
    bool fills;
    platform::StandInAdScript::CallbackThread thread;
    Lines expected;
  } cases[] = {
      {true, platform::StandInAdScript::CallbackThread::Network, {"videoDidRequest admob u1", "videoLoaded admob u1"}},
      {true, platform::StandInAdScript::CallbackThread::Main, {"videoDidRequest admob u1", "videoLoaded admob u1"}},
      {false, platform::StandInAdScript::CallbackThread::Network,
       {"videoDidRequest admob u1", "videoDidLoadFailed admob u1 no fill"}},
  };
  Init();
  for (const Case& c : cases) {
    sdk.Network().script.fills = c.fills;
    sdk.Network().script.thread = c.thread;
    LoadVideo("u1");
    EXPECT_EQ(Take(), c.expected);
    EXPECT_EQ(turk.CanPlayVideo("u1"), c.fills);
    // Only a filled load leaves an ad behind. It is played to its close so that its unit is given
    // up before u2 is asked about and the next case loads u1.
    if (c.fills) {
      turk.PlayVideo("u1");
      Frames(sdk.Network().script.videoSeconds + 0.5);
      Take();
    }
    // The unit is free again after a failure or a close.
    EXPECT_TRUE(turk.CanExplicitLoadVideo("u2"));
  }
  // Checked once after the loop, because Take clears the lines but not this counter, which adds up
  // over the cases.
  EXPECT_EQ(cores.offMainThread, 0);
}

// With a limit of three, u1 still blocks u2, both while it loads and once it is loaded. The empty
// id is tried first, when no unit is busy, so its refusal comes from the id alone.
TEST_F(LumoAdAdmobTurkTest, OneVideoUnitAtATimeWhateverTheLimit) {
  Init(3);
  EXPECT_FALSE(turk.CanExplicitLoadVideo(""));
  turk.LoadVideo("u1");
  EXPECT_FALSE(turk.CanExplicitLoadVideo("u2"));
  Frames(2);
  EXPECT_TRUE(turk.CanPlayVideo("u1"));
  EXPECT_FALSE(turk.CanExplicitLoadVideo("u2"));
}

// Skipped is listed twice on purpose: the last case follows a rewarded Clicked, so a reward flag
// left over from that play would turn its expected "false" into "true".
TEST_F(LumoAdAdmobTurkTest, ShowOutcomesGiveTheirCloseAndTheRewardFlagIsClearedAtEachPlay) {
  struct Case {
    Outcome show;
    Lines expected;
  } cases[] = {
      {Outcome::Completed,
       {"videoWillStart admob u1", "videoDidImpression admob u1", "videoClosedWithReward admob u1 true"}},
      {Outcome::Skipped,
       {"videoWillStart admob u1", "videoDidImpression admob u1", "videoClosedWithReward admob u1 false"}},
      {Outcome::Clicked,
       {"videoWillStart admob u1", "videoDidImpression admob u1", "videoDidClick admob u1",
        "videoClosedWithReward admob u1 true"}},
      {Outcome::Skipped,
       {"videoWillStart admob u1", "videoDidImpression admob u1", "videoClosedWithReward admob u1 false"}},
  };
  Init();
  for (const Case& c : cases) {
    LoadVideo("u1");
    Take();
    sdk.Network().script.show = c.show;
    turk.PlayVideo("u1");
    Frames(sdk.Network().script.videoSeconds + 0.5);
    EXPECT_EQ(Take(), c.expected);
  }
  // The last ad was used up by its show, and the refusal is reported within the call itself, as no
  // frame runs before Take.
  turk.PlayVideo("u1");
  EXPECT_EQ(Take(), Lines{"videoWillStart admob u1 not playable"});
}

// Looks at both sides of the timeout: one second before it there is no report and the unit is
// still held, and 1.5 seconds later, half a second past it, the show fails and the unit is free.
TEST_F(LumoAdAdmobTurkTest, ShowThatNeverOpensFreesTheUnitAndFailsTheShow) {
  Init();
  LoadVideo("u1");
  Take();
  sdk.Network().script.dropOpen = true;
  turk.PlayVideo("u1");
  Frames(LumoAdAdmobTurk::VideoOpenTimeoutSeconds - 1);
  EXPECT_TRUE(Take().empty());
  EXPECT_FALSE(turk.CanExplicitLoadVideo("u2"));
  Frames(1.5);
  EXPECT_EQ(Take(), Lines{"videoWillStart admob u1 show did not open"});
  EXPECT_TRUE(turk.CanExplicitLoadVideo("u2"));

  // A show that opens is not failed later.
  sdk.Network().script.dropOpen = false;
  LoadVideo("u2");
  Take();
  turk.PlayVideo("u2");
  // Runs a second past the timeout, so a timer still active after the ad opened would add a "show
  // did not open" line to the list.
  Frames(LumoAdAdmobTurk::VideoOpenTimeoutSeconds + 1);
  EXPECT_EQ(Take(), (Lines{"videoWillStart admob u2", "videoDidImpression admob u2",
                           "videoClosedWithReward admob u2 true"}));
}

// Units count from the load request on. With a limit of two, i1 loading leaves room for i2 but not
// for i1 again, and once both are loaded i3 is still refused.
TEST_F(LumoAdAdmobTurkTest, InterstitialLimitCountsLoadedUnitsUntilTheyFailOrClose) {
  Init(2);
  turk.LoadInterstitial("i1");
  EXPECT_FALSE(turk.CanExplicitLoadInterstitial("i1"));
  EXPECT_TRUE(turk.CanExplicitLoadInterstitial("i2"));
  turk.LoadInterstitial("i2");
  Frames(2);
  EXPECT_FALSE(turk.CanExplicitLoadInterstitial("i3"));
  EXPECT_EQ(Take(), (Lines{"InterstitialAdDidRequest admob i1", "InterstitialAdDidRequest admob i2",
                           "InterstitialAdLoaded admob i1", "InterstitialAdLoaded admob i2"}));

  // The close of i1 brings the count from two down to one, which makes room for i3 while i2 stays
  // loaded.
  turk.ShowInterstitial("i1");
  Frames(sdk.Network().script.videoSeconds + 0.5);
  EXPECT_EQ(Take(), (Lines{"InterstitialAdWillShow admob i1", "InterstitialAdDidImpression admob i1",
                           "InterstitialAdDidClose admob i1"}));
  EXPECT_TRUE(turk.CanExplicitLoadInterstitial("i3"));
  EXPECT_FALSE(turk.CanShowInterstitial("i1"));
  turk.ShowInterstitial("i1");
  EXPECT_EQ(Take(), Lines{"InterstitialAdWillShow admob i1 not playable"});

  // i3 takes the second place and gives it back when the load fails, so it may be loaded again at
  // once.
  sdk.Network().script.fills = false;
  turk.LoadInterstitial("i3");
  Frames(2);
  EXPECT_EQ(Take(), (Lines{"InterstitialAdDidRequest admob i3", "InterstitialAdFailToLoad admob i3 no fill"}));
  EXPECT_TRUE(turk.CanExplicitLoadInterstitial("i3"));
}

// A refused empty id must not count as the one initialisation: the same adapter is initialised
// afterwards with a real id and has to accept it.
TEST_F(LumoAdAdmobTurkTest, EmptyAppIdLeavesTheSdkUninitialised) {
  turk.InitVideo(LumoVideoInitializationSDK{}, {"u1"});
  EXPECT_TRUE(Logged("【LumoAdLog:admob: VideoSDK】: app id is empty"));
  EXPECT_FALSE(sdk.IsInitialized());
  Init();
  EXPECT_TRUE(sdk.IsInitialized());
}

// The id is a digest written as 32 upper-case hex digits, and an empty Android id gives an empty
// string, not the digest of nothing.
TEST_F(LumoAdAdmobTurkTest, DevelopmentBuildsNameTheDeviceByTheDigestOfItsAndroidId) {
  EXPECT_EQ(LumoAdAdmobTurk::TestDeviceId("abc"), "90DAD17FCFF9DC007EECF3757E79146E");
  EXPECT_EQ(LumoAdAdmobTurk::TestDeviceId(""), "");
  // A second adapter on the same SDK, this time with the development flag. The load's journal line
  // is read without running a frame, so the request has to reach the SDK within LoadVideo.
  LumoAdAdmobTurk development{sdk, true, "abc"};
  development.SetVideoDelegate(&cores);
  LumoVideoInitializationSDK settings;
  settings.app_id = "app";
  development.InitVideo(settings, {"u1"});
  development.LoadVideo("u1");
  EXPECT_EQ(sdk.Network().Journal().Lines().back(), "load video u1 test device 90DAD17FCFF9DC007EECF3757E79146E");
}

}  // namespace
}  // namespace game::testing
