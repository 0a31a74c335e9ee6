/*
 * Checks how the content store loads its assets and answers look-ups, and what it reports when
 * content is missing or broken. ShippedTown runs against the game's own content, while SmallTown
 * writes a tiny town of its own, so that duplicates and gaps can be placed exactly. Loads go
 * through the shared asset service, which is why the fixtures manage its bundles and theme
 * provider and reset the singletons around each test. The plain tests cover defaults, the
 * singleton and static conversions that need no content.
 */
#include "game/core/DataManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/json/JsonRecord.h"
#include "engine/resources/AssetPaths.h"
#include "game/core/EventAssetService.h"
#include "game/core/SingletonRegistry.h"
#include "tests/engine/resources/AssetFolder.h"

namespace game {
namespace {

// The shipped content with a fresh bundle service; theme is the town in play.
class ShippedTown : public ::testing::Test {
 protected:
  void SetUp() override {
    SingletonRegistry::ResetAllForTests();
    // The provider reads theme at each call, so a test changes town by assigning the field. It
    // holds this, which is why the singletons are reset again before the fixture goes away.
    EventAssetService::Instance().SetContentThemeProvider([this] { return theme; });
    EventAssetService::Instance().LoadBundleSync("main");
  }
  void TearDown() override { SingletonRegistry::ResetAllForTests(); }
  int theme = 0;
};

// A store that has loaded nothing answers with empty lists, empty text or null instead of failing.
// The 25 is a default that a load replaces, for example with 6 in the next test.
TEST(DataManager, AnswersNoneBeforeTheFirstLoad) {
  const DataManager data;
  EXPECT_EQ(data.LastSeasonIndex, 25);
  EXPECT_EQ(data.GetUnitAbbr(1), "");
  EXPECT_TRUE(data.BusinessConfigs().empty());
  EXPECT_TRUE(data.CharacterConfigs().empty());
  EXPECT_EQ(data.SeasonConfig(), nullptr);
  EXPECT_EQ(data.FindActiveBusinessById(1), nullptr);
  EXPECT_EQ(data.FindGoalConfigsByLib(GoalLib::Easy), nullptr);
  EXPECT_EQ(data.FindStoreBoxItemConfigByType(LumoBoxType::StoreFree), nullptr);
  EXPECT_EQ(data.GetUpgradeCostsByRarity(ItemRarity::Common, 0, UpgradeableType::Business), nullptr);
  EXPECT_EQ(data.EventRewardBusinessConfigs(), nullptr);
  EXPECT_EQ(data.BossFightMaxTouchFingerNum(), 10);
}

TEST_F(ShippedTown, LoadsTheMainTown) {
  DataManager data;
  // Asserted rather than expected, because the lines further down dereference what these two calls
  // fill in.
  ASSERT_EQ(data.Initialize(), std::nullopt);
  ASSERT_EQ(data.LoadSeasonData(false, 2), std::nullopt);
  EXPECT_EQ(data.LastSeasonIndex, 6);
  EXPECT_EQ(data.GetUnitAbbr(1), "K");
  EXPECT_EQ(data.GetUnitAbbr(2), "M");
  EXPECT_EQ(data.GetUnitAbbr(0), "");
  EXPECT_EQ(data.SeasonConfig()->ID, 2);
  EXPECT_FALSE(data.BossFightStageInfos().empty());

  // Look-ups give the assets' own records.
  const auto& actives = data.SeasonConfig()->ActiveBusinessConfigs();
  const ActiveBusinessConfig& first = actives.front();
  // Comparing addresses, not contents, shows that the look-ups point into the loaded lists and
  // hand out no copies. A pointer obtained this way is only as durable as the list behind it.
  EXPECT_EQ(data.FindActiveBusinessById(first.RelativeBusinessId()), &first);
  EXPECT_EQ(data.FindCharacterAutoCollectBusiness(first.AutoCollectInfo().AutoCollectCharacterId()), &first);
  EXPECT_EQ(data.FindActiveBusinessById(1), nullptr);  // a business of the first season
  const auto& easy = data.SeasonConfig()->GoalConfig().EasyGoalItemsConfig;
  EXPECT_EQ(data.FindGoalConfigsByLib(GoalLib::Easy), &easy);
  EXPECT_EQ(data.FindGoalItemConfigById(easy[3].GoalID()), &easy[3]);
  EXPECT_EQ(data.FindGoalConfigsByLib(GoalLib::Non), nullptr);
  const BoxConfig* gold = data.FindStoreBoxItemConfigByType(LumoBoxType::StoreGold);
  ASSERT_NE(gold, nullptr);
  EXPECT_EQ(data.FindStoreBoxItemConfigById(gold->Id()), gold);
  EXPECT_NE(data.FindRewardPoolItemById(2), nullptr);
  EXPECT_EQ(data.FindRewardPoolItemById(999), nullptr);
  EXPECT_EQ(data.GetRewardItemsConfigByID(999), nullptr);
  ASSERT_NE(data.GetRewardItemsConfigByID(1), nullptr);
  EXPECT_TRUE(data.GetRewardItemsConfigByID(1)->front()->IsCashReward());
  EXPECT_NE(data.FindSpecialDealLocalItemConfigById(data.SpecialDealLocalItemConfigs().back().SpecialDealID()), nullptr);
  EXPECT_EQ(data.FindSpecialDealLocalItemConfigById(-1), nullptr);
  EXPECT_FALSE(data.TradeItemConfigs().empty());
  EXPECT_FALSE(data.GetFightCharacterIdList().empty());
  EXPECT_EQ(&data.BusinessConfigs(), &data.BusinessConfigs());
}

// Bundle and theme are both switched before HandleContentChanged, since that call loads the
// content in play at that moment. The event's reward lists must still be there after the return to
// the main town, although the businesses themselves are replaced.
TEST_F(ShippedTown, TownSwitchReadsTheEventTownAndKeepsItsRewardListsOnReturn) {
  DataManager data;
  ASSERT_EQ(data.Initialize(), std::nullopt);
  ASSERT_EQ(data.LoadSeasonData(false, 1), std::nullopt);
  const int mainBusinesses = static_cast<int>(data.BusinessConfigs().size());

  EventAssetService::Instance().UnloadBundle("main");
  EventAssetService::Instance().LoadBundleSync("event_1");
  theme = 1;
  ASSERT_EQ(data.HandleContentChanged(true, 3), std::nullopt);
  EXPECT_EQ(data.LastSeasonIndex, 1);
  EXPECT_EQ(data.SeasonConfig()->DisplayName(), "Donut Town");
  EXPECT_NE(static_cast<int>(data.BusinessConfigs().size()), mainBusinesses);
  ASSERT_NE(data.EventRewardBusinessConfigs(), nullptr);
  ASSERT_NE(data.EventRewardCharacterConfigs(), nullptr);
  EXPECT_FALSE(data.CashRequirementInfos().empty());
  // The id is copied out so that it can be compared after the next load, without relying on the
  // record staying in place.
  const int rewardBusiness = data.EventRewardBusinessConfigs()->front().Id();

  EventAssetService::Instance().UnloadBundle("event_1");
  EventAssetService::Instance().LoadBundleSync("main");
  theme = 0;
  ASSERT_EQ(data.HandleContentChanged(false, 1), std::nullopt);
  EXPECT_EQ(data.SeasonConfig()->ID, 1);
  EXPECT_EQ(static_cast<int>(data.BusinessConfigs().size()), mainBusinesses);
  ASSERT_NE(data.EventRewardBusinessConfigs(), nullptr);
  EXPECT_EQ(data.EventRewardBusinessConfigs()->front().Id(), rewardBusiness);
}

// A small hand-made town for the indexing rules.
class SmallTown : public ::testing::Test {
 protected:
  void SetUp() override {
    SingletonRegistry::ResetAllForTests();  // the bundle service reads the new assets root
    assets.Write("Resources/GameData/Units.json", R"({"Units":[{"unit":1,"abbr":"K"},{"unit":2,"abbr":"M"},{"unit":1,"abbr":"k"}]})");
    assets.Write("Resources/GameData/Config/BossFightConfig.json", R"({"_bossFightStageInfos":[{"_totalDamage":5,"_rewardNum":1}]})");
    // Holds the clashes that the indexing test relies on: award 4 appears twice, goal 7 is in two
    // lists, and character 50 automates businesses 1 and 3. Business 2 names a manager but does
    // not support automation, and the hard list is empty.
    assets.Write("Resources/GameData/Season/1/SeasonConfig.json", R"({"ID":1,
      "_rewardConfig":{"RewardItemConfigs":[{"AwardID":4,"AwardInfo":"1:3:5","weight":1},
        {"AwardID":9,"AwardInfo":"1:2:1","weight":1},{"AwardID":4,"AwardInfo":"1:2:7","weight":3}]},
      "_activeBusinessConfigs":[
        {"_relativeBusinessId":1,"_autoCollectInfo":{"_autoCollectCharacterId":50,"_isSupportAutoCollect":true}},
        {"_relativeBusinessId":2,"_autoCollectInfo":{"_autoCollectCharacterId":51,"_isSupportAutoCollect":false}},
        {"_relativeBusinessId":3,"_autoCollectInfo":{"_autoCollectCharacterId":50,"_isSupportAutoCollect":true}}],
      "_goalConfig":{"EasyGoalItemsConfig":[{"_goalID":7,"_goalLib":1}],
                     "MediumGoalItemsConfig":[{"_goalID":8,"_goalLib":2},{"_goalID":7,"_goalLib":2}],
                     "HardGoalItemsConfig":[]}})");
    // Pool 2 is listed twice as well. The season count of 3 is what LastSeasonIndex must show
    // after the load.
    Bundle("main", {{"BusinessesWrapper.asset", R"({"_businessConfigs":[{"ID":1,"costFrom0To100":[5]}]})"},
                    {"CharacterWrapper.asset", R"({"_characterConfigs":[{"ID":50}]})"},
                    {"Core Config.asset", R"({"_seasonCount":3})"},
                    {"RewardPoolConfig.asset", R"({"RewardPoolItemConfigs":[{"PoolId":2,"RewardIds":"1"},{"PoolId":2,"RewardIds":"1;2"}]})"},
                    {"StoreBoxConfig.asset", "{}"},
                    {"SpecialDealConfig.asset", "{}"},
                    {"TradeConfig.asset", "{}"},
                    {"CashRequirementConfig.asset", "{}"}});
  }

  // Writes the files and a manifest that lists their names. This only prepares the bundle; Load
  // brings it into use. Leaving a file out of the list is how a test makes an asset missing.
  void Bundle(const std::string& name, const std::vector<std::pair<std::string, std::string>>& files) {
    engine::json::Json manifest;
    manifest["assets"] = engine::json::Json::array();
    for (const auto& [file, text] : files) {
      manifest["assets"].push_back({{"name", file}});
      assets.Write("StreamingAssets/" + name + "/" + file, text);
    }
    assets.Write("StreamingAssets/" + name + "/manifest.json", engine::json::Dump(manifest));
  }

  void TearDown() override { SingletonRegistry::ResetAllForTests(); }

  // Makes that bundle the current one.
  void Load(const std::string& name) {
    EventAssetService& service = EventAssetService::Instance();
    service.UnloadAll();
    service.LoadBundleSync(name);
    const int theme = name == "main" ? 0 : 9;
    // The lambda copies theme, because the service keeps it after this method returns and the
    // local is gone. Bundles other than main play as theme 9, which matches "event_9".
    service.SetContentThemeProvider([theme] { return theme; });
  }

  AssetFolder assets;
};

// Duplicates are settled differently by list: units, pools and automation keep the later row,
// goals keep the easier list, and awards keep both rows.
TEST_F(SmallTown, IndexesTheSeasonByTheRulesOfItsLists) {
  Load("main");
  DataManager data;
  ASSERT_EQ(data.Initialize(), std::nullopt);
  ASSERT_EQ(data.LoadSeasonData(false, 1), std::nullopt);
  EXPECT_EQ(data.LastSeasonIndex, 3);
  EXPECT_EQ(data.GetUnitAbbr(1), "k");  // the later unit row wins
  // Entries sharing an award id come back together, in asset order.
  const auto* awards = data.GetRewardItemsConfigByID(4);
  ASSERT_NE(awards, nullptr);
  ASSERT_EQ(awards->size(), 2u);
  EXPECT_EQ((*awards)[0]->AwardInfo, "1:3:5");
  EXPECT_EQ((*awards)[1]->AwardInfo, "1:2:7");
  // The later of two pools with one id stays.
  EXPECT_EQ(data.FindRewardPoolItemById(2)->RewardIds, "1;2");
  // An empty list is not entered; a goal id in two lists is found in the easier one.
  EXPECT_EQ(data.FindGoalConfigsByLib(GoalLib::Hard), nullptr);
  EXPECT_EQ(data.FindGoalItemConfigById(7)->GoalLib(), GoalLib::Easy);
  EXPECT_EQ(data.FindGoalItemConfigById(8)->GoalLib(), GoalLib::Medium);
  EXPECT_EQ(data.FindGoalItemConfigById(99), nullptr);
  // Automation by character: the later business with that manager wins; unsupported ones are left out.
  EXPECT_EQ(data.FindCharacterAutoCollectBusiness(50)->RelativeBusinessId(), 3);
  EXPECT_EQ(data.FindCharacterAutoCollectBusiness(51), nullptr);
  // Lacking automation keeps business 2 out of the look-up by character only; by id it is still
  // found.
  EXPECT_NE(data.FindActiveBusinessById(2), nullptr);
  EXPECT_TRUE(assets.logged.empty());
}

// The bundle holds just the character asset, so the first gap the load meets is the business
// asset. The error carries that asset's name, and its reason names the bundle that was searched.
TEST_F(SmallTown, MissingAssetStopsTheLoadNamingIt) {
  Bundle("event_9", {{"CharacterWrapper.asset", R"({"_characterConfigs":[]})"}});
  Load("event_9");
  DataManager data;
  const auto error = data.LoadAssets();
  ASSERT_TRUE(error);
  EXPECT_EQ(error->asset, "BusinessesWrapper.asset");
  EXPECT_NE(error->Message().find("\"BusinessesWrapper.asset\""), std::string::npos);
  EXPECT_FALSE(assets.logged.empty());

  EXPECT_NE(error->reason.find("\"event_9\""), std::string::npos);
  Load("main");
  // No file was written for season 4. A main season is named by its resource path without
  // extension, while an event season is an asset of the bundle, so the two errors name it
  // differently.
  const auto season = data.LoadSeasonData(false, 4);
  ASSERT_TRUE(season);
  EXPECT_EQ(season->asset, "GameData/Season/4/SeasonConfig");
  const auto eventSeason = data.LoadSeasonData(true, 1);
  ASSERT_TRUE(eventSeason);
  EXPECT_EQ(eventSeason->asset, "SeasonConfig.asset");
}

// The files exist on disk, but Load is not called, so the service has no bundle to read. The
// character asset is named as the first to fail.
TEST_F(SmallTown, UnloadedBundleStopsTheLoad) {
  DataManager data;
  const auto error = data.LoadAssets();
  ASSERT_TRUE(error);
  EXPECT_EQ(error->asset, "CharacterWrapper.asset");
  EXPECT_EQ(error->reason, "the content bundle is not loaded");
}

TEST_F(SmallTown, UnreadableMoneyUnitsStopTheLoad) {
  // Replaces the good file from SetUp. Money units are a resource and not part of a bundle, so no
  // Load is needed.
  assets.Write("Resources/GameData/Units.json", "not json");
  DataManager data;
  const auto error = data.LoadMoneyUnits();
  ASSERT_TRUE(error);
  EXPECT_EQ(error->asset, "GameData/Units");
}

// Both businesses lack their price table, and the first one is named. The failed load must leave
// no half-read list behind, so BusinessConfigs stays empty. The file is replaced before Load so
// that the bundle is read with the new text.
TEST_F(SmallTown, EmptyPriceTableIsAContentError) {
  assets.Write("StreamingAssets/main/BusinessesWrapper.asset", R"({"_businessConfigs":[{"ID":1},{"ID":2}]})");
  Load("main");
  DataManager data;
  const auto error = data.LoadAssets();
  ASSERT_TRUE(error);
  EXPECT_EQ(error->asset, "BusinessesWrapper.asset");
  EXPECT_NE(error->reason.find("business 1"), std::string::npos);
  EXPECT_TRUE(data.BusinessConfigs().empty());
}

// Changing a field marks the instance, so finding the default 25 after the reset proves that a new
// one was made. The reference data is not used past that reset, since it refers to the old
// instance.
TEST(DataManagerSingleton, OneInstanceUntilTheTestReset) {
  DataManager& data = DataManager::Instance();
  data.LastSeasonIndex = 7;
  EXPECT_EQ(&DataManager::Instance(), &data);
  SingletonRegistry::ResetAllForTests();
  EXPECT_EQ(DataManager::Instance().LastSeasonIndex, 25);
  SingletonRegistry::ResetAllForTests();
}

// A rarity or kind without a coin price gives kMax, which compares as dearer than the priced ones.
// For two legendary cards the result is infinity, as twice kMax exceeds the float range, so code
// comparing these costs must expect both values.
TEST(DataManager, CoinEquivalentsOfMissingMaterial) {
  constexpr float kMax = std::numeric_limits<float>::max();
  EXPECT_FLOAT_EQ(DataManager::MissingCardEqualsCoinAmount(ItemRarity::Rare, 2, UpgradeableType::Business), 11.75f);
  EXPECT_FLOAT_EQ(DataManager::MissingCardEqualsCoinAmount(ItemRarity::Common, 2, UpgradeableType::Character), 12.25f);
  EXPECT_FLOAT_EQ(DataManager::MissingCardEqualsCoinAmount(ItemRarity::Rare, 3, UpgradeableType::Character), 57.75f);
  EXPECT_FLOAT_EQ(DataManager::MissingCardEqualsCoinAmount(ItemRarity::Epic, 1, UpgradeableType::Character), 115.0f);
  EXPECT_EQ(DataManager::MissingCardEqualsCoinAmount(ItemRarity::Legendary, 1, UpgradeableType::Character), kMax);
  EXPECT_EQ(DataManager::MissingCardEqualsCoinAmount(ItemRarity::None, 1, UpgradeableType::Character), kMax);
  EXPECT_EQ(DataManager::MissingCardEqualsCoinAmount(ItemRarity::Common, 1, static_cast<UpgradeableType>(0)), kMax);
  EXPECT_TRUE(std::isinf(DataManager::MissingCardEqualsCoinAmount(ItemRarity::Legendary, 2, UpgradeableType::Character)));
  // Each missing cola is worth a third of a coin: 7 / 3 = 2.3333333.
  EXPECT_FLOAT_EQ(DataManager::MissingColaEqualsCoinAmount(7), 2.3333333f);
  EXPECT_EQ(DataManager::MissingColaEqualsCoinAmount(0), 0.0f);
}

// One number identifies both kind and id, by a shift for each kind: 5 becomes 25 as a business
// card, and 12 becomes 312 as a character and 1212 as a character card. The kinds in the loop give
// 0 instead of an id.
TEST(DataManager, PropIdsShareOneSpace) {
  EXPECT_EQ(DataManager::GetPropUniqueId(PropType::Currency, 3), 3);
  EXPECT_EQ(DataManager::GetPropUniqueId(PropType::BusinessCard, 5), 25);
  EXPECT_EQ(DataManager::GetPropUniqueId(PropType::Character, 12), 312);
  EXPECT_EQ(DataManager::GetPropUniqueId(PropType::CharacterCard, 12), 1212);
  for (PropType other : {PropType::None, PropType::Skin, PropType::SkinCard}) {
    EXPECT_EQ(DataManager::GetPropUniqueId(other, 5), 0);
  }
}

TEST(DataManager, NamesOnlyCurrencies) {
  std::vector<std::string> errors;
  engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Error) errors.emplace_back(line);
  });
  EXPECT_EQ(DataManager::GetPropNameByUniqueId(1), "Cash");
  EXPECT_EQ(DataManager::GetPropNameByUniqueId(2), "Gold Coins");
  EXPECT_EQ(DataManager::GetPropNameByUniqueId(3), "Cola");
  EXPECT_TRUE(errors.empty());
  // 25 is the id of a business card, so it gives no name, only nullopt and one logged error.
  EXPECT_EQ(DataManager::GetPropNameByUniqueId(25), std::nullopt);
  // The sink holds a reference to errors, so it has to be removed before the vector is destroyed.
  // This comes ahead of ASSERT_EQ, which returns from the test when it fails.
  engine::Log::SetSink(nullptr);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Only support get currency type prop name from here now!!!"), std::string::npos);
}

}  // namespace
}  // namespace game
