/*
 * Checks that new goal dialogs depend on the permanent season index and the setting's maximum,
 * whichever town is active.
 */
#include "game/ui/settings/NewGoalViewSetting.h"

#include <gtest/gtest.h>

#include "ViewSettingsFixture.h"
#include "game/player/UserData.h"

using namespace game;

namespace {

using NewGoalViewSettingTest = game::testing::ViewSettingsFixture;

TEST_F(NewGoalViewSettingTest, NewGoalDialogsFollowTheMainTownSeasonInBothTowns) {
  const auto setting = ui().NewGoalViewSetting();
  ASSERT_TRUE(setting);
  // The indexes below sit on either side of this limit, 3 allowed and 4 not, so they must move
  // with it.
  ASSERT_EQ(setting->_maxSeasonIndex, 3);
  user->PermanentUserData()->SetActiveSeasonIndex(3);
  EXPECT_TRUE(setting->CanShowNewGoalDialog(*user));
  user->PermanentUserData()->SetActiveSeasonIndex(4);
  EXPECT_FALSE(setting->CanShowNewGoalDialog(*user));
  SwitchToEventTown();
  EXPECT_FALSE(setting->CanShowNewGoalDialog(*user));
  user->PermanentUserData()->SetActiveSeasonIndex(3);
  EXPECT_TRUE(setting->CanShowNewGoalDialog(*user));
}

}  // namespace
