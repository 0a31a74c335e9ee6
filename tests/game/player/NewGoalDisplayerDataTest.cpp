/*
 * Checks the records of what a player has already been shown, where goal dialogs are grouped by
 * season and finished guides form a single list.
 */
#include "game/player/NewGoalDisplayerData.h"

#include <gtest/gtest.h>

#include "game/player/GuideDisplayerData.h"

namespace {

TEST(NewGoalDisplayerData, OneEntryPerSeason) {
  game::NewGoalDisplayerData shown;
  shown.OnShowNewGoalDialog(7, 2);
  shown.OnShowNewGoalDialog(7, 2);
  ASSERT_EQ(shown.NewGoalDialogShowedDatas()->size(), 1u);
  const auto entry = shown.GetNewGoalDialogShowedData(2);
  EXPECT_EQ(entry->SeasonIndex(), 2);
  // Repeating a goal adds its id again inside the one season entry, giving {7, 7}.
  EXPECT_EQ(*entry->ShowedGoalIdList(), (std::vector<std::int32_t>{7, 7}));
  EXPECT_TRUE(shown.HasShowedNewGoalDialog(7, 2));
  EXPECT_FALSE(shown.HasShowedNewGoalDialog(7, 3));
  EXPECT_EQ(shown.GetNewGoalDialogShowedData(3), nullptr);
}

TEST(NewGoalDisplayerData, FinishedGuidesAreKeptOnce) {
  game::GuideDisplayerData guides;
  EXPECT_FALSE(guides.IsFinished(4));
  guides.AddFinishedGuidStepId(4);
  // Unlike the goal ids above, a repeated step is dropped.
  guides.AddFinishedGuidStepId(4);
  EXPECT_TRUE(guides.IsFinished(4));
  EXPECT_EQ(guides.FinishedGuideIdList()->size(), 1u);
}

}  // namespace
