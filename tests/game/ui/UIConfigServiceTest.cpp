/*
 * Exercises the two lifetimes of the settings that UIConfigService hands out. Resource entries are
 * read once and survive bundle unloads, while bundle entries last until the town changes or their
 * bundle goes. The town switches follow one sequence: load the new bundle, call OnActivityChange,
 * unload the old bundle, change the theme, then read again. Results are compared by pointer, so an
 * equal pointer means a kept entry and a different one a new asset.
 */
#include "game/ui/UIConfigService.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "../core/GameFixture.h"
#include "game/core/EventAssetService.h"
#include "game/core/config/CharacterIconBgSetting.h"
#include "game/core/config/CharacterIconSetting.h"
#include "game/ui/GraphicMixedUtil.h"
#include "game/ui/UILocalizationSettings.h"
#include "game/ui/settings/EventIconSetting.h"
#include "game/ui/settings/EventUILocalizationSettings.h"
#include "game/ui/settings/SkinSpriteSetting.h"
#include "game/ui/settings/CharacterViewConfig.h"
#include "game/ui/settings/AwardSkinIconSetting.h"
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
    // The provider reads the member at call time, so a test changes the theme by assigning it,
    // without setting a new provider.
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
  // An unknown key gives white, not an error.
  EXPECT_EQ(mainSkin->GetColorByKey("no such key"), engine::Color::white());
  // The main bundle holds no event icons: none, and read again at every access.
  EXPECT_FALSE(config().EventIconSetting());
  EXPECT_FALSE(config().EventIconSetting());
  EXPECT_EQ(UILocalizationSettings::ColaPropName(), "Cola");

  // Town switch: the event bundle is loaded, the main one unloaded, the theme changed.
  assets().LoadBundleSync("event_1");
  // The call comes while both bundles are loaded and the theme is still 0, so a read at this point
  // would still find the old town's asset.
  config().OnActivityChange();
  assets().UnloadBundle("main");
  theme = 1;
  const auto eventSkin = config().SkinColorSetting();
  ASSERT_TRUE(eventSkin);
  // The test's own shared pointer keeps the main skin readable after its bundle is unloaded, so
  // the two towns' colours can be compared.
  EXPECT_NE(eventSkin->GetColorByKey("bg_screen_1st"), mainSkin->GetColorByKey("bg_screen_1st"));
  EXPECT_EQ(UILocalizationSettings::ColaPropName(), "Sprinkles");

  // Soft restart: every bundle unloaded, nothing of the event town is left.
  assets().UnloadAll();
  EXPECT_FALSE(config().SkinColorSetting());
  EXPECT_FALSE(config().EventUiLocalizationSettings());
}

TEST_F(UIConfigServiceTest, EveryBundleEntryTakesTheNewTownsAssetAfterASwitch) {
  // One row per bundle entry. Returning shared_ptr<const void> drops the settings' types, so one
  // loop can compare them by address; inMain says whether the main town has the asset.
  struct Entry {
    const char* name;
    std::function<std::shared_ptr<const void>()> read;
    bool inMain;
  };
  UIConfigService& c = config();
  const Entry entries[] = {
      {"character view", [&c] { return c.CharacterViewSetting(); }, true},
      {"skin sprites", [&c] { return c.SkinSpriteSetting(); }, true},
      {"skin colours", [&c] { return c.SkinColorSetting(); }, true},
      {"character icons", [&c] { return c.CharacterIconSetting(); }, true},
      {"award skin", [&c] { return c.AwardSkinIconSetting(); }, true},
      {"event icons", [&c] { return c.EventIconSetting(); }, false},
      {"event texts", [&c] { return c.EventUiLocalizationSettings(); }, true},
      {"character icon backgrounds", [&c] { return c.CharacterIconBgSetting(); }, true},
  };
  // Holding the first town's assets keeps their addresses taken, so a new asset cannot be mistaken
  // for an old one because memory was reused.
  std::vector<std::shared_ptr<const void>> main;
  for (const Entry& e : entries) {
    main.push_back(e.read());
    EXPECT_EQ(main.back() != nullptr, e.inMain) << e.name;
  }
  // Between the teardown and the unload the skins are read again from the old bundle...
  assets().LoadBundleSync("event_1");
  config().OnActivityChange();
  const auto skinDuringTeardown = config().SkinColorSetting();
  // Index 2 is the "skin colours" row, so this line depends on the order of the table.
  EXPECT_EQ(skinDuringTeardown, main[2]);
  // ...and every entry, not only the skins, reads the new town once the old bundle is gone.
  assets().UnloadBundle("main");
  theme = 1;
  for (std::size_t i = 0; i < std::size(entries); ++i) {
    const auto now = entries[i].read();
    EXPECT_TRUE(now) << entries[i].name;
    // For the event icons main[i] is null, so there this repeats the line above; for the other
    // rows it proves a new asset.
    EXPECT_NE(now, main[i]) << entries[i].name;
  }
  // Back in the main town the skin sprites come from "main" again.
  assets().LoadBundleSync("main");
  config().OnActivityChange();
  assets().UnloadBundle("event_1");
  theme = 0;
  EXPECT_TRUE(config().SkinSpriteSetting());
  // The icons read in the event town must not linger, since "main" has none to replace them.
  EXPECT_FALSE(config().EventIconSetting());
}

TEST_F(UIConfigServiceTest, SpriteTagsStayWithoutARowForTheTown) {
  EXPECT_EQ(GraphicMixedUtil::GraphicMixedFormat("<sprite=1> <sprite=11>", GraphicMixedType::All), "<sprite=1> <sprite=11>");
}

}  // namespace
