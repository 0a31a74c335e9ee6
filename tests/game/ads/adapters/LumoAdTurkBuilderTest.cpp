/*
 * Checks the registry that maps network names to adapters and prepares them from the
 * configuration. Scripted adapters put in with SetAdTurk replace the registered ones, so a test
 * can see the order, the ids and the delegate that PrepareTurks hands on. Video and interstitial
 * preparation are separate calls with separate results, and a network prepared for one is not
 * thereby prepared for the other.
 */
#include "game/ads/adapters/LumoAdTurkBuilder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/ads/config/LumoVideoAdConfigConvert.h"
#include "tests/game/ads/ScriptedAdTurk.h"
#include "tests/game/core/GameFixture.h"

namespace game::testing {
namespace {

// Records the order in which the registry initialises its networks.
class OrderedTurk : public ScriptedAdTurk {
 public:
  // Keeps a reference to the caller's list and not a copy, so adapters sharing one list record
  // their common order. The list must be alive whenever InitVideo runs.
  OrderedTurk(LumoVideoAdType network, std::vector<std::string>& order) : ScriptedAdTurk(network), mOrder(order) {}
  // Notes the network first and then lets the base class record the ids and the call count that
  // the test reads.
  void InitVideo(const LumoVideoInitializationSDK& settings, const std::vector<std::string>& ids) override {
    mOrder.push_back(Platform());
    ScriptedAdTurk::InitVideo(settings, ids);
  }

 private:
  std::vector<std::string>& mOrder;
};

// PrepareTurks needs a delegate, but no report is looked at here; only its address is compared to
// see that the adapter received it.
class NullDelegate : public IVnRewardVideoManager {
 public:
  void videoDidRequest(LumoVideoAdType, const std::string&) override {}
  void videoLoaded(LumoVideoAdType, const std::string&) override {}
  void videoDidLoadFailed(LumoVideoAdType, const std::string&, const std::string&) override {}
  void videoWillStart(LumoVideoAdType, const std::string&, const std::string&) override {}
  void videoDidImpression(LumoVideoAdType, const std::string&) override {}
  void videoClosedWithReward(LumoVideoAdType, const std::string&, bool) override {}
  void videoDidClick(LumoVideoAdType, const std::string&) override {}
};

class LumoAdTurkBuilderTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    registry = &LumoAdTurkBuilder::Instance();
  }

  LumoAdTurkBuilder* registry = nullptr;
  NullDelegate delegate;
};

// Names without an adapter give null and do not fail. The assertion on chartboost stops the test
// before the pointer is used, and SetAdTurk answers false when handed no adapter.
TEST_F(LumoAdTurkBuilderTest, NetworksWithoutAnAdapterGiveNone) {
  EXPECT_EQ(registry->GetAdTurk("adcolony"), nullptr);
  EXPECT_EQ(registry->GetAdTurk("fyber"), nullptr);
  ASSERT_NE(registry->GetAdTurk("chartboost"), nullptr);
  EXPECT_EQ(registry->GetAdTurk("chartboost")->Platform(), "chartboost");
  EXPECT_EQ(registry->GetAdTurk("bytedance_union")->Platform(), "bytedance_union");
  EXPECT_FALSE(registry->SetAdTurk("admob", nullptr));
}

// The adapters are put in as unity, admob, vungle and expected as vungle, admob, unity, so an
// order taken from the SetAdTurk calls would fail. Putting unity in a second time must neither
// move it nor initialise it twice.
TEST_F(LumoAdTurkBuilderTest, PreparationFollowsTheRegistryOrderWithEachNetworksIds) {
  std::vector<std::string> order;
  registry->SetAdTurk("unity", std::make_unique<OrderedTurk>(LumoVideoAdType::unity, order));
  registry->SetAdTurk("admob", std::make_unique<OrderedTurk>(LumoVideoAdType::admob, order));
  registry->SetAdTurk("vungle", std::make_unique<OrderedTurk>(LumoVideoAdType::vungle, order));
  // Replacing an adapter keeps its place.
  registry->SetAdTurk("unity", std::make_unique<OrderedTurk>(LumoVideoAdType::unity, order));

  LumoVideoAdsConfig remote;
  remote.sdk_config.emplace();
  remote.sdk_config->vungle.emplace();
  remote.sdk_config->admob.emplace();
  remote.sdk_config->unity.emplace();
  remote.placement_config.emplace();
  // Each entry has the form network#unit#number, and the adapter gets the middle part:
  // "admob#unit-a#1" becomes "unit-a" for admob. The two unit-a entries differ in the number and
  // are both kept, with the global list before the negative one.
  remote.placement_config->global = {"admob#unit-a#1", "unity#unit-u#1", "admob#unit-a#2"};
  remote.placement_config->negative = {"admob#unit-n#1"};
  registry->PrepareTurks(*LumoVideoAdConfigConvert::toInitializationModel(remote), delegate);

  EXPECT_EQ(order, (std::vector<std::string>{"vungle", "admob", "unity"}));
  auto& admob = static_cast<ScriptedAdTurk&>(*registry->GetAdTurk("admob"));
  EXPECT_EQ(admob.initialisedIds, (std::vector<std::string>{"unit-a", "unit-a", "unit-n"}));
  EXPECT_EQ(admob.VideoDelegate(), &delegate);
  // vungle has SDK settings but no placement, and is still initialised once, with an empty list.
  EXPECT_TRUE(static_cast<ScriptedAdTurk&>(*registry->GetAdTurk("vungle")).initialisedIds.empty());
  EXPECT_EQ(static_cast<ScriptedAdTurk&>(*registry->GetAdTurk("vungle")).initCount, 1);
  EXPECT_TRUE(registry->IsPrepared(LumoVideoAdType::vungle));
  // applovin has no SDK settings, so it is left out. admob was prepared for video only, which must
  // not count for interstitials.
  EXPECT_FALSE(registry->IsPrepared(LumoVideoAdType::applovin));
  EXPECT_FALSE(registry->IsPrepared(JxInterstitialAdPlatform::admob));
}

// Asks each format of a network that does not offer it: video of chartboost's registered adapter,
// then interstitials of a scripted vungle adapter. Both must end in a log line and not in a
// failure.
TEST_F(LumoAdTurkBuilderTest, NetworkWithoutTheFormatLogsThatItIsNotIntegrated) {
  LumoVideoInitializationModel model;
  model.SDKs.chartboost.emplace();
  registry->PrepareTurks(model, delegate);
  EXPECT_TRUE(Logged("chartboost Video is not integrated!!! If you intend it, just ignore this error log"));

  LumoInterstitialInitializationModel interstitial;
  interstitial.SDKs.vungle.emplace();
  registry->SetAdTurk("vungle", std::make_unique<ScriptedAdTurk>(LumoVideoAdType::vungle));
  // Empty bodies suffice, as the checks use the log and the prepared state, not the reports.
  class NullInterstitialDelegate : public IJxInterstitialAdDelegate {
   public:
    void InterstitialAdDidRequest(JxInterstitialAdPlatform, const std::string&) override {}
    void InterstitialAdLoaded(JxInterstitialAdPlatform, const std::string&) override {}
    void InterstitialAdFailToLoad(JxInterstitialAdPlatform, const std::string&, const std::string&) override {}
    void InterstitialAdWillShow(JxInterstitialAdPlatform, const std::string&, const std::string&) override {}
    void InterstitialAdDidImpression(JxInterstitialAdPlatform, const std::string&) override {}
    void InterstitialAdDidClick(JxInterstitialAdPlatform, const std::string&) override {}
    void InterstitialAdDidClose(JxInterstitialAdPlatform, const std::string&) override {}
  } interstitialDelegate;
  registry->PrepareTurks(interstitial, interstitialDelegate);
  EXPECT_TRUE(Logged("vungle Interstitial is not integrated!!!"));
  // Prepared means that the registry has dealt with the network, not that it can show the format:
  // vungle counts as prepared although it was just logged as not integrated.
  EXPECT_TRUE(registry->IsPrepared(JxInterstitialAdPlatform::vungle));
}

}  // namespace
}  // namespace game::testing
