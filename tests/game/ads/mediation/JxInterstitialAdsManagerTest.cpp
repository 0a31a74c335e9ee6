/*
 * Plays interstitials through the helper, with a fake network that calls the manager's delegate
 * back within the same call. A start therefore loads at once, and a show runs from impression to
 * close before it returns, so no frames need stepping. The handlers and the status observer write
 * into one list, which lets the tests compare the exact order of events. Shows that are refused,
 * and a helper without a manager behind it, are covered too.
 */
#include "game/ads/mediation/JxInterstitialAdsManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/ads/adapters/LumoAdTurkBuilder.h"
#include "game/ads/facade/LumoInterstitialBuilder.h"
#include "game/ads/facade/LumoInterstitialHelper.h"
#include "tests/game/core/GameFixture.h"

namespace game::testing {
namespace {

using P = JxInterstitialAdPlatform;

// An interstitial network that fills at once and shows through to the close, or never closes.
class InstantInterstitialTurk : public LumoAdTurk {
 public:
  bool closes = true;
  std::string Platform() const override { return "admob"; }
  void InitInterstitial(const LumoInterstitialSinglePlatformSDKConfigModel&, const std::vector<std::string>&) override {}
  // A unit that is already held is refused, so a second load is possible only after a show has
  // removed it.
  bool CanExplicitLoadInterstitial(const std::string& id) override { return !mReady.contains(id); }
  void LoadInterstitial(const std::string& id) override {
    InterstitialDelegate()->InterstitialAdDidRequest(P::admob, id);
    // The unit is marked ready before the loaded callback, because a listener may ask
    // CanShowInterstitial from within it.
    mReady.insert(id);
    InterstitialDelegate()->InterstitialAdLoaded(P::admob, id);
  }
  bool CanShowInterstitial(const std::string& id) override { return mReady.contains(id); }
  void ShowInterstitial(const std::string& id) override {
    // Removed before the callbacks run: a reload triggered by the close would otherwise find the
    // unit still held and be refused.
    mReady.erase(id);
    InterstitialDelegate()->InterstitialAdWillShow(P::admob, id, "");
    InterstitialDelegate()->InterstitialAdDidImpression(P::admob, id);
    InterstitialDelegate()->InterstitialAdDidClick(P::admob, id);
    // With closes set to false the show stays open until the test itself sends the close to the
    // manager.
    if (closes) {
      InterstitialDelegate()->InterstitialAdDidClose(P::admob, id);
    }
  }

 private:
  std::set<std::string> mReady;
};

class JxInterstitialAdsManagerTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    auto turk = std::make_unique<InstantInterstitialTurk>();
    // The raw pointer is taken before the move; the builder owns the network afterwards and the
    // fixture only borrows it to change closes.
    network = turk.get();
    LumoAdTurkBuilder::Instance().SetAdTurk("admob", std::move(turk));
    LumoInterstitialHelper& helper = LumoInterstitialHelper::Instance();
    helper.InitializeBuilder<LumoInterstitialBuilder>();
    // Registered before any Start, because the fake network fills during the start and the first
    // ready status would otherwise be missed.
    helper.AddInterstitialStatusUpdatingObserver(
        [this](const std::string& key, bool ready) { calls.push_back("status " + key + (ready ? " ready" : " loading")); });
    auto note = [this](const char* what) {
      return [this, what](const std::string& platform, const std::string& key, const std::string& id) {
        calls.push_back(std::string(what) + " " + platform + " " + key + " " + id);
      };
    };
    helper.SetInterstitialDidImpressionHandler(note("impression"));
    helper.SetInterstitialDidClickHandler(note("click"));
    helper.SetInterstitialDidDismissHandler(note("dismiss"));
  }
  void Start(std::vector<std::string> global) {
    // The admob entry in sdk_config is left at its defaults; only the list of units under global
    // differs between tests.
    LumoInterstitialConfigModel config;
    config.sdk_config.emplace().admob.emplace();
    config.placement_config.emplace().global = std::move(global);
    LumoInterstitialHelper::Instance().StartInterstitial(config);
  }

  InstantInterstitialTurk* network = nullptr;
  std::vector<std::string> calls;
};

TEST_F(JxInterstitialAdsManagerTest, ShowReportsImpressionClickAndDismissWithTheNetworkName) {
  // An entry is network, unit id and show cap joined by #, so unit-a of admob may be shown once.
  Start({"admob#unit-a#1"});
  EXPECT_EQ(calls, std::vector<std::string>{"status global ready"});
  // Readiness holds for a key that was never configured, so it does not depend on the placement
  // asked for.
  EXPECT_TRUE(LumoInterstitialHelper::Instance().IsInterstitialReady("any key"));
  calls.clear();
  LumoInterstitialHelper::Instance().ShowInterstitial("DoubleCash", "elsewhere");
  // The show was asked for under "elsewhere" but is reported as global. The loading status comes
  // last, after the dismiss, since the cap of 1 leaves nothing to load again.
  EXPECT_EQ(calls, (std::vector<std::string>{"impression admob global unit-a", "click admob global unit-a",
                                             "dismiss admob global unit-a", "status global loading"}));
  EXPECT_FALSE(LumoInterstitialHelper::Instance().IsInterstitialReady("global"));
}

TEST_F(JxInterstitialAdsManagerTest, ShowWhileShowingOrWithNothingIsDismissedAsUnknown) {
  LumoInterstitialHelper& helper = LumoInterstitialHelper::Instance();
  JxInterstitialAdsManager& core = JxInterstitialAdsManager::Instance();
  Start({"admob#unit-a#1", "admob#unit-b#1"});
  // Unit-a now stays open, which is what makes the second show below a show while showing.
  network->closes = false;
  helper.ShowInterstitial("", "global");
  calls.clear();
  helper.ShowInterstitial("", "global");
  // A refused show still ends in a dismiss, so a caller waiting for one is not left hanging; the
  // reason stands where the unit id would be.
  EXPECT_EQ(calls, std::vector<std::string>{"dismiss unknown global unknown-error-already-show"});

  // Closing by hand frees the manager for the next show, which then uses unit-b, the only unit
  // left.
  core.InterstitialAdDidClose(P::admob, "unit-a");
  helper.ShowInterstitial("", "global");
  core.InterstitialAdDidClose(P::admob, "unit-b");
  calls.clear();
  // Both caps are used up, so nothing was loaded again.
  helper.ShowInterstitial("", "global");
  EXPECT_EQ(calls, (std::vector<std::string>{"status global loading", "dismiss unknown global unknown-error-not-playable"}));
}

TEST_F(JxInterstitialAdsManagerTest, WithoutAManagerNothingHappens) {
  // Drops the builder and the handlers made in SetUp, so the helper fetched next has no manager.
  SingletonRegistry::ResetAllForTests();
  LumoInterstitialHelper& bare = LumoInterstitialHelper::Instance();
  LumoInterstitialConfigModel config;
  bare.StartInterstitial(config);
  bare.ShowInterstitial("", "global");
  EXPECT_FALSE(bare.IsInterstitialReady("global"));
  EXPECT_FALSE(bare.ConfigModel());
  // Zero is the id returned when there is no manager to register the observer with.
  EXPECT_EQ(bare.AddInterstitialStatusUpdatingObserver([](const std::string&, bool) {}), 0u);
}

}  // namespace
}  // namespace game::testing
