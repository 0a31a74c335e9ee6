/*
 * Checks how an interstitial configuration becomes the model that the ads code starts from. Each
 * unit is a text of the form network#id#cap, and ConvertFrom turns it into a record or skips it
 * without giving up the rest. A remote section goes through CopyFrom first, which brings it into
 * the same configuration type.
 */
#include "game/ads/config/LumoInterstitialInitializationModel.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace game {
namespace {

// An empty unit means that the text must be skipped.
struct UnitCase {
  const char* text;
  std::optional<JxInterstitialPlacementIdModel> unit;
};

TEST(LumoInterstitialInitializationModel, UnitTextsGiveUnitsOrAreSkipped) {
  using P = JxInterstitialAdPlatform;
  // Exactly three parts are needed, with an id that is not empty and a cap of at least 1; spaces
  // around the cap do no harm, so " 2 " gives 2. Network names are matched with their case:
  // "facebook" and "fb_an" both give fb_an, "Facebook" and "FB_AN" give nothing. The video texts
  // follow looser rules, so the two tables are not interchangeable.
  const std::vector<UnitCase> cases = {
      {"admob#unit-a#3", JxInterstitialPlacementIdModel{P::admob, "unit-a", 3}},
      {"admob#unit-a", std::nullopt},
      {"admob#unit-a#2#x", std::nullopt},
      {"admob#unit-a#0", std::nullopt},
      {"admob#unit-a#-1", std::nullopt},
      {"admob##3", std::nullopt},
      {"admob#unit-a#x", std::nullopt},
      {"admob#unit-a# 2 ", JxInterstitialPlacementIdModel{P::admob, "unit-a", 2}},
      {"facebook#unit-b#1", JxInterstitialPlacementIdModel{P::fb_an, "unit-b", 1}},
      {"Facebook#unit-b#1", std::nullopt},
      {"FB_AN#unit-b#1", std::nullopt},
      {"fb_an#unit-b#1", JxInterstitialPlacementIdModel{P::fb_an, "unit-b", 1}},
      {"bytedance#unit-d#1", JxInterstitialPlacementIdModel{P::bytedance_union, "unit-d", 1}},
      {"count#unit-a#1", std::nullopt},
  };
  for (const UnitCase& c : cases) {
    SCOPED_TRACE(c.text);
    LumoInterstitialConfigModel config;
    config.placement_config.emplace().global = {c.text};
    const auto model = LumoInterstitialInitializationModel::ConvertFrom(config);
    // The "global" model exists even when its only unit was skipped, so the result of a bad text
    // is an empty list and not a missing model.
    ASSERT_EQ(model.placementModels.size(), 1u);
    const auto& units = model.placementModels[0].PlacementIdsArray;
    ASSERT_EQ(units.size(), c.unit ? 1u : 0u);
    if (c.unit) {
      EXPECT_EQ(units[0].Platform, c.unit->Platform);
      EXPECT_EQ(units[0].PlacementId, c.unit->PlacementId);
      EXPECT_EQ(units[0].Cap, c.unit->Cap);
    }
  }
}

TEST(LumoInterstitialInitializationModel, MissingPartsGiveEmptyRecords) {
  // With no section at all there is still one "global" model to index, while a network without
  // settings is answered with a null pointer that callers have to check.
  const auto model = LumoInterstitialInitializationModel::ConvertFrom(LumoInterstitialConfigModel{});
  EXPECT_EQ(model.management_config.cap_reset_interval, 0);
  EXPECT_EQ(model.SDKs.GetSDKConfig(JxInterstitialAdPlatform::admob), nullptr);
  ASSERT_EQ(model.placementModels.size(), 1u);
  EXPECT_EQ(model.placementModels[0].PlacementKey, "global");
  EXPECT_TRUE(model.placementModels[0].PlacementIdsArray.empty());
}

TEST(LumoInterstitialInitializationModel, RemoteSectionIsTakenOverByFieldName) {
  LumoInterstitialAdsConfig remote;
  remote.sdk_config.emplace();
  remote.sdk_config->fyber.emplace().app_id = "fyber";
  remote.sdk_config->vungle.emplace().id_max_failure_count = 9;
  remote.management_config.emplace().cap_reset_interval = 300;
  remote.placement_config.emplace().global = {"vungle#unit-v#2", "admob#unit-a#1"};
  const auto model = LumoInterstitialInitializationModel::ConvertFrom(LumoInterstitialConfigModel::CopyFrom(remote));
  EXPECT_EQ(model.management_config.cap_reset_interval, 300);
  ASSERT_NE(model.SDKs.GetSDKConfig(JxInterstitialAdPlatform::vungle), nullptr);
  EXPECT_EQ(model.SDKs.GetSDKConfig(JxInterstitialAdPlatform::vungle)->id_max_failure_count, 9);
  // Settings for fyber were in the remote section, yet the model has none to offer for it.
  EXPECT_EQ(model.SDKs.GetSDKConfig(JxInterstitialAdPlatform::fyber), nullptr);
  // Positions count from 1, so "unit-a" as the second text gives 2, and -1 stands for an unknown
  // unit.
  EXPECT_EQ(model.GetPlacementIdOrder("global", "unit-a"), 2);
  EXPECT_EQ(model.GetPlacementIdOrder("global", "unit-x"), -1);
}

}  // namespace
}  // namespace game
