/*
 * Checks the conditions that decide whether a guide may start, and the filling of placeholders in
 * guide texts. Conditions are plain objects: a test sets their fields and asks CanGuide, which
 * answers from the current player, businesses and interface. The text tests call the static
 * functions of GuideDialog without opening a dialog.
 */
#include "game/guide/GuideConditions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/economy/Business.h"
#include "game/economy/BusinessService.h"
#include "game/economy/Character.h"
#include "game/economy/CharacterService.h"
#include "game/guide/GuideBusinessConditions.h"
#include "game/guide/GuideDialog.h"
#include "tests/game/services/ShippedGameFixture.h"

namespace game {
namespace {

// Season 1 of the shipped game for a new player: business 1 can be built, the others not yet.
class GuideConditionsTest : public testing::ShippedGameFixture {};

// Cash is compared with the double field, coins and cola with the int field. The rows put a
// misleading value such as 999 into the other field to show that it is ignored. A balance equal to
// the number is enough, so 0 cola meets 0, while None and USD fail even at 0.
TEST_F(GuideConditionsTest, BalancesHoldByTheirOwnNumberAndOtherCurrenciesNever) {
  SetCash(50);
  user->SetCoins(7);
  struct Case {
    UserData::Currency currency;
    int intNum;
    double doubleNum;
    bool holds;
  };
  for (const Case& c : {Case{UserData::Currency::Cash, 999, 50, true}, Case{UserData::Currency::Cash, 0, 50.5, false},
                        Case{UserData::Currency::Coins, 7, 999, true}, Case{UserData::Currency::Coins, 8, 0, false},
                        Case{UserData::Currency::Cola, 0, 0, true}, Case{UserData::Currency::Cola, 1, 0, false},
                        Case{UserData::Currency::None, 0, 0, false}, Case{UserData::Currency::USD, 0, 0, false}}) {
    GuideConditionCurrencyEnoughNum condition;
    condition._currency = c.currency;
    condition._intNum = c.intNum;
    condition._doubleNum = c.doubleNum;
    EXPECT_EQ(condition.CanGuide(), c.holds) << static_cast<int>(c.currency) << " " << c.intNum << " " << c.doubleNum;
  }
}

TEST_F(GuideConditionsTest, BusinessConditionsFollowTheBusinessThroughItsFirstSteps) {
  GuideConditionBusinessCanBuild canBuild;
  canBuild._businessId = 1;
  GuideConditionBusinessCanCollection canCollect;
  canCollect._businessId = 1;
  GuideConditionBusinessSupportAutoCollect supported;
  supported._businessId = 1;
  GuideConditionBusinessCanBuild missing;
  // An id without a business makes the condition false instead of failing.
  missing._businessId = 999;
  EXPECT_FALSE(missing.CanGuide());
  // Support for automation comes from the configuration and holds before the business is built.
  EXPECT_TRUE(supported.CanGuide());
  Business& business = MapBusiness(1);
  // One short of the price fails, and the exact price is enough.
  SetCash(business.BuildCost() - 1);
  EXPECT_FALSE(canBuild.CanGuide());
  SetCash(business.BuildCost());
  EXPECT_TRUE(canBuild.CanGuide());
  EXPECT_FALSE(canCollect.CanGuide());  // not built
  ASSERT_TRUE(business.Build());
  // A built business cannot be built again, so the condition turns false for good at this step.
  EXPECT_FALSE(canBuild.CanGuide());
  EXPECT_FALSE(canCollect.CanGuide());  // its first cycle runs
  // One second more than a full cycle, so that the first payout is ready whatever the rounding to
  // frames.
  Run(TimeSpan::FromSeconds(business.ProductionDuration() + 1));
  EXPECT_TRUE(canCollect.CanGuide());
}

TEST_F(GuideConditionsTest, AClickElementThatIsNotThereCountsAsNotInteractable) {
  for (const bool interactable : {true, false}) {
    GuideConditionUiClickElementInteractable condition;
    condition._clickElementPath = "UIRoot/Nowhere";
    condition._interactable = interactable;
    // A missing element meets the condition that asks for "not interactable" and fails the
    // opposite one.
    EXPECT_EQ(condition.CanGuide(), !interactable);
  }
}

TEST_F(GuideConditionsTest, TheCharacterNamePlaceholderNamesTheAutomationCharacterWhenItStandsAlone) {
  // The expected name comes from the character that automates business 1, so the test follows the
  // shipped data instead of a fixed name.
  Character* manager = CharacterService::Instance().FindCharacterById(
      MapBusiness(1).GetAutoCollectInfo().AutoCollectCharacterId());
  ASSERT_NE(manager, nullptr);
  const std::string name = manager->CharacterConfig().DisplayName();
  struct Case {
    std::string text;
    std::string filled;
  };
  // The name is filled in when the text holds exactly one such placeholder with a known business.
  // With two placeholders, or with ids 0 and 999, the text comes back unchanged.
  const std::vector<Case> cases{
      {"{CharacterName:[BusinessId=1]} runs it.", name + " runs it."},
      {"{CharacterName:[BusinessId=1]} and {CharacterName:[BusinessId=2]}",
       "{CharacterName:[BusinessId=1]} and {CharacterName:[BusinessId=2]}"},  // two: both kept
      {"{CharacterName:[BusinessId=999]}", "{CharacterName:[BusinessId=999]}"},
      {"{CharacterName:[BusinessId=0]}", "{CharacterName:[BusinessId=0]}"},
      {"Welcome to {EventName}!", "Welcome to {EventName}!"},  // the main town is current
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GuideDialog::ParseIntroduceText(c.text), c.filled) << c.text;
  }
}

TEST_F(GuideConditionsTest, TheEventPlaceholdersTakeTheEventsValues) {
  // The share is a fraction and is shown as a percentage: 0.25 becomes 25%. A placeholder that
  // occurs twice, as the event name does here, is replaced in both places.
  const GuideDialog::EventTexts event{"Donut Days", "Sprinkles", 0.25f, 300};
  EXPECT_EQ(GuideDialog::FillEventTexts("{EventName}: {EventConvertPercent} of {EventColaName}, up to {EventConvertMax}; "
                                        "{EventName}",
                                        event),
            "Donut Days: 25% of Sprinkles, up to 300; Donut Days");
}

}  // namespace
}  // namespace game
