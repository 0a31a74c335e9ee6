/*
 * Checks the colours chosen by currency, rarity, reward type and town. SetUp adds one character
 * per tested rarity before Start, so that card colours can be looked up by character id. In the
 * tables the expected colour is a field or getter of a setting, or white, which ties each lookup
 * to its source and leaves the shipped values free to change.
 */
#include "game/ui/settings/UIColorSetting.h"

#include <gtest/gtest.h>

#include "ViewSettingsFixture.h"
#include "game/services/RewardItem.h"
#include "game/ui/settings/SkinColorSetting.h"
#include "game/ui/settings/StoreSetting.h"

using namespace game;

namespace {

// Builds a character without perks, so that id and rarity are all that tells two of them apart.
CharacterConfig WithRarity(int id, ItemRarity rarity) {
  CharacterConfig config = game::testing::Manager(id, InfluenceType::AllBusiness, 0, {});
  config._characterRarity = rarity;
  return config;
}

class UIColorSettingTest : public game::testing::ViewSettingsFixture {
 protected:
  void SetUp() override {
    ViewSettingsFixture::SetUp();
    // Ids 7 to 10 run from common to legendary. Id 404 must stay out of this list, as it serves
    // below as the unknown character.
    config.characters = {WithRarity(7, ItemRarity::Common), WithRarity(8, ItemRarity::Rare), WithRarity(9, ItemRarity::Epic),
                         WithRarity(10, ItemRarity::Legendary)};
    Start();
    colors = ui().ColorSetting();
    ASSERT_TRUE(colors);
  }
  std::shared_ptr<const UIColorSetting> colors;
};

TEST_F(UIColorSettingTest, ReadsOnceFromTheBuiltInResources) {
  // Pointers are compared, so a second load with equal colours would fail.
  EXPECT_EQ(ui().ColorSetting(), colors);
  EXPECT_EQ(colors->NewGoalLeftProgressColor(), "#93da50");
}

TEST_F(UIColorSettingTest, CurrencyAndRarityLookUps) {
  const UIColorSetting& c = *colors;
  // The lookups run while the table is being built, all in the main town; the loop then just
  // compares each result with the colour beside it.
  struct Case {
    const char* what;
    engine::Color got, expected;
  };
  // The fallbacks differ per lookup. The tri colours use coin for cash and common for legendary,
  // icon backgrounds use the None colour for legendary, and event card backgrounds use cash for an
  // unknown currency such as 9.
  const Case cases[] = {
      {"tri cola", c.SpecialDealCurrencyTriColor(3), c._specialDealTriColaColor},
      {"tri coin", c.SpecialDealCurrencyTriColor(2), c._specialDealTriCoinColor},
      {"tri cash", c.SpecialDealCurrencyTriColor(1), c._specialDealTriCoinColor},
      {"tri epic", c.SpecialDealCharacterTriColor(ItemRarity::Epic), c._specialDealTriEpicChaColor},
      {"tri rare", c.SpecialDealCharacterTriColor(ItemRarity::Rare), c._specialDealTriRareChaColor},
      {"tri legendary", c.SpecialDealCharacterTriColor(ItemRarity::Legendary), c._specialDealTriCommonChaColor},
      {"icon common", c.GetIconBackgroundColorByRarity(ItemRarity::Common), c.CommonRarityIconBackgroundColor},
      {"icon rare", c.GetIconBackgroundColorByRarity(ItemRarity::Rare), c.RareRarityIconBackgroundColor},
      {"icon epic", c.GetIconBackgroundColorByRarity(ItemRarity::Epic), c.EpicIconBackgroundColor},
      {"icon legendary", c.GetIconBackgroundColorByRarity(ItemRarity::Legendary), c.NoneRarityIconBackgroundColor},
      {"event bg coin", c.GetEventRewardCardBgColor(2), c._eventRewardCardCoinBgColor},
      {"event bg cola", c.GetEventRewardCardBgColor(3), c._eventRewardCardColaBgColor},
      {"event bg cash", c.GetEventRewardCardBgColor(1), c._eventRewardCardCashBgColor},
      {"event bg other", c.GetEventRewardCardBgColor(9), c._eventRewardCardCashBgColor},
      {"number cola", c.GetCardCurrencyNumberTextColor(3), c._colaCardNumberTextColor},
      {"number coin", c.GetCardCurrencyNumberTextColor(2), c._coinCardNumberTextColor},
      {"number other", c.GetCardCurrencyNumberTextColor(0), c._cashCardNumberTextColor},
      {"event number cola", c.GetCardEventCurrencyNumberTextColor(3), ui().StoreSetting()->ColaDetailColor()},
      {"event number coin", c.GetCardEventCurrencyNumberTextColor(2), c._coinCardNumberTextColor},
      {"event number cash", c.GetCardEventCurrencyNumberTextColor(1), c._cashCardNumberTextColor},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(k.got, k.expected) << k.what;
  }
  // Keeps the event cola row from passing by chance: the store's colour must differ from the plain
  // cola card colour.
  EXPECT_NE(c.GetCardEventCurrencyNumberTextColor(3), c._colaCardNumberTextColor);
}

TEST_F(UIColorSettingTest, CardNumberTextColourByPropTypeAndTown) {
  const UIColorSetting& c = *colors;
  // Characters and their cards are coloured by rarity. Legendary characters, the unknown id 404
  // and skins end in white, while cola takes the store's detail colour and not
  // _colaCardNumberTextColor.
  struct Case {
    PropType type;
    int id;
    engine::Color expected;
  };
  const Case mainTown[] = {
      {PropType::CharacterCard, 7, c._commonCharacterCardNumberTextColor},
      {PropType::Character, 8, c._rareCharacterCardNumberTextColor},
      {PropType::CharacterCard, 9, c._epicCharacterCardNumberTextColor},
      {PropType::CharacterCard, 10, engine::Color::white()},
      {PropType::CharacterCard, 404, engine::Color::white()},
      {PropType::BusinessCard, 1, c._businessCardNumberTextColor},
      {PropType::Currency, 3, ui().StoreSetting()->ColaDetailColor()},
      {PropType::Currency, 2, c._coinCardNumberTextColor},
      {PropType::Skin, 1, engine::Color::white()},
  };
  for (const Case& k : mainTown) {
    EXPECT_EQ(c.GetCardNumberTextColor(k.type, k.id), k.expected) << static_cast<int>(k.type) << " " << k.id;
  }
  // The RewardItem overload must give the same answer as the separate type and id; character 9 is
  // epic.
  RewardItem item;
  item.PropType = PropType::CharacterCard;
  item.RewardId = 9;
  EXPECT_EQ(c.GetCardNumberTextColor(item), c._epicCharacterCardNumberTextColor);

  // The event town colours every character by its skin key, whatever the rarity.
  SwitchToEventTown();
  const engine::Color skin = ui().SkinColorSetting()->GetColorByKey("tmp_lumobox_character_num");
  // Without this difference the loop below could pass for character 9 even if the town were
  // ignored.
  EXPECT_NE(skin, c._epicCharacterCardNumberTextColor);
  // Common 7, epic 9 and unknown 404 must now agree, though 404 gave white in the main town.
  for (int id : {7, 9, 404}) {
    EXPECT_EQ(c.GetCardNumberTextColor(PropType::CharacterCard, id), skin) << id;
  }
  // Business cards do not follow the character rule and keep their colour in the event town.
  EXPECT_EQ(c.GetCardNumberTextColor(PropType::BusinessCard, 1), c._businessCardNumberTextColor);
}

}  // namespace
