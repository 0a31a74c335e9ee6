#include "game/ui/UIConfigService.h"

#include <gtest/gtest.h>

#include "../core/GameFixture.h"
#include "game/core/EventAssetService.h"
#include "game/ui/GraphicMixedUtil.h"
#include "game/ui/UILocalizationSettings.h"
#include "game/ui/settings/EventIconSetting.h"
#include "game/ui/settings/GoalAwardIconConfig.h"
#include "game/ui/settings/LootConfigurationSettings.h"
#include "game/ui/settings/ScreenSetting.h"
#include "game/ui/settings/SkinColorSetting.h"
#include "game/ui/settings/StoreSetting.h"
#include "game/ui/settings/UIColorSetting.h"

using namespace game;

namespace {

class UIConfigServiceTest : public game::testing::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    assets().SetContentThemeProvider([this] { return theme; });
    assets().LoadBundleSync("main");
  }
  void TearDown() override {
    assets().UnloadAll();
    GameFixture::TearDown();
  }
  static EventAssetService& assets() { return EventAssetService::Instance(); }
  static UIConfigService& config() { return UIConfigService::Instance(); }
  int theme = 0;
};

TEST_F(UIConfigServiceTest, ResourceEntriesAreReadOnceAndKept) {
  const auto first = config().ScreenSetting();
  ASSERT_TRUE(first);
  EXPECT_EQ(config().ScreenSetting(), first);
  EXPECT_EQ(first->_mapScreenPrefab.path(), "Prefabs/Screens/MapScreen");
}

TEST_F(UIConfigServiceTest, StoreColourAwardAndLootSettingsComeFromTheirResources) {
  const auto store = config().StoreSetting();
  const auto colors = config().ColorSetting();
  const auto award = config().GoalAwardIconConfig();
  const auto loot = config().LootConfigurationSettings();
  ASSERT_TRUE(store && colors && award && loot);
  EXPECT_EQ(config().StoreSetting(), store);
  EXPECT_EQ(config().ColorSetting(), colors);
  EXPECT_EQ(config().GoalAwardIconConfig(), award);
  EXPECT_EQ(config().LootConfigurationSettings(), loot);
  EXPECT_EQ(store->_goldBoxName, "Gold Box");
  EXPECT_EQ(award->_iconLumoGold._spriteName, "goal_box_gold");
  EXPECT_EQ(loot->_maxSingleExplosionSprites, 20);
  EXPECT_EQ(loot->_lootItemPrefab.path(), "Prefabs/Loot/LootItem");
  // Resource entries stay across bundle unloads.
  assets().UnloadAll();
  EXPECT_EQ(config().StoreSetting(), store);
}

TEST_F(UIConfigServiceTest, BundleEntriesFollowTheTownAndEmptyWithTheirBundle) {
  const auto mainSkin = config().SkinColorSetting();
  ASSERT_TRUE(mainSkin);
  EXPECT_EQ(config().SkinColorSetting(), mainSkin);
  EXPECT_EQ(mainSkin->GetColorByKey("no such key"), engine::Color::white());
  // The main bundle holds no event icons: none, and read again at every access.
  EXPECT_FALSE(config().EventIconSetting());
  EXPECT_FALSE(config().EventIconSetting());
  EXPECT_EQ(UILocalizationSettings::ColaPropName(), "");

  // Town switch: the event bundle is loaded, the main one unloaded, the theme changed.
  assets().LoadBundleSync("event_1");
  config().OnActivityChange();
  assets().UnloadBundle("main");
  theme = 1;
  const auto eventSkin = config().SkinColorSetting();
  ASSERT_TRUE(eventSkin);
  EXPECT_NE(eventSkin->GetColorByKey("bg_screen_1st"), mainSkin->GetColorByKey("bg_screen_1st"));
  EXPECT_EQ(UILocalizationSettings::ColaPropName(), "Sprinkles");

  // Soft restart: every bundle unloaded, nothing of the event town is left.
  assets().UnloadAll();
  EXPECT_FALSE(config().SkinColorSetting());
  EXPECT_FALSE(config().EventUiLocalizationSettings());
}

TEST_F(UIConfigServiceTest, SpriteTagsStayWithoutARowForTheTown) {
  EXPECT_EQ(GraphicMixedUtil::GraphicMixedFormat("<sprite=1> <sprite=11>", GraphicMixedType::All), "<sprite=1> <sprite=11>");
}

}  // namespace
