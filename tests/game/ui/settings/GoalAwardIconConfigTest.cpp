/*
 * Checks which picture, background, colour, name, level text and card limit a reward gets. Rewards
 * are built by two small helpers, while SetUp fills the fixture's config, calls Start and then
 * fetches the one award object that the tests share. The picture, colour and text lookups run as
 * tables whose rows pair a reward with its expected results. Other steps switch the town or unlock
 * a character or card and then query the same award object again, so its answers must follow the
 * current state.
 */
#include "game/ui/settings/GoalAwardIconConfig.h"

#include <gtest/gtest.h>

#include "ViewSettingsFixture.h"
#include "game/economy/BusinessService.h"
#include "game/economy/Character.h"
#include "game/economy/CharacterService.h"
#include "game/economy/GalleryBusiness.h"
#include "game/services/RewardInfo.h"
#include "game/ui/settings/CharacterViewConfig.h"
#include "game/ui/settings/StoreSetting.h"

using namespace game;

namespace {

// Rewards built here differ in type and id alone, as each call leaves the amount at 1.
RewardItem Item(PropType type, int id, std::int32_t amount = 1) {
  RewardItem item;
  item.PropType = type;
  item.RewardId = id;
  item.RewardAmount = amount;
  return item;
}

// The items are taken by value and moved in, so a table row can pass a braced list directly. An
// empty list leaves the box type as the only thing to choose a picture by.
RewardInfo Info(LumoBoxType box, std::vector<RewardItem> items) {
  RewardInfo info;
  info.LumoBoxType = box;
  info.RewardItems = std::move(items);
  return info;
}

// Characters and a business card under the ids the shipped pictures use: 101 common, 201 rare,
// 1 epic, 3 legendary, business 1 rare; two levels of perks and the card costs 4 then 9.
class GoalAwardIconConfigTest : public game::testing::ViewSettingsFixture {
 protected:
  void SetUp() override {
    ViewSettingsFixture::SetUp();
    // CardsTheNextLevelNeeds relies on this list having two entries: it treats level 2 as the top
    // level, so adding a perk here may change its last expectation.
    const std::vector<UpgradePerk> perks = {game::testing::Perk(BonusType::RevenueProfit, 2),
                                            game::testing::Perk(BonusType::RevenueProfit, 3)};
    // One character for each of the four rarities the tables check, so a row can reach a rarity
    // through the id alone. Id 999 must stay unused, as the tables take it for an unknown
    // character.
    for (auto [id, rarity, name] : {std::tuple{101, ItemRarity::Common, "Lemon Lad"}, std::tuple{201, ItemRarity::Rare, "Lemon Lord"},
                                    std::tuple{1, ItemRarity::Epic, "Boss Buster"}, std::tuple{3, ItemRarity::Legendary, "Iron Fist"}}) {
      CharacterConfig character = game::testing::Manager(id, InfluenceType::AllBusiness, 0, perks);
      character._characterRarity = rarity;
      character.displayName = name;
      config.characters.push_back(character);
    }
    BusinessConfig business = game::testing::WorkedBusiness(1);
    business._businessRarity = ItemRarity::Rare;
    business.upgradeBonuses = perks;
    config.businesses = {business};
    config.season = {game::testing::WorkedSeasonEntry(1)};
    // The two costs differ so that reading the wrong entry shows: 4 is expected at level 1, and 9
    // would mean the lookup is one entry too far.
    UpgradeCost first, second;
    first._cards = 4;
    second._cards = 9;
    config.costs = {first, second};
    // Fill the config before this call and fetch award after it. The tests count on finding these
    // characters and the business through CharacterService and BusinessService.
    Start();
    award = ui().GoalAwardIconConfig();
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use award
    // without checking it again.
    ASSERT_TRUE(award);
  }
  std::shared_ptr<const GoalAwardIconConfig> award;
};

TEST_F(GoalAwardIconConfigTest, AwardAndGoalCompletePictures) {
  // Each reward has three expected names because the three lookups differ. Coins give "coin" as
  // event award but "coin_done" for a completed goal, and cash gives "award_cash_icon" for the
  // first two but "cash" as the main award.
  struct Case {
    const char* what;
    RewardInfo info;
    std::string eventAward, goalComplete, mainAward;
    // True when the picture shows a character, which the lookups report through their second
    // argument.
    bool character;
  };
  const Case cases[] = {
      {"bronze", Info(LumoBoxType::GoalBronze, {}), "goal_box_bronze", "goal_box_bronze_done", "goal_box_bronze", false},
      {"silver", Info(LumoBoxType::GoalSilver, {}), "goal_box_silver", "goal_box_silver_done", "goal_box_silver", false},
      {"gold", Info(LumoBoxType::GoalGold, {Item(PropType::Currency, 1)}), "goal_box_gold", "goal_box_gold_done",
       "goal_box_gold", false},
      {"store box", Info(LumoBoxType::StoreGold, {}), "none", "none", "none", false},
      {"character card", Info(LumoBoxType::None, {Item(PropType::CharacterCard, 101)}), "character_101_head",
       "character_101_head", "character_101", true},
      {"character", Info(LumoBoxType::None, {Item(PropType::Character, 201)}), "character_201_head", "character_201_head",
       "character_201", true},
      {"business card", Info(LumoBoxType::None, {Item(PropType::BusinessCard, 1)}), "business_1", "business_1", "business_1",
       false},
      {"cash", Info(LumoBoxType::None, {Item(PropType::Currency, 1)}), "award_cash_icon", "award_cash_icon", "cash", false},
      {"coins", Info(LumoBoxType::None, {Item(PropType::Currency, 2)}), "coin", "coin_done", "coin", false},
      {"cola", Info(LumoBoxType::None, {Item(PropType::Currency, 3)}), "award_cola", "award_cola", "cola", false},
      {"other currency", Info(LumoBoxType::None, {Item(PropType::Currency, 4)}), "none", "none", "none", false},
      {"skin", Info(LumoBoxType::None, {Item(PropType::Skin, 1)}), "none", "none", "none", false},
      {"two items", Info(LumoBoxType::None, {Item(PropType::Currency, 1), Item(PropType::Currency, 2)}), "none", "none",
       "none", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Start from the opposite of the expected flag, so a lookup that leaves the argument untouched
    // fails. For coins the flag begins as true and must come back false.
    bool character = !c.character;
    EXPECT_EQ(Name(award->GetEventAwardSprite(&c.info, character)), c.eventAward);
    EXPECT_EQ(character, c.character);
    character = !c.character;
    EXPECT_EQ(Name(award->GetGoalCompleteSprite(&c.info, character)), c.goalComplete);
    EXPECT_EQ(character, c.character);
    EXPECT_EQ(Name(award->GetAwardSprite(&c.info, character)), c.mainAward);
  }
  // A null reward must give no sprite and still clear the flag, hence the start value of true.
  bool character = true;
  EXPECT_EQ(Name(award->GetEventAwardSprite(nullptr, character)), "none");
  EXPECT_FALSE(character);
  // Passing true selects the full picture, character_1. TownPicturesFollowTheTown passes false and
  // gets a head picture instead, such as character_171_head.
  EXPECT_EQ(Name(award->GetEventRewardCard(Item(PropType::CharacterCard, 1), true, character)), "character_1");
  EXPECT_TRUE(character);
}

TEST_F(GoalAwardIconConfigTest, TownPicturesFollowTheTown) {
  bool character = false;
  const auto mainCash = award->GetCurrencyEventRewardIcon(1);
  ASSERT_TRUE(mainCash);
  // Character 101 has a picture in the main town, so the empty result for the same call after the
  // switch is due to the town and not to a bad id.
  EXPECT_TRUE(award->GetEventRewardCard(Item(PropType::CharacterCard, 101), false, character));
  SwitchToEventTown();
  const auto eventCash = award->GetCurrencyEventRewardIcon(1);
  ASSERT_TRUE(eventCash);
  EXPECT_NE(eventCash, mainCash);
  // The event town pictures only its own characters.
  EXPECT_FALSE(award->GetEventRewardCard(Item(PropType::CharacterCard, 101), false, character));
  EXPECT_EQ(Name(award->GetEventRewardCard(Item(PropType::CharacterCard, 171), false, character)), "character_171_head");
  // Coins are the same picture in both towns.
  EXPECT_EQ(Name(award->GetCurrencyEventRewardIcon(2)), "coin");
}

TEST_F(GoalAwardIconConfigTest, CardBackgroundsAndColours) {
  // Some expected inner light colours belong to these two settings, so they are read from there
  // and not written as literals. Retuning a shipped colour then needs no change in the table.
  const auto view = ui().CharacterViewSetting();
  const auto store = ui().StoreSetting();
  ASSERT_TRUE(view && store);
  const GoalAwardIconConfig& a = *award;
  const engine::Color white = engine::Color::white();
  // The fallbacks differ per column. A legendary character takes the common background but white
  // colours, an unknown character has no background at all, and a currency without its own picture
  // still keeps the resources text colour.
  struct Case {
    const char* what;
    RewardItem item;
    std::string background;
    engine::Color innerLight, typeText;
  };
  const Case cases[] = {
      {"common character", Item(PropType::CharacterCard, 101), "item_bg_common", view->_commonInnerLightColor,
       a._commonCharacterCardTypeTextColor},
      {"rare character", Item(PropType::Character, 201), "item_bg_rare", view->_rareInnerLightColor,
       a._rareCharacterCardTypeTextColor},
      {"epic character", Item(PropType::CharacterCard, 1), "item_bg_epic", view->_epicInnerLightColor,
       a._epicCharacterCardTypeTextColor},
      {"legendary character", Item(PropType::CharacterCard, 3), "item_bg_common", white, white},
      {"unknown character", Item(PropType::CharacterCard, 999), "none", white, white},
      {"business card", Item(PropType::BusinessCard, 1), "business_card_bg", a._businessInnerLightColor,
       a._businessCardTypeTextColor},
      {"cash", Item(PropType::Currency, 1), "cash_card_bg", a._cashInnerLightColor, a._resourcesCardTypeTextColor},
      {"coins", Item(PropType::Currency, 2), "coin_bg", store->CoinInnerLightColor(), a._resourcesCardTypeTextColor},
      {"cola", Item(PropType::Currency, 3), "cola_card_bg", store->ColaInnerLightColor(), a._resourcesCardTypeTextColor},
      {"other currency", Item(PropType::Currency, 7), "none", white, a._resourcesCardTypeTextColor},
      {"skin", Item(PropType::Skin, 1), "none", white, white},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Name(a.GetRewardCardBackground(c.item)), c.background);
    EXPECT_EQ(a.GetRewardCardInnerLightColor(c.item), c.innerLight);
    EXPECT_EQ(a.GetCardTypeTextColor(c.item), c.typeText);
  }
  EXPECT_EQ(Name(a.GetBusinessCardBgSprite()), "business_card_bg");
}

TEST_F(GoalAwardIconConfigTest, CardTexts) {
  // Rarity text depends on the type first: a currency reads "Resource" whatever its id, a skin
  // reads "Common", and an unknown character reads "None". The level is "0" for a locked or
  // unknown card, a sprite tag for a known currency and empty for the rest.
  struct Case {
    RewardItem item;
    std::string rarity, name, level;
  };
  const Case cases[] = {
      {Item(PropType::CharacterCard, 101), "Common", "Lemon Lad", "0"},
      {Item(PropType::Character, 3), "Legendary", "Iron Fist", "0"},
      {Item(PropType::CharacterCard, 999), "None", "", "0"},
      {Item(PropType::BusinessCard, 1), "Rare", "Lemonade", "0"},
      {Item(PropType::Currency, 1), "Resource", "Cash", "<sprite=11>"},
      {Item(PropType::Currency, 2), "Resource", "Coin", "<sprite=2>"},
      {Item(PropType::Currency, 5), "Resource", "", ""},
      {Item(PropType::Skin, 1), "Common", "", ""},
      {Item(PropType::SkinCard, 1), "Common", "", ""},
  };
  for (const Case& c : cases) {
    // The label for a failing row is type times 1000 plus id. Ids here stay below 1000, so two
    // rewards cannot share a label.
    SCOPED_TRACE(static_cast<int>(c.item.PropType) * 1000 + c.item.RewardId);
    EXPECT_EQ(award->GetCardRarityDesc(c.item), c.rarity);
    EXPECT_EQ(award->GetRewardCardName(c.item), c.name);
    EXPECT_EQ(award->GetRewardLevel(c.item), c.level);
  }
  EXPECT_EQ(award->GetRewardLevel(Item(PropType::Currency, 3)), "<sprite=4>");
  // Unlocking through the service must show in the next lookup: the level for 101 goes from the
  // "0" in the table to "1".
  CharacterService::Instance().FindCharacterById(101)->Unlock();
  EXPECT_EQ(award->GetRewardLevel(Item(PropType::CharacterCard, 101)), "1");
  // Cola is named by the town's own texts.
  EXPECT_EQ(award->GetRewardCardName(Item(PropType::Currency, 3)), "Cola");
  SwitchToEventTown();
  EXPECT_EQ(award->GetRewardCardName(Item(PropType::Currency, 3)), "Sprinkles");
}

TEST_F(GoalAwardIconConfigTest, CardsTheNextLevelNeeds) {
  // Minus one means that no card count applies. Both cards are still locked here, so they give it
  // even though costs are configured.
  EXPECT_EQ(award->RewardLevelLimitCount(PropType::CharacterCard, 101), -1);
  EXPECT_EQ(award->RewardLevelLimitCount(PropType::BusinessCard, 1), -1);
  Character* character = CharacterService::Instance().FindCharacterById(101);
  GalleryBusiness* card = BusinessService::Instance().FindBusinessInGalleryById(1);
  // Both pointers are dereferenced below, so a failed lookup has to end the test at this point.
  ASSERT_TRUE(character && card);
  character->Unlock();
  card->Unlock();
  // An unlocked character is at level 1, where the first cost entry applies, hence 4 and not 9.
  EXPECT_EQ(award->RewardLevelLimitCount(PropType::CharacterCard, 101), 4);
  // The RewardItem overload must agree with the one that takes type and id; the unlocked business
  // also stands at its first cost.
  EXPECT_EQ(award->RewardLevelLimitCount(Item(PropType::BusinessCard, 1)), 4);
  // Only character cards count: a character reward has no card limit.
  EXPECT_EQ(award->RewardLevelLimitCount(PropType::Character, 101), -1);
  EXPECT_EQ(award->RewardLevelLimitCount(PropType::Currency, 1), -1);
  EXPECT_EQ(award->RewardLevelLimitCount(PropType::CharacterCard, 999), -1);
  // At the top level there is no next level.
  character->CharacterData()->SetCharacterLevel(2);
  EXPECT_EQ(award->RewardLevelLimitCount(PropType::CharacterCard, 101), -1);
}

}  // namespace
