#include "game/ads/adapters/LumoAdFacebookTurk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/ads/adapters/AdapterFixture.h"

namespace game::testing {
namespace {

using Outcome = platform::StandInAdScript::ShowOutcome;
using Lines = std::vector<std::string>;

class LumoAdFacebookTurkTest : public AdapterFixture {
 protected:
  // Attaches the cores before initialising, so no report can be missed. The app id is left unset,
  // and loading works all the same. The limit of one is what lets v1 block v2 below.
  void Start(LumoAdFacebookTurk& turk, int limit = 1) {
    turk.SetVideoDelegate(&cores);
    turk.SetInterstitialDelegate(&cores);
    LumoVideoInitializationSDK settings;
    settings.max_concurrent_placement_number = limit;
    turk.InitVideo(settings, {"v1", "v2"});
    turk.InitInterstitial(settings, {"i1"});
  }
  void LoadVideo(LumoAdFacebookTurk& turk, const std::string& id) {
    turk.LoadVideo(id);
    Frames(sdk.Network().script.loadLatencySeconds + 0.1);
  }

  platform::AudienceNetworkStandIn sdk;
  // Both adapters exist in every test, but only one passed to Start has the cores as its
  // delegates.
  LumoAdFacebookTurk release{sdk, false};
  LumoAdFacebookTurk development{sdk, true};
};

// For development the SDK is asked for the test type, a "#" and the id, as in
// "IMG_16_9_APP_INSTALL#i1", while the cores get "i1" alone.
TEST_F(LumoAdFacebookTurkTest, DevelopmentBuildsAskForTestPlacementsAndTheCoresSeeThePlainIds) {
  struct Case {
    LumoAdFacebookTurk* turk;
    std::string sdkVideo, sdkInterstitial;
  } cases[] = {
      {&release, "rewarded video v1", "interstitial i1"},
      {&development, "rewarded video VID_HD_9_16_39S_APP_INSTALL#v1", "interstitial IMG_16_9_APP_INSTALL#i1"},
  };
  for (const Case& c : cases) {
    Start(*c.turk);
    LoadVideo(*c.turk, "v1");
    c.turk->LoadInterstitial("i1");
    Frames(1.1);
    const auto& journal = sdk.Network().Journal().Lines();
    // The journal also holds lines of the earlier case and of the set-up, so the request is
    // searched for anywhere in it. Whole lines must match, so a prefixed id does not pass for the
    // plain one.
    EXPECT_NE(std::find(journal.begin(), journal.end(), c.sdkVideo), journal.end()) << c.sdkVideo;
    EXPECT_NE(std::find(journal.begin(), journal.end(), c.sdkInterstitial), journal.end()) << c.sdkInterstitial;
    EXPECT_EQ(Take(), (Lines{"videoDidRequest fb_an v1", "videoLoaded fb_an v1", "InterstitialAdDidRequest fb_an i1",
                             "InterstitialAdLoaded fb_an i1"}));
    EXPECT_TRUE(c.turk->CanPlayVideo("v1"));
    c.turk->PlayVideo("v1");
    Frames(sdk.Network().script.videoSeconds + 0.2);
    EXPECT_EQ(Take(), (Lines{"videoWillStart fb_an v1", "videoDidImpression fb_an v1", "videoClosedWithReward fb_an v1 true"}));
  }
  const auto& journal = sdk.Network().Journal().Lines();
  // Exact counts over both adapters: a device registration repeated on a later load or show would
  // raise them.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "test device see log"), 1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), std::string("test device ") + LumoAdFacebookTurk::TestDeviceHash), 2);
}

// Five ways a show can end, each of which must leave v1 loadable. A failed show gives a start line
// with an error and no close, while a destroyed activity gives a close without reward even though
// the script says Completed.
TEST_F(LumoAdFacebookTurkTest, VideoEndsFreeThePlacementForANewLoad) {
  struct Case {
    Outcome show;
    bool destroyActivity;
    Lines expected;
  } cases[] = {
      {Outcome::Completed, false,
       {"videoWillStart fb_an v1", "videoDidImpression fb_an v1", "videoClosedWithReward fb_an v1 true"}},
      {Outcome::Skipped, false,
       {"videoWillStart fb_an v1", "videoDidImpression fb_an v1", "videoClosedWithReward fb_an v1 false"}},
      {Outcome::Clicked, false,
       {"videoWillStart fb_an v1", "videoDidImpression fb_an v1", "videoDidClick fb_an v1",
        "videoClosedWithReward fb_an v1 true"}},
      {Outcome::FailedToShow, false, {"videoWillStart fb_an v1 unknown"}},
      {Outcome::Completed, true,
       {"videoWillStart fb_an v1", "videoDidImpression fb_an v1", "videoClosedWithReward fb_an v1 false"}},
  };
  Start(release);
  for (const Case& c : cases) {
    LoadVideo(release, "v1");
    Take();
    // v1 is refused because it holds an ad itself, v2 because that ad fills the limit.
    EXPECT_FALSE(release.CanExplicitLoadVideo("v1"));
    EXPECT_FALSE(release.CanExplicitLoadVideo("v2"));  // the limit of one
    sdk.Network().script.show = c.show;
    release.PlayVideo("v1");
    // The activity goes away one second into the show, before the video has completed, so no
    // reward may be given.
    if (c.destroyActivity) {
      Frames(1);
      sdk.DestroyActivity();
    }
    // The full length runs in the destroyed case too, so a second close arriving late would show
    // up in the list.
    Frames(sdk.Network().script.videoSeconds + 0.2);
    EXPECT_EQ(Take(), c.expected);
    EXPECT_TRUE(release.CanExplicitLoadVideo("v1"));
  }
  EXPECT_EQ(cores.offMainThread, 0);
}

// With a limit of two, one placement alone never fills it, so the answers about v1 depend on its
// own state.
TEST_F(LumoAdFacebookTurkTest, LoadFailureAndExpiredAdsFreeThePlacement) {
  Start(release, 2);
  sdk.Network().script.fills = false;
  LoadVideo(release, "v1");
  EXPECT_EQ(Take(), (Lines{"videoDidRequest fb_an v1", "videoDidLoadFailed fb_an v1 no fill"}));
  EXPECT_FALSE(release.CanPlayVideo("v1"));
  release.PlayVideo("v1");
  EXPECT_EQ(Take(), Lines{"videoWillStart fb_an v1 not playable"});

  sdk.Network().script.fills = true;
  LoadVideo(release, "v1");
  // The ad is loaded but no longer valid. CanPlayVideo must notice this and log it, and v1 must be
  // loadable again with no show or close in between.
  sdk.Expire("v1");
  EXPECT_FALSE(release.CanPlayVideo("v1"));
  EXPECT_TRUE(Logged("cannot play facebook v1, because it is not valid"));
  EXPECT_TRUE(release.CanExplicitLoadVideo("v1"));
}

// i1 is refused while loading, freed by its close, taken by a second load and freed again by that
// load's failure.
TEST_F(LumoAdFacebookTurkTest, InterstitialCloseOrFailureFreesThePlacement) {
  Start(release);
  release.LoadInterstitial("i1");
  EXPECT_FALSE(release.CanExplicitLoadInterstitial("i1"));
  Frames(1.1);
  release.ShowInterstitial("i1");
  Frames(sdk.Network().script.videoSeconds + 0.2);
  EXPECT_EQ(Take(), (Lines{"InterstitialAdDidRequest fb_an i1", "InterstitialAdLoaded fb_an i1",
                           "InterstitialAdWillShow fb_an i1", "InterstitialAdDidImpression fb_an i1",
                           "InterstitialAdDidClose fb_an i1"}));
  EXPECT_FALSE(release.CanShowInterstitial("i1"));
  release.ShowInterstitial("i1");
  EXPECT_EQ(Take(), Lines{"InterstitialAdWillShow fb_an i1 not playable"});
  // The request line of this load also proves that the close above really gave the placement back.
  sdk.Network().script.fills = false;
  release.LoadInterstitial("i1");
  Frames(1.1);
  EXPECT_EQ(Take(), (Lines{"InterstitialAdDidRequest fb_an i1", "InterstitialAdFailToLoad fb_an i1 no fill"}));
  EXPECT_TRUE(release.CanExplicitLoadInterstitial("i1"));
}

}  // namespace
}  // namespace game::testing
