/*
 * Checks the new goal and goal complete dialogs on goals built directly, with no goal service
 * behind them. The fixture makes and owns the goals, and the tests hand references to the dialogs
 * or to the static progress text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/player/GoalData.h"
#include "game/screens/goal/GoalCompleteDialog.h"
#include "game/screens/goal/NewGoalDialog.h"
#include "game/services/GoalSubItem.h"
#include "tests/game/screens/DialogShotFixture.h"

namespace game {
namespace {

class GoalDialogsTest : public testing::DialogShotFixture {
 protected:
  // A goal of the type with the target and progress set directly.
  GoalSubItem& Goal(GoalType type, double target, double progress) {
    // A money goal keeps its target in the data, while other types carry it in the config's
    // parameter: a target of 3000 becomes "3000".
    auto data = std::make_shared<GoalData>();
    data->SetRequiredOfMoneyCollection(type == GoalType::MoneyCollection ? target : 0);
    data->SetProgressForSpecialtyGoal(progress);
    auto& goal = goals.emplace_back(std::make_unique<GoalSubItem>(data));
    GoalItemConfig config;
    config._goalID = 7;
    config._goalType = type;
    config._parameter = type == GoalType::MoneyCollection ? "0,1" : std::to_string(static_cast<int>(target));
    goal->SetGoalItemConfig(config);
    return *goal;
  }
  // Held by pointer, so references returned by Goal stay valid when the vector grows.
  std::vector<std::unique_ptr<GoalSubItem>> goals;
};

TEST_F(GoalDialogsTest, NewGoalProgressColoursTheCurrentValueOnceItReachesTheTarget) {
  struct Case {
    GoalType type;
    double target;
    double progress;
    const char* text;
  };
  // The current value takes the first colour below the target and the second from the target on,
  // as 30 of 30 and 45 of 30 show. The target itself keeps the second colour. A progress of
  // 800.004 counts as reached and prints as 800.
  const Case cases[] = {
      {GoalType::ColaCollection, 3000, 1250, "<color=#93da50>1,250</color><color=#ffffff>/3,000</color>"},
      {GoalType::ColaCollection, 30, 30, "<color=#ffffff>30</color><color=#ffffff>/30</color>"},
      {GoalType::ColaCollection, 30, 45, "<color=#ffffff>45</color><color=#ffffff>/30</color>"},
      {GoalType::MoneyCollection, 800, 12.5, "<color=#93da50>12.5</color><color=#ffffff>/800</color>"},
      {GoalType::MoneyCollection, 800, 800.004, "<color=#ffffff>800</color><color=#ffffff>/800</color>"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NewGoalDialog::ProgressText(Goal(c.type, c.target, c.progress), "#93da50", "#ffffff"), c.text);
  }
}

TEST_F(GoalDialogsTest, NewGoalShowsTheGoalAndClosesOnGo) {
  GoalSubItem& goal = Goal(GoalType::ColaCollection, 30, 12);
  NewGoalDialog* dialog = Open<NewGoalDialog>(DialogID_NewGoal, [&](NewGoalDialog& opened) { opened.InitDialog(goal); });
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->_goalIntroduceTMP->text, goal.DisplayName());
  // Matches the end of the current value's tag, so the check doesn't depend on the colour.
  EXPECT_NE(dialog->_goalProgressTMP->text.find("12</color>"), std::string::npos);
  EXPECT_GT(Shot("tycoon_new_goal_dialog.png"), 2000);
  dialog->_goButton->onClick.Invoke();
  EXPECT_TRUE(dialog->IsClosed());
}

TEST_F(GoalDialogsTest, GoalCompleteRunsItsActionOnceAndClosesWithOrWithoutOne) {
  for (const bool withAction : {true, false}) {
    GoalSubItem& goal = Goal(GoalType::ColaCollection, 30, 30);
    // The action captures this by reference, so the dialog must be gone before the iteration ends;
    // the frames and the null check below make sure of it.
    int claims = 0;
    GoalCompleteDialog* dialog = Open<GoalCompleteDialog>(DialogID_GoalCompleteDialog, [&](GoalCompleteDialog& opened) {
      // Without an action the dialog gets an empty function, which must not be called, since
      // calling one throws.
      opened.InitDialog(goal, withAction ? std::function<void()>([&] { ++claims; }) : std::function<void()>());
    });
    ASSERT_NE(dialog, nullptr);
    if (withAction) {
      EXPECT_GT(Shot("tycoon_goal_complete_dialog.png"), 2000);
    }
    dialog->_yupButton->onClick.Invoke();
    // The second click reaches a dialog that is already closing and must not run the action again.
    dialog->_yupButton->onClick.Invoke();
    EXPECT_TRUE(dialog->IsClosed());
    EXPECT_EQ(claims, withAction ? 1 : 0);
    engine::Application::RunFrames(20);
    EXPECT_EQ(manager->GetDialog(DialogID_GoalCompleteDialog), nullptr);
  }
}

}  // namespace
}  // namespace game
