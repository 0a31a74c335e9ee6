/*
 * Checks the sentence a goal shows the player, built from its type and its raw parameter string.
 * The fixture swaps in a small config of one business, one season entry and one named manager,
 * starts the services on it, then points the goal service at the description formats. Each row of
 * the table passes through a bare definition and a new sub item to its display name.
 */
#include "game/services/GoalSubItem.h"

#include <gtest/gtest.h>

#include "../economy/EconomyFixture.h"
#include "game/player/GoalData.h"
#include "game/services/GoalService.h"
#include "game/ui/UIConfigService.h"

using namespace game;

namespace {

class GoalSubItemTest : public game::testing::EconomyFixture {
 protected:
  void SetUp() override {
    EconomyFixture::SetUp();
    config.businesses = {game::testing::WorkedBusiness(1)};
    config.season = {game::testing::WorkedSeasonEntry(1)};
    CharacterConfig manager = game::testing::Manager(100, InfluenceType::OneBusiness, 1, {});
    // Parameter "100#5" finds this manager by id 100, so the name set here has to match the one in
    // the expected text.
    manager.displayName = "Lemon Lady";
    config.characters = {manager};
    Start();
    GoalService::Instance().goalDescFormat = &UIConfigService::GoalDescFormat;
  }
  std::string Describe(GoalType type, const std::string& parameter) {
    GoalItemConfig definition;
    definition._goalID = 1;
    definition._goalType = type;
    definition._parameter = parameter;
    GoalSubItem item(std::make_shared<GoalData>());
    item.SetGoalItemConfig(definition);
    return item.DisplayName();
  }
};

TEST_F(GoalSubItemTest, DescriptionsComeFromTheShippedTexts) {
  struct Case {
    GoalType type;
    const char* parameter;
    std::string expected;
  };
  // The first number is an id for goals about one target, which turns into a name, and a count for
  // goals about several: "3#10" gives 3 businesses.
  const Case cases[] = {
      {GoalType::BusinessBuild, "1", "Build the Lemonade"},
      {GoalType::BusinessCollection, "1#4", "Collect from the Lemonade"},
      {GoalType::BusinessesCustomerRequirement, "3#10", "Get 3 businesses to 10 customers"},
      {GoalType::TotalCustomerRequirement, "50", "Get 50 customers in total"},
      {GoalType::TheCharacterUpgradeRequirement, "100#5", "Upgrade Lemon Lady to level 5"},
      {GoalType::BusinessesUpgradeRequirement, "2#7", "Upgrade 2 businesses to level 7"},
      {GoalType::CardCollection, "3", "Collect cards"},
      {GoalType::None, "3", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Describe(c.type, c.parameter), c.expected) << static_cast<int>(c.type);
  }
}

}  // namespace
