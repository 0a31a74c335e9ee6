/*
 * Checks the store's pictures, colours, names, messages and box text. Lookups by box type, pack
 * tier and currency run as tables against the shipped setting, which SetUp fetches into a shared
 * member. The skin test keeps that one object while it switches towns and unloads the assets,
 * which shows that its skin values are looked up afresh. BoxContent is static and depends on the
 * current town and on the unit source set in FormatUtils.
 */
#include "game/ui/settings/StoreSetting.h"

#include <gtest/gtest.h>

#include "ViewSettingsFixture.h"
#include "engine/resources/SettingsAsset.h"
#include "game/core/FormatUtils.h"
#include "game/services/ChanceOfGettingInfo.h"
#include "game/ui/settings/UIColorSetting.h"

using namespace game;

namespace {

class StoreSettingTest : public game::testing::ViewSettingsFixture {
 protected:
  void SetUp() override {
    ViewSettingsFixture::SetUp();
    store = ui().StoreSetting();
    // The tests dereference store without a check, since a failed assertion here keeps their
    // bodies from running.
    ASSERT_TRUE(store);
  }
  std::shared_ptr<const StoreSetting> store;
};

TEST_F(StoreSettingTest, BoxPicturesByType) {
  // The columns fall back differently. Background and icon use "free" for all but the two paid
  // store boxes, the opening pictures tell the goal, boss and deal boxes apart, and the preview
  // uses "gold" for all but the legendary box. GoalBronze therefore gives box_bg_free,
  // box_mask_bronze and box_preview_bg_gold.
  struct Case {
    LumoBoxType type;
    const char *background, *icon, *opening, *preview;
  };
  const Case cases[] = {
      {LumoBoxType::StoreLegendary, "legendary", "legendary", "legendary", "legendary"},
      {LumoBoxType::StoreGold, "gold", "gold", "gold", "gold"},
      {LumoBoxType::GoalGold, "free", "free", "gold", "gold"},
      {LumoBoxType::GoalBronze, "free", "free", "bronze", "gold"},
      {LumoBoxType::GoalSilver, "free", "free", "silver", "gold"},
      {LumoBoxType::Boss, "free", "free", "boss", "gold"},
      {LumoBoxType::SpecialDeal, "free", "free", "deal", "gold"},
      {LumoBoxType::StoreFree, "free", "free", "free", "gold"},
      {LumoBoxType::None, "free", "free", "free", "gold"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // Mask, cover and container share this suffix. It is a std::string because two char pointers
    // cannot be joined with a plus sign.
    const std::string opening = c.opening;
    EXPECT_EQ(Name(store->GetBoxBackgroundByType(c.type)), std::string("box_bg_") + c.background);
    EXPECT_EQ(Name(store->GetBoxIconByType(c.type)), std::string("box_icon_") + c.icon);
    EXPECT_EQ(Name(store->GetBoxMaskByType(c.type)), "box_mask_" + opening);
    EXPECT_EQ(Name(store->GetBoxCoverByType(c.type)), "box_cover_" + opening);
    EXPECT_EQ(Name(store->GetBoxContainerByType(c.type)), "box_container_" + opening);
    EXPECT_EQ(Name(store->GetBoxPreviewBackgroundByType(c.type)), std::string("box_preview_bg_") + c.preview);
  }
}

TEST_F(StoreSettingTest, BoxColoursAndNamesByType) {
  const auto colors = ui().ColorSetting();
  ASSERT_TRUE(colors);
  // GoalGold is coloured and named as a free box in spite of its type; just its preview background
  // is the gold one, which the boss box shares.
  struct Case {
    LumoBoxType type;
    engine::Color banner, title, light, previewBg;
    std::string name;
  };
  const Case cases[] = {
      {LumoBoxType::StoreLegendary, store->_legendaryBoxBannerColor, store->_legendaryBoxTitleColor,
       colors->StoreLegendaryLightColor(), store->_legendaryBoxPreviewBgColor, "Legendary Box"},
      {LumoBoxType::StoreGold, store->_goldyBoxBannerColor, store->_goldyBoxBannerTitleColor, colors->StoreGoldLightColor(),
       store->_goldBoxPreviewBgColor, "Gold Box"},
      {LumoBoxType::GoalGold, store->_freeBoxBannerColor, store->_freeBoxBannerTitleColor, colors->StoreFreeLightColor(),
       store->_goldBoxPreviewBgColor, "Free Box"},
      {LumoBoxType::Boss, store->_freeBoxBannerColor, store->_freeBoxBannerTitleColor, colors->StoreFreeLightColor(),
       store->_goldBoxPreviewBgColor, "Free Box"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    EXPECT_EQ(store->GetBoxBannerColor(c.type), c.banner);
    EXPECT_EQ(store->GetBoxTitleColor(c.type), c.title);
    EXPECT_EQ(store->GetBoxLightColorByType(c.type), c.light);
    EXPECT_EQ(store->GetBoxPreviewTextBgColor(c.type), c.previewBg);
    EXPECT_EQ(store->GetBoxNameByType(c.type), c.name);
  }
  // The shipped colours are told apart, so the rows above test something.
  EXPECT_NE(store->_legendaryBoxBannerColor, store->_freeBoxBannerColor);
  EXPECT_NE(colors->StoreGoldLightColor(), colors->StoreFreeLightColor());
}

TEST_F(StoreSettingTest, PackIconsByTier) {
  // Tiers out of range take the first icon, so 0, 7 and -1 give coin_1. Coin icons go on to tier 6
  // while the other packs stop at 3, so tier 4 gives coin_4 but timeskip_common and cola_common.
  struct Case {
    int tier;
    const char *pack, *coin;
  };
  const Case cases[] = {{0, "common", "coin_1"}, {1, "common", "coin_1"}, {2, "rare", "coin_2"}, {3, "epic", "coin_3"},
                        {4, "common", "coin_4"}, {6, "common", "coin_6"}, {7, "common", "coin_1"}, {-1, "common", "coin_1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tier);
    EXPECT_EQ(Name(store->GetTimeSkipIconByType(c.tier)), std::string("timeskip_") + c.pack);
    EXPECT_EQ(Name(store->GetColaIconByType(c.tier)), std::string("cola_") + c.pack);
    EXPECT_EQ(Name(store->GetEventColaIconByType(c.tier)), std::string("cola_") + c.pack);
    EXPECT_EQ(Name(store->GetCoinIconByType(c.tier)), c.coin);
  }
}

TEST_F(StoreSettingTest, SpecialDealIconsByCurrency) {
  // Ids 0 and 4 lie just outside the known currencies and must give no sprite, unlike the pack
  // tiers, which fall back to the first icon.
  const std::pair<int, const char*> cases[] = {
      {1, "special_deal_cash"}, {2, "special_deal_coin"}, {3, "special_deal_cola"}, {0, "none"}, {4, "none"}};
  for (const auto& [currency, name] : cases) {
    EXPECT_EQ(Name(store->GetSpecialDealCardIcon(currency)), name) << currency;
  }
}

TEST_F(StoreSettingTest, StoreSkinFollowsTheTown) {
  const auto mainSkin = store->StoreSkinSetting();
  ASSERT_TRUE(mainSkin);
  // A second call in the same town must return the same skin, so the difference seen after the
  // switch comes from the town and not from loading a new object per call.
  EXPECT_EQ(store->StoreSkinSetting(), mainSkin);
  const engine::Color mainTitle = store->ColaTitleColor();
  const auto mainIcon = store->GetEventColaIconByType(1);
  ASSERT_TRUE(mainIcon);

  SwitchToEventTown();
  const auto eventSkin = store->StoreSkinSetting();
  ASSERT_TRUE(eventSkin);
  EXPECT_NE(eventSkin, mainSkin);
  EXPECT_NE(store->ColaTitleColor(), mainTitle);
  // These getters must pass on the colours of the active skin, so they are compared with eventSkin
  // itself.
  EXPECT_EQ(store->ColaDetailColor(), eventSkin->ColaDetailColor());
  EXPECT_EQ(store->ColaInnerLightColor(), eventSkin->ColaInnerLightColor());
  EXPECT_NE(store->GetEventColaIconByType(1), mainIcon);
  EXPECT_EQ(Name(store->ColaBackground()), "cola_card_bg");

  SwitchToMainTown();
  // A skin still held from the event town would fail here.
  EXPECT_EQ(store->ColaTitleColor(), mainTitle);

  // Without a loaded bundle the skin reads as none and its colours as white.
  assets().UnloadAll();
  EXPECT_FALSE(store->StoreSkinSetting());
  EXPECT_EQ(store->ColaTitleColor(), engine::Color::white());
  // These two icons depend on loaded assets as well, so they read as none even for a known
  // currency and tier.
  EXPECT_EQ(Name(store->GetSpecialDealCardIcon(1)), "none");
  EXPECT_EQ(Name(store->GetEventColaIconByType(2)), "none");
}

TEST_F(StoreSettingTest, MessagesKeepTheirDefaultsWhereTheAssetHasNone) {
  EXPECT_EQ(store->LackCoinMsg(), "Not Enough Gold Coins");
  std::string error, warning;
  // The text sets a single message, so the other two checked below can only come from the defaults
  // in StoreSetting.
  const auto bare = engine::SettingsAsset<StoreSetting>::FromText("{\"_LackColaMsg\": \"No cola\"}", error, warning);
  ASSERT_TRUE(bare);
  EXPECT_EQ(bare->LackCoinMsg(), "Not Enough Gold Coins");
  EXPECT_EQ(bare->LackColaMsg(), "No cola");
  EXPECT_EQ(bare->IapInvalidMsg(), "Not Available Anymore");
}

TEST_F(StoreSettingTest, BoxContentText) {
  // The stub names a unit for power 1 alone, so 1500 is written as 1.5K whatever texts are loaded.
  // The views point at string literals and stay valid after the lambda returns.
  FormatUtils::SetUnitAbbrSource([](int power) { return std::string_view(power == 1 ? "K" : ""); });
  // Parts come in the order cards, cola, cash, and a zero count leaves its part out. The line
  // break stands before the cash: 3 cards with 1500 cash get one, but 2 colas alone get none even
  // with lineBreak set. The trailing spaces are part of the expected text.
  struct Case {
    int cards, colas;
    double cash;
    bool lineBreak;
    std::string expected;
  };
  const Case cases[] = {
      {3, 0, 1500, true, "<size=120%><sprite=5></size>  x3  \n<sprite=11> x1.5K  "},
      {3, 0, 1500, false, "<size=120%><sprite=5></size>  x3  <sprite=11> x1.5K  "},
      {0, 2, 0, true, "<size=120%><sprite=4></size> x2    "},
      {1, 5, 0, false, "<size=120%><sprite=5></size>  x1  <size=120%><sprite=4></size> x5    "},
      {0, 0, 0, true, ""},
  };
  for (const Case& c : cases) {
    ChanceOfGettingInfo info;
    info.MaxNumOfCards = c.cards;
    info.MaxNumOfColas = c.colas;
    info.MaxNumOfCash = c.cash;
    EXPECT_EQ(StoreSetting::BoxContent(info, c.lineBreak), c.expected);
  }
  // The event town writes its own sprite ids in place of the generic tags.
  SwitchToEventTown();
  ChanceOfGettingInfo info;
  info.MaxNumOfColas = 2;
  info.MaxNumOfCash = 1500;
  // Same layout as in the main town, with sprite 14 in place of 4 for cola and 13 in place of 11
  // for cash.
  EXPECT_EQ(StoreSetting::BoxContent(info, false), "<size=120%><sprite=14></size> x2    <sprite=13> x1.5K  ");
  // The source outlives this test, so it is reset to keep the stub from later ones. The EXPECT
  // checks above do not end the test, so the reset runs even when one of them fails.
  FormatUtils::SetUnitAbbrSource(nullptr);
}

}  // namespace
