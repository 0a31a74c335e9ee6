/*
 * Checks the way from the remote video section to the model that starts the video ads.
 * toInitializationModel needs the section and its network settings; without either it gives no
 * model, whereas missing placements or management settings just leave empty or zero values. Unit
 * texts become records in list order, first for "global" and then for "negative". The engine
 * fixture is there for its log, which the tests read with Logged.
 */
#include "game/ads/config/LumoVideoAdConfigConvert.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/EngineFixture.h"

namespace game {
namespace {

class LumoVideoAdConfigConvertTest : public engine::testing::EngineFixture {
 protected:
  static LumoVideoAdsConfig Remote(std::vector<std::string> global, std::vector<std::string> negative = {}) {
    LumoVideoAdsConfig remote;
    // The network settings are created even when a test does not fill them, because without them
    // there would be no model to look at.
    remote.sdk_config.emplace();
    remote.placement_config.emplace();
    remote.placement_config->global = std::move(global);
    remote.placement_config->negative = std::move(negative);
    return remote;
  }
};

// One unit text of the "global" list and the unit it gives, if any.
struct UnitCase {
  const char* text;
  std::optional<LumoVideoPlacementIdModel> unit;
};

TEST_F(LumoVideoAdConfigConvertTest, UnitTextsGiveUnitsOrAreSkipped) {
  using T = LumoVideoAdType;
  // Missing parts are filled in: no cap gives 1 and no id gives an empty one, while parts after
  // the third are ignored. A cap that is written must be a whole 32-bit number, with one sign and
  // outer spaces allowed: " +4 " gives 4, but an empty text, "2.5" or 2147483648 drops the unit.
  // Zero and negative caps pass here, and the ads cache then treats them as reached from the
  // start. Spaces in the id are kept. "AdMob" and "FB_AN" show that case is ignored for those
  // names, but "facebook" counts in lower case alone.
  const std::vector<UnitCase> cases = {
      {"admob#unit-a#3", LumoVideoPlacementIdModel{T::admob, "unit-a", 3}},
      {"admob#unit-a", LumoVideoPlacementIdModel{T::admob, "unit-a", 1}},
      {"admob", LumoVideoPlacementIdModel{T::admob, "", 1}},
      {"admob#unit-a#2#x", LumoVideoPlacementIdModel{T::admob, "unit-a", 2}},
      {"AdMob#unit-a#1", LumoVideoPlacementIdModel{T::admob, "unit-a", 1}},
      {"facebook#unit-b#1", LumoVideoPlacementIdModel{T::fb_an, "unit-b", 1}},
      {"FB_AN#unit-b#1", LumoVideoPlacementIdModel{T::fb_an, "unit-b", 1}},
      {"FACEBOOK#unit-b#1", std::nullopt},
      {"count#unit-a#1", std::nullopt},
      {"nonet#unit-a#1", std::nullopt},
      {"admob# unit-a #1", LumoVideoPlacementIdModel{T::admob, " unit-a ", 1}},
      {"admob#unit-a# +4 ", LumoVideoPlacementIdModel{T::admob, "unit-a", 4}},
      {"admob#unit-a#-2", LumoVideoPlacementIdModel{T::admob, "unit-a", -2}},
      {"admob#unit-a#0", LumoVideoPlacementIdModel{T::admob, "unit-a", 0}},
      {"admob##3", LumoVideoPlacementIdModel{T::admob, "", 3}},
      {"admob#unit-a#", std::nullopt},
      {"admob#unit-a#2.5", std::nullopt},
      {"admob#unit-a#+-2", std::nullopt},
      {"admob#unit-a#2 1", std::nullopt},
      {"admob#unit-a#2147483647", LumoVideoPlacementIdModel{T::admob, "unit-a", 2147483647}},
      {"admob#unit-a#2147483648", std::nullopt},
      {"admob#unit-a#-2147483649", std::nullopt},
  };
  for (const UnitCase& c : cases) {
    SCOPED_TRACE(c.text);
    const auto model = LumoVideoAdConfigConvert::toInitializationModel(Remote({c.text}));
    ASSERT_TRUE(model);
    const auto& units = model->placementModels.at(0).placementIdModels;
    // Stops the case here on a wrong count, so that units[0] is not read from an empty list.
    ASSERT_EQ(units.size(), c.unit ? 1u : 0u);
    if (c.unit) {
      EXPECT_EQ(units[0].platform, c.unit->platform);
      EXPECT_EQ(units[0].placementId, c.unit->placementId);
      EXPECT_EQ(units[0].cap, c.unit->cap);
    }
  }
}

TEST_F(LumoVideoAdConfigConvertTest, BothPlacementModelsAlwaysExistInOrder) {
  // "unit-a" comes twice with different caps; both entries stay, since removing one would shift
  // the positions that GetPlacementIdOrder gives.
  LumoVideoAdsConfig onlyGlobal = Remote({"admob#unit-a#1", "admob#unit-b#1", "admob#unit-a#2"});
  auto model = LumoVideoAdConfigConvert::toInitializationModel(onlyGlobal);
  ASSERT_EQ(model->placementModels.size(), 2u);
  EXPECT_EQ(model->placementModels[0].placementKey, "global");
  EXPECT_EQ(model->placementModels[0].placementIdModels.size(), 3u);  // duplicates stay
  EXPECT_EQ(model->placementModels[1].placementKey, "negative");
  EXPECT_TRUE(model->placementModels[1].placementIdModels.empty());

  // Without the placement section both models are still there and empty, so code may index 0 and 1
  // without asking first.
  onlyGlobal.placement_config.reset();
  model = LumoVideoAdConfigConvert::toInitializationModel(onlyGlobal);
  ASSERT_EQ(model->placementModels.size(), 2u);
  EXPECT_TRUE(model->placementModels[0].placementIdModels.empty());
  EXPECT_EQ(model->management_config.cap_reset_interval, 0);
  EXPECT_EQ(model->internalEventPercentage, 0);
}

TEST_F(LumoVideoAdConfigConvertTest, MissingSectionOrNetworkSettingsGiveNoModel) {
  EXPECT_FALSE(LumoVideoAdConfigConvert::toInitializationModel(std::nullopt));
  // The unit list is intact here; the missing network settings alone are enough to refuse the
  // model.
  LumoVideoAdsConfig noSettings = Remote({"admob#unit-a#1"});
  noSettings.sdk_config.reset();
  EXPECT_FALSE(LumoVideoAdConfigConvert::toInitializationModel(noSettings));
  EXPECT_TRUE(Logged("video config is null or empty"));
}

TEST_F(LumoVideoAdConfigConvertTest, NetworkAndManagementSettingsAreTakenByFieldName) {
  LumoVideoAdsConfig remote = Remote({});
  remote.sdk_config->adcolony.emplace().app_id = "colony";
  remote.sdk_config->admob.emplace();
  remote.sdk_config->admob->id_failure_retry_interval = 30;
  remote.sdk_config->admob->max_concurrent_placement_number = 2;
  remote.sdk_config->facebook.emplace().api_key = "fb-key";
  remote.management_config.emplace();
  remote.management_config->platform_cache_count = 4;
  remote.management_config->cap_reset_interval = 600;
  const auto model = LumoVideoAdConfigConvert::toInitializationModel(remote);
  ASSERT_TRUE(model);
  const LumoVideoInitializationSDKModels& sdks = model->SDKs;
  // Networks that the remote section does not name stay empty instead of getting default settings.
  EXPECT_FALSE(sdks.vungle || sdks.unity || sdks.ironsource || sdks.applovin || sdks.chartboost || sdks.bytedance);
  ASSERT_TRUE(sdks.admob);
  EXPECT_EQ(sdks.admob->id_failure_retry_interval, 30);
  EXPECT_EQ(sdks.admob->max_concurrent_placement_number, 2);
  // The remote field is called facebook, but the network is looked up as fb_an.
  EXPECT_EQ(sdks.GetSDKConfig(LumoVideoAdType::fb_an)->api_key, "fb-key");
  // adcolony was given an app_id above and still has no settings in the model.
  EXPECT_EQ(sdks.GetSDKConfig(LumoVideoAdType::adcolony), nullptr);
  EXPECT_EQ(model->management_config.cap_reset_interval, 600);
}

TEST_F(LumoVideoAdConfigConvertTest, CredentialsNeverReachTheLog) {
  LumoVideoAdsConfig remote = Remote({});
  remote.sdk_config->admob.emplace();
  remote.sdk_config->admob->app_id = "secret-app-id";
  remote.sdk_config->admob->api_key = "secret-api-key";
  // A harmless value marks the expected log line. Finding it proves that the settings were logged,
  // without which the search for "secret" would pass on an empty log.
  remote.sdk_config->admob->id_max_failure_count = 7;
  ASSERT_TRUE(LumoVideoAdConfigConvert::toInitializationModel(remote));
  EXPECT_TRUE(Logged("sdk config {\"admob\":{\"id_failure_retry_interval\":0,\"id_max_failure_count\":7"));
  // Both credentials contain this word, so one search covers app_id and api_key.
  EXPECT_FALSE(Logged("secret"));
}

TEST_F(LumoVideoAdConfigConvertTest, PlacementIdOrderIsThePositionInTheGlobalList) {
  const auto model = LumoVideoAdConfigConvert::toInitializationModel(
      Remote({"admob#unit-a#1", "vungle#unit-b#1", "admob#unit-c#1", "unity#unit-b#1"}, {"admob#unit-n#1"}));
  // "unit-b" is listed for vungle at 2 and for unity at 4. The network is not part of the
  // question, so the first match wins; positions count from 1.
  EXPECT_EQ(model->GetPlacementIdOrder("global", "unit-b"), 2);
  EXPECT_EQ(model->GetPlacementIdOrder("global", "unit-n"), -1);
  // Each key counts in its own list: "unit-n" is first under "negative" and unknown under
  // "global".
  EXPECT_EQ(model->GetPlacementIdOrder("negative", "unit-n"), 1);
  EXPECT_EQ(model->GetPlacementIdOrder("missing", "unit-a"), -1);
  // The result points into the model itself and not to a copy, so it is valid only as long as the
  // model is. Keys are compared with their case, hence the null pointer for "Global".
  EXPECT_EQ(model->GetPlacementModel("negative"), &model->placementModels[1]);
  EXPECT_EQ(model->GetPlacementModel("Global"), nullptr);
}

}  // namespace
}  // namespace game
