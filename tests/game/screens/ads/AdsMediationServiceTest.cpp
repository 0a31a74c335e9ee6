#include "game/screens/ads/AdsMediationService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/ads/adapters/LumoAdAdmobTurk.h"
#include "game/online/backend/LumoConfigCache.h"
#include "game/screens/ads/AdPlace.h"
#include "platform/ads/StandInAdScreen.h"
#include "tests/game/ads/AdsFixture.h"

namespace game::testing {
namespace {

using Lines = std::vector<std::string>;
using Show = ScriptedAdTurk::Show;

class AdsMediationServiceTest : public AdsFixture {
 protected:
  void SetUp() override {
    AdsFixture::SetUp();
    platform::StandInAdScreen::Instance().Reset();
    service = &AdsMediationService::Instance();
    // Each report becomes one line, such as "impression admob global unit DoubleCash", in the
    // order network, key, unit and place.
    service->reportImpression = [this](const std::string& network, const std::string& key, const std::string& id,
                                       const std::string& place) { Note("impression " + network + " " + key + " " + id + " " + place); };
  }
  void TearDown() override {
    // This second runs before the base teardown, so callbacks that fall due in it still find the
    // fixture they captured.
    Frames(1);
    platform::StandInAdScreen::Instance().Reset();
    AdsFixture::TearDown();
  }
  // The remote configuration of a sign-in, with rewarded video on these units.
  void SignIn(const std::vector<std::string>& global) {
    LumoRemoteConfig remote;
    remote.video_config = RemoteConfig(global);
    // Interstitials are taken out, so that only the rewarded video units are configured.
    remote.interstitial_ads_config.reset();
    LumoConfigCache::Instance().ReloadConfig(remote);
  }
  AdListener Listener() {
    return {[this] { Note("will play"); }, [this](bool rewarded) { Note(rewarded ? "dismiss rewarded" : "dismiss"); }};
  }
  // Frames until the cores have a video again, at most a minute.
  void Ready() {
    // The wait ends at the first whole second with a video ready. The bound of 60 turns a video
    // that never loads into a failed assertion instead of an endless loop.
    for (int second = 0; second < 60 && !service->CanShowVideoAd(); ++second) {
      Frames(1);
    }
    ASSERT_TRUE(service->CanShowVideoAd());
    // Lines noted while loading are dropped, so a test's expected list starts at its own show.
    calls.clear();
  }

  AdsMediationService* service = nullptr;
};

// The cases share one service and run in order, so the Complete after the Fail proves that a
// failed start does not block the next show. The failed show gives a dismiss without reward, with
// neither "will play" nor an impression. In the other cases the impression line follows the
// dismiss.
TEST_F(AdsMediationServiceTest, PlayOutcomesReachTheListenerAndAShownVideoIsReported) {
  struct Case {
    Show show;
    Lines expected;
  } cases[] = {
      {Show::Complete, {"will play", "dismiss rewarded", "impression admob global unit DoubleCash"}},
      {Show::Skip, {"will play", "dismiss", "impression admob global unit DoubleCash"}},
      // A video that never starts: the caller hears it, and the next video may play.
      {Show::Fail, {"dismiss"}},
      {Show::Complete, {"will play", "dismiss rewarded", "impression admob global unit DoubleCash"}},
  };
  ScriptedAdTurk& admob = AddNetwork(LumoVideoAdType::admob);
  SignIn({"admob#unit#9"});
  service->Initialize();
  for (const Case& c : cases) {
    Ready();
    admob.show = c.show;
    service->ShowVideo(AdPlace::DoubleCash, Listener());
    EXPECT_EQ(service->CurrentPlace(), "DoubleCash");
    Frames(1);
    EXPECT_EQ(calls, c.expected);
    EXPECT_EQ(service->CurrentPlace(), "");
  }
}

TEST_F(AdsMediationServiceTest, ShowWithoutAReadyVideoChangesNothing) {
  ScriptedAdTurk& admob = AddNetwork(LumoVideoAdType::admob);
  admob.load = ScriptedAdTurk::Load::NoFill;
  SignIn({"admob#unit#9"});
  service->Initialize();
  Frames(2);
  EXPECT_FALSE(service->CanShowVideoAd());
  service->ShowVideo(AdPlace::FreeBonus, Listener());
  Frames(1);
  EXPECT_EQ(service->CurrentPlace(), "");
  // One status line from loading may or may not appear; a line from the listener would fail the
  // check.
  EXPECT_TRUE(calls.empty() || calls == Lines{"status global loading"}) << calls.size();
}

TEST_F(AdsMediationServiceTest, SecondShowDuringAShowIsDismissedAndTheFirstKeepsItsListener) {
  ScriptedAdTurk& admob = AddNetwork(LumoVideoAdType::admob);
  SignIn({"admob#unit#9", "admob#unit2#1"});
  service->Initialize();
  Ready();
  // The first video stays open, so the second request is sure to fall into a running show.
  admob.show = Show::NeverClose;
  service->ShowVideo(AdPlace::DoubleCash, Listener());
  Frames(1);
  // The refusal is immediate: "second dismiss" is already in the list though no frame has run
  // since the call, and "second will play" never comes.
  service->ShowVideo(AdPlace::FreeBonus, {[this] { Note("second will play"); }, [this](bool) { Note("second dismiss"); }});
  EXPECT_EQ(service->CurrentPlace(), "DoubleCash");
  EXPECT_EQ(calls, (Lines{"will play", "second dismiss"}));
}

TEST_F(AdsMediationServiceTest, StatusReportsAreRaisedAndInitialisationRunsOnce) {
  AddNetwork(LumoVideoAdType::admob);
  SignIn({"admob#unit#9"});
  std::vector<bool> reports;
  service->OnVideoStatusUpdating.Add([&reports](bool ready) { reports.push_back(ready); });
  service->Initialize();
  // This sign-in carries no units. If the second Initialize took it up, no video would be ready at
  // the end.
  SignIn({});
  service->Initialize();
  Frames(2);
  EXPECT_FALSE(reports.empty());
  EXPECT_TRUE(reports.back());
  EXPECT_TRUE(service->CanShowVideoAd());
}

TEST_F(AdsMediationServiceTest, WithoutAVideoConfigurationVideosStayOff) {
  AddNetwork(LumoVideoAdType::admob);
  LumoRemoteConfig remote;
  remote.video_config.reset();
  remote.interstitial_ads_config.reset();
  LumoConfigCache::Instance().ReloadConfig(remote);
  service->Initialize();
  Frames(2);
  EXPECT_FALSE(service->CanShowVideoAd());
  EXPECT_TRUE(Logged("[Ads] no rewarded-video configuration"));
}

TEST_F(AdsMediationServiceTest, InterstitialImpressionStartsTheShowAndItsDismissEndsIt) {
  platform::AdmobStandIn sdk;
  LumoAdTurkBuilder::Instance().SetAdTurk("admob", std::make_unique<LumoAdAdmobTurk>(sdk, false, ""));
  LumoRemoteConfig remote;
  remote.video_config.reset();
  remote.interstitial_ads_config.emplace();
  remote.interstitial_ads_config->sdk_config.emplace().admob.emplace().app_id = "app";
  remote.interstitial_ads_config->placement_config.emplace().global = {"admob#inter#1"};
  LumoConfigCache::Instance().ReloadConfig(remote);
  service->Initialize();
  Frames(2);
  ASSERT_TRUE(service->CanShowInterstitialAd());
  service->ShowInterstitalAD(AdPlace::DoubleCash, Listener());
  // Half the video's length is still inside the show, so only its start has been heard. The next
  // wait brings the total to one and a half lengths, well past the end.
  Frames(sdk.Network().script.videoSeconds / 2);
  EXPECT_EQ(calls, Lines{"will play"});
  Frames(sdk.Network().script.videoSeconds);
  EXPECT_EQ(calls, (Lines{"will play", "dismiss rewarded"}));
  EXPECT_EQ(service->CurrentPlace(), "");
}

}  // namespace
}  // namespace game::testing
