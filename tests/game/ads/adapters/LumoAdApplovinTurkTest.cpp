/*
 * Checks how the AppLovin adapter turns the SDK's text messages into reports to the cores. The
 * messages injected here name no zone, so the adapter has to know from its own state which format
 * and which ad they belong to. Loads and shows run through the scripted SDK, while Message feeds a
 * text to the adapter directly. The expected lists also fix the order of this network's reports,
 * in which the impression comes before the start.
 */
#include "game/ads/adapters/LumoAdApplovinTurk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/ads/adapters/AdapterFixture.h"

namespace game::testing {
namespace {

using Outcome = platform::StandInAdScript::ShowOutcome;
using Lines = std::vector<std::string>;

class LumoAdApplovinTurkTest : public AdapterFixture {
 protected:
  void SetUp() override {
    AdapterFixture::SetUp();
    turk.SetVideoDelegate(&cores);
    turk.SetInterstitialDelegate(&cores);
  }
  // The limit of three is more than any test here uses, so a refused second load cannot be put
  // down to it.
  void Init(std::string key = "key") {
    LumoVideoInitializationSDK settings;
    settings.app_id = std::move(key);
    settings.max_concurrent_placement_number = 3;
    turk.InitVideo(settings, {"z1", "z2"});
    turk.InitInterstitial(settings, {"i1"});
  }
  // A message of the SDK, as the receiver gets it, handled in the next frame.
  void Message(const std::string& text) {
    // Both handlers get the same text, so each must ignore what is not meant for its format. The
    // text is captured by value because the task runs later, in the single frame below.
    LumoAdsMainThreadDispatcher::Enqueue([this, text] {
      turk.OnVideoEvent(text);
      turk.OnInterstitialEvent(text);
    });
    Frames(0.1);
  }

  platform::AppLovinStandIn sdk;
  LumoAdApplovinTurk turk{sdk, false};
};

// The empty key must leave the journal untouched and not block the next try. Init sets up both
// formats, and a further call brings the key "other", yet the journal holds one sequence with the
// first key: later calls add nothing.
TEST_F(LumoAdApplovinTurkTest, InitialisesOnceInOrderAndRefusesAnEmptyKey) {
  Init("");
  EXPECT_TRUE(Logged("【LumoAdLog:applovin: VideoSDK】: app key is empty"));
  EXPECT_TRUE(sdk.Network().Journal().Lines().empty());
  Init();
  Init("other");
  EXPECT_EQ(sdk.Network().Journal().Lines(),
            (Lines{"verbose false", "consent true", "sdk key key", "initialize", "listener AdSDKInitializationCoordinator",
                   "test ads false"}));
}

// A show that fails is reported as a close without reward, with no start line before it. The other
// cases close with a reward unless the video was skipped.
TEST_F(LumoAdApplovinTurkTest, RewardedVideoCountsAsRewardedUnlessClosedEarly) {
  struct Case {
    Outcome show;
    Lines expected;
  } cases[] = {
      {Outcome::Completed,
       {"videoDidImpression applovin z1", "videoWillStart applovin z1", "videoClosedWithReward applovin z1 true"}},
      {Outcome::Skipped,
       {"videoDidImpression applovin z1", "videoWillStart applovin z1", "videoClosedWithReward applovin z1 false"}},
      {Outcome::Clicked,
       {"videoDidImpression applovin z1", "videoWillStart applovin z1", "videoDidClick applovin z1",
        "videoClosedWithReward applovin z1 true"}},
      {Outcome::FailedToShow, {"videoClosedWithReward applovin z1 false"}},
  };
  Init();
  for (const Case& c : cases) {
    turk.LoadVideo("z1");
    Frames(sdk.Network().script.loadLatencySeconds + 0.2);
    EXPECT_EQ(Take(), (Lines{"videoDidRequest applovin z1", "videoLoaded applovin z1"}));
    sdk.Network().script.show = c.show;
    turk.PlayVideo("z1");
    Frames(sdk.Network().script.videoSeconds + 0.3);
    EXPECT_EQ(Take(), c.expected);
  }
  // Hidden without any reward message: rewarded all the same.
  turk.LoadVideo("z2");
  Frames(1.2);
  Take();
  sdk.Network().script.show = Outcome::Completed;
  turk.PlayVideo("z2");
  // One frame starts the show before the SDK is reset, so that the adapter knows z2 as the playing
  // video when the hidden message arrives.
  Frames(0.1);
  sdk.Network().Reset();  // the SDK loses the rest of the ad's course
  Message("HIDDENREWARDED");
  // Just the last line is compared, so whatever the start of the show reported before it does not
  // matter.
  EXPECT_EQ(Take().back(), "videoClosedWithReward applovin z2 true");
  EXPECT_EQ(cores.offMainThread, 0);
}

// z2 is refused while z1 waits for its answer, although the limit is three, and accepted once the
// failure has come in. The failed z1 is then not playable.
TEST_F(LumoAdApplovinTurkTest, SecondVideoLoadWaitsForTheFirstsAnswerWhateverTheLimit) {
  Init();
  sdk.Network().script.fills = false;
  turk.LoadVideo("z1");
  EXPECT_FALSE(turk.CanExplicitLoadVideo("z2"));
  Frames(1.2);
  EXPECT_EQ(Take(), (Lines{"videoDidRequest applovin z1", "videoDidLoadFailed applovin z1 LOADREWARDEDFAILED no fill"}));
  EXPECT_TRUE(turk.CanExplicitLoadVideo("z2"));
  turk.PlayVideo("z1");
  EXPECT_EQ(Take(), Lines{"videoWillStart applovin z1 not playable"});
}

// The same CLICKED text is sent in different states: with nothing playing it is dropped, and
// during a video it becomes a video click. Between the two, a scripted click on an interstitial
// goes to the interstitial core.
TEST_F(LumoAdApplovinTurkTest, ClicksGoToTheFormatThatIsPlaying) {
  Init();
  Message("CLICKED");
  EXPECT_TRUE(Take().empty());

  turk.LoadInterstitial("i1");
  Frames(1.2);
  EXPECT_TRUE(turk.CanShowInterstitial("i1"));
  sdk.Network().script.show = Outcome::Clicked;
  turk.ShowInterstitial("i1");
  // Asked before any frame runs, so the ad must count as used from the show call on and not only
  // from its close.
  EXPECT_FALSE(turk.CanShowInterstitial("i1"));
  Frames(sdk.Network().script.videoSeconds + 0.3);
  EXPECT_EQ(Take(), (Lines{"InterstitialAdDidRequest applovin i1", "InterstitialAdLoaded applovin i1",
                           "InterstitialAdDidImpression applovin i1", "InterstitialAdWillShow applovin i1",
                           "InterstitialAdDidClick applovin i1", "InterstitialAdDidClose applovin i1"}));
  turk.ShowInterstitial("i1");
  EXPECT_EQ(Take(), Lines{"InterstitialAdWillShow applovin i1 not playable"});

  turk.LoadVideo("z1");
  Frames(1.2);
  turk.PlayVideo("z1");
  Frames(0.2);
  // Drops the lines of the load and the start, so the comparison below sees only what the frame
  // with the injected message brought.
  Take();
  Message("CLICKED");
  EXPECT_EQ(Take(), Lines{"videoDidClick applovin z1"});
}

}  // namespace
}  // namespace game::testing
