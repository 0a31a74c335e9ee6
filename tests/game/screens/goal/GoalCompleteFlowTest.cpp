/*
 * Checks that closing a goal complete dialog makes the flow report the goal first and the
 * manager's closed hook run second. Both hooks write to one log, so a single comparison covers
 * their order and that each ran once.
 */
#include "game/screens/goal/GoalCompleteFlow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/player/GoalData.h"
#include "game/screens/goal/GoalCompleteDialog.h"
#include "game/services/GoalSubItem.h"
#include "tests/game/screens/FlowTestFixture.h"

namespace game {
namespace {

class GoalCompleteFlowTest : public testing::FlowTest<GoalCompleteFlow> {};

TEST_F(GoalCompleteFlowTest, AGoalCompleteDialogReportsItsGoalBeforeTheClosedHook) {
  Register<GoalCompleteDialog>(DialogID_GoalCompleteDialog);
  GoalSubItem goal(std::make_shared<GoalData>());
  std::vector<std::string> log;
  // Compared by address, so an equal copy of the goal would not pass.
  flow->onGoalCompletedDialogClosed.Add([&](GoalSubItem& closed) { log.push_back(&closed == &goal ? "goal" : "other goal"); });
  manager->onDialogClosed.Add([&](DialogID id) { log.push_back("closed " + std::to_string(id)); });
  manager->ShowDialogSync<GoalCompleteDialog>(DialogID_GoalCompleteDialog, false, false,
                                              [&](GoalCompleteDialog& dialog) { dialog.InitDialog(goal, {}); });
  manager->CloseDialog(DialogID_GoalCompleteDialog);
  // The 23 is the dialog id's numeric value, as std::to_string prints it.
  EXPECT_EQ(log, (std::vector<std::string>{"goal", "closed 23"}));
}

}  // namespace
}  // namespace game
