/*
 * Checks the texts that UILocalizationSettings picks for rewards, goals, guide dialogs and
 * dialogue lines. Most tests read the settings through UIConfigService, so a change to the wording
 * there fails here too; one builds its own settings to try texts that have no hole or no content.
 * Unknown or empty input is expected to give an empty string, except that a guide dialog's button
 * falls back to a default label.
 */
#include "game/ui/UILocalizationSettings.h"

#include <gtest/gtest.h>

#include "../core/GameFixture.h"
#include "engine/core/Log.h"
#include "game/core/FormatUtils.h"
#include "game/services/RewardInfo.h"
#include "game/ui/UIConfigService.h"

using namespace game;

namespace {

class UILocalizationSettingsTest : public game::testing::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // Power 1 is "K" and other powers are empty, so 1500.0 cash reads "1.5K cash" whatever
    // abbreviations the game itself uses.
    FormatUtils::SetUnitAbbrSource([](int power) { return std::string_view(power == 1 ? "K" : ""); });
    texts = UIConfigService::Instance().UiLocalizationSettings();
    // A fatal failure in SetUp skips the test body, so the tests may use texts without checking it
    // again.
    ASSERT_TRUE(texts);
  }
  void TearDown() override {
    // The source is static, so it is taken back before another test runs.
    FormatUtils::SetUnitAbbrSource(nullptr);
    GameFixture::TearDown();
  }
  std::shared_ptr<const UILocalizationSettings> texts;
};

// Builds a reward of one item and leaves the box type at its default. Callers pass a double for
// cash and std::int32_t for counted things.
RewardInfo Single(PropType type, int id, RewardItem::Amount amount) {
  RewardInfo info;
  RewardItem item;
  item.PropType = type;
  item.RewardId = id;
  item.RewardAmount = amount;
  info.RewardItems.push_back(item);
  return info;
}

// The box also carries 100 cash. The store and boss cases expect "" and not "100 cash", so a box
// without a text does not fall back to its item.
RewardInfo Box(LumoBoxType type) {
  RewardInfo info = Single(PropType::Currency, 1, 100.0);
  info.LumoBoxType = type;
  return info;
}

TEST_F(UILocalizationSettingsTest, AwardInfoOfTheShippedTexts) {
  struct Case {
    const char* what;
    RewardInfo info;
    std::string expected;
  };
  // Both items are cash, which has a text of its own, so the empty result comes from their number
  // and not from the kind of reward.
  RewardInfo two = Single(PropType::Currency, 1, 5.0);
  two.RewardItems.push_back(two.RewardItems.front());
  const Case cases[] = {
      {"gold box", Box(LumoBoxType::GoalGold), "A gold box full of cards, cola and cash!"},
      {"silver box", Box(LumoBoxType::GoalSilver), "A silver box with cards and cash!"},
      {"bronze box", Box(LumoBoxType::GoalBronze), "A bronze box with a few cards and some cash!"},
      {"store box", Box(LumoBoxType::StoreLegendary), ""},
      {"boss box", Box(LumoBoxType::Boss), ""},
      {"cash", Single(PropType::Currency, 1, 1500.0), "1.5K cash"},
      {"one cash", Single(PropType::Currency, 1, 1.0), "1 cash"},
      {"one coin", Single(PropType::Currency, 2, std::int32_t{1}), "1 gold coin"},
      {"coins", Single(PropType::Currency, 2, std::int32_t{20}), "20 gold coins"},
      {"cola", Single(PropType::Currency, 3, std::int32_t{12}), "12 cola"},
      {"other currency", Single(PropType::Currency, 4, std::int32_t{12}), ""},
      {"one business card", Single(PropType::BusinessCard, 3, std::int32_t{1}), "1 business card"},
      {"business cards", Single(PropType::BusinessCard, 3, std::int32_t{4}), "4 business cards"},
      {"character", Single(PropType::Character, 101, std::int32_t{1}), "A new character joins your town!"},
      {"one character card", Single(PropType::CharacterCard, 101, std::int32_t{1}), "1 character card"},
      {"character cards", Single(PropType::CharacterCard, 101, std::int32_t{7}), "7 character cards"},
      {"skin", Single(PropType::Skin, 1, std::int32_t{1}), ""},
      {"two items without a box", two, ""},
      {"no items", RewardInfo{}, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(texts->GetAwardInfo(&c.info), c.expected) << c.what;
  }
  EXPECT_EQ(texts->GetAwardInfo(nullptr), "");
}

TEST_F(UILocalizationSettingsTest, AwardInfoFillsTheAmountOnlyWhereTheTextHasAHole) {
  UILocalizationSettings own;
  own._characterAwardInfo = "New friend!";
  own._cashAwardInfo = "{0} cash";
  own._colaAwardInfo = "";
  const RewardInfo character = Single(PropType::Character, 1, std::int32_t{1});
  const RewardInfo cash = Single(PropType::Currency, 1, 1.0);
  const RewardInfo cola = Single(PropType::Currency, 3, std::int32_t{3});
  EXPECT_EQ(own.GetAwardInfo(&character), "New friend!");
  // A lone unit still shows its amount instead of the bare hole.
  EXPECT_EQ(own.GetAwardInfo(&cash), "1 cash");
  EXPECT_EQ(own.GetAwardInfo(&cola), "");
}

TEST_F(UILocalizationSettingsTest, EveryGoalTypeHasADescription) {
  // The loop covers types 1 to 18; a type added beyond that needs the bound raised to be checked.
  for (int type = 1; type <= 18; ++type) {
    EXPECT_FALSE(texts->GetGoalDesc(static_cast<GoalType>(type)).empty()) << type;
  }
  // The text has {1} before {0}, and GetGoalDesc returns both holes unfilled.
  EXPECT_EQ(texts->GetGoalDesc(GoalType::BusinessesCustomerRequirement), "Get {1} businesses to {0} customers");
  std::vector<std::string> lines;
  // The sink holds a reference to the local lines, so it is removed before the test ends.
  engine::Log::SetSink([&lines](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  EXPECT_EQ(texts->GetGoalDesc(GoalType::None), "");
  engine::Log::SetSink(nullptr);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines.front().find("[UILocalizationSettings]"), std::string::npos);
}

TEST_F(UILocalizationSettingsTest, GuideTextsByTypeAndDialogueByIndex) {
  // The cast values 8 and 14 and None have no title, yet their button still reads "Go".
  struct Case {
    GuideCommonDialogType type;
    std::string title, button;
  };
  const Case cases[] = {
      {GuideCommonDialogType::NewSeason, "A New Season", "Go"},
      {GuideCommonDialogType::FreeTrunk, "Free Trunk", "Go"},
      {static_cast<GuideCommonDialogType>(8), "", "Go"},
      {GuideCommonDialogType::BossFight, "Boss Fight", "Go"},
      {GuideCommonDialogType::AddCustomer, "More Customers", "Go"},
      {GuideCommonDialogType::BossFightNotice, "The Boss Is Here", "Fight"},
      {GuideCommonDialogType::None, "", "Go"},
      {static_cast<GuideCommonDialogType>(14), "", "Go"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    EXPECT_EQ(texts->GetGuideCommonDialogTitle(c.type), c.title);
    EXPECT_EQ(texts->GetGuideCommonDialogButtonText(c.type), c.button);
    // The introduction must be empty exactly where the title is.
    EXPECT_EQ(texts->GetGuideCommonDialogIntroduceText(c.type).empty(), c.title.empty());
  }
  EXPECT_EQ(texts->GetGuideCommonDialogIntroduceText(GuideCommonDialogType::Profit),
            "Characters boost the profit of the businesses they work for.");
  const int count = static_cast<int>(texts->_dialogueContent.size());
  // With at least two lines, index 0 and count - 1 are different entries; count and -1 lie just
  // outside the range.
  ASSERT_GT(count, 1);
  EXPECT_EQ(texts->GetDialogueContent(0), "Welcome to town! Let's build your first business.");
  EXPECT_EQ(texts->GetDialogueContent(count - 1), texts->_dialogueContent.back());
  EXPECT_EQ(texts->GetDialogueContent(count), "");
  EXPECT_EQ(texts->GetDialogueContent(-1), "");
}

}  // namespace
