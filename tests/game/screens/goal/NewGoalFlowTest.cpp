/*
 * Checks which goals NewGoalFlow takes into its queue, when it opens the next one, and what it
 * lets go of when the season or town changes. The tests hand goals to TryShowNewGoalDialog, step
 * frames and watch the open dialog and the close events. Time is counted in frames, 30 to the
 * second. The fixture owns the goals and the flow gets plain pointers, so a goal must live until
 * the flow has let go of it.
 */
#include "game/screens/goal/NewGoalFlow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/player/GoalData.h"
#include "game/screens/goal/GoalCompleteDialog.h"
#include "game/screens/goal/GoalCompleteFlow.h"
#include "game/screens/goal/NewGoalDialog.h"
#include "game/services/GoalSubItem.h"
#include "tests/game/screens/FlowTestFixture.h"

namespace game {
namespace {

// Goals with definitions, as the goal service would hand them over.
class NewGoalFlowTest : public testing::FlowTest<NewGoalFlow> {
 protected:
  // Each goal sits behind its own pointer, so references returned earlier stay valid when the
  // vector grows. Setting the config is what gives the goal its definition; a GoalSubItem without
  // that step counts as undefined.
  GoalSubItem& Goal(int goalId) {
    auto& goal = goals.emplace_back(std::make_unique<GoalSubItem>(std::make_shared<GoalData>()));
    GoalItemConfig config;
    config._goalID = goalId;
    config._goalType = GoalType::TotalCustomerRequirement;
    config._parameter = "10";
    goal->SetGoalItemConfig(config);
    return *goal;
  }
  // Frames until a new-goal dialog is open, at most limit.
  int FramesUntilOpen(int limit) {
    // Counts the frame just stepped, so the first is 1, and -1 means that nothing opened. A dialog
    // that is already open would be reported as 1, so close the earlier one before calling this
    // again.
    for (int frame = 1; frame <= limit; ++frame) {
      engine::Application::StepFrame();
      if (manager->GetDialog(DialogID_NewGoal) != nullptr) {
        return frame;
      }
    }
    return -1;
  }
  std::vector<std::unique_ptr<GoalSubItem>> goals;
};

TEST_F(NewGoalFlowTest, OnlyGoalsWithADefinitionNotYetShownInAnEarlySeasonAreQueued) {
  GoalSubItem& shown = Goal(4);
  // Goal 4 has a definition, so this record of an earlier showing is the reason it is turned away.
  user.PermanentUserData()->UiDisplayer()->NewGoalDisplayerData()->OnShowNewGoalDialog(4, 1);
  GoalSubItem undefined(std::make_shared<GoalData>());
  flow->TryShowNewGoalDialog(nullptr);
  flow->TryShowNewGoalDialog(&undefined);
  flow->TryShowNewGoalDialog(&shown);
  EXPECT_TRUE(flow->NewGoalQueue().empty());
  GoalSubItem& fresh = Goal(5);
  flow->TryShowNewGoalDialog(&fresh);
  EXPECT_EQ(flow->NewGoalQueue().size(), 1u);

  user.PermanentUserData()->SetActiveSeasonIndex(4);  // past the view setting's last season (3)
  flow->TryShowNewGoalDialog(&Goal(6));
  // Goal 6 is refused, while goal 5, queued before the season index moved, stays in the queue.
  EXPECT_EQ(flow->NewGoalQueue().size(), 1u);
}

TEST_F(NewGoalFlowTest, QueuedGoalsOpenOneAtATimeAfterHalfASecondOfQuiet) {
  // The flow opens the dialog from its template, so this must be in place before any frames run.
  Register<NewGoalDialog>(DialogID_NewGoal);
  std::vector<std::string> log;
  // Both listeners write to one log, which makes the order between the manager's event and the
  // flow's event testable.
  manager->onDialogClosed.Add([&](DialogID id) { log.push_back("closed " + std::to_string(id)); });
  flow->onNewGoalDialogClosed.Add([&](GoalSubItem& goal) { log.push_back("goal " + std::to_string(goal.GoalItemConfig().GoalID())); });
  flow->TryShowNewGoalDialog(&Goal(1));
  flow->TryShowNewGoalDialog(&Goal(2));

  // 0.5 s at 30 frames a second, strictly more.
  const int first = FramesUntilOpen(30);
  // 15 frames make exactly 0.5 s, so the dialog is due on frame 16; the range leaves one frame
  // either way.
  EXPECT_GE(first, 15);
  EXPECT_LE(first, 17);
  auto* dialog = manager->GetDialog<NewGoalDialog>(DialogID_NewGoal);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->GoalSubItem()->GoalItemConfig().GoalID(), 1);
  // The goal is recorded as shown while its dialog is still open, not when it closes.
  EXPECT_TRUE(user.CurrentUserVariedData()->UiDisplayer()->NewGoalDisplayerData()->HasShowedNewGoalDialog(1, 1));
  engine::Application::RunFrames(30);  // an open dialog holds the queue
  // 30 frames are twice the quiet time, yet goal 2 still waits. Goal 1 left the queue when it
  // opened.
  EXPECT_EQ(flow->NewGoalQueue().size(), 1u);

  dialog->Close();
  // Both events arrive within Close, the manager's first.
  EXPECT_EQ(log, (std::vector<std::string>{"closed 22", "goal 1"}));
  const int second = FramesUntilOpen(30);
  // The quiet time starts afresh at the close, so the second goal waits as long as the first did.
  EXPECT_GE(second, 15);
  EXPECT_LE(second, 17);
  EXPECT_EQ(manager->GetDialog<NewGoalDialog>(DialogID_NewGoal)->GoalSubItem()->GoalItemConfig().GoalID(), 2);
}

TEST_F(NewGoalFlowTest, FullScreenAndTheOverlayHoldTheQueueAndASeasonChangeDropsIt) {
  Register<NewGoalDialog>(DialogID_NewGoal);
  flow->TryShowNewGoalDialog(&Goal(1));
  manager->SetFullScreen(true);
  EXPECT_EQ(FramesUntilOpen(30), -1);
  manager->SetFullScreen(false);
  manager->ShowOverlay();
  EXPECT_EQ(FramesUntilOpen(30), -1);
  manager->HideOverlay();
  // At least 15 frames again: the 60 blocked frames did not count towards the quiet time.
  EXPECT_GE(FramesUntilOpen(30), 15);
  manager->GetDialog(DialogID_NewGoal)->Close();

  flow->TryShowNewGoalDialog(&Goal(2));
  // Unlike full screen or the overlay, which only delay the goal, this empties the queue.
  manager->OnChapterChanged();
  EXPECT_TRUE(flow->NewGoalQueue().empty());
  EXPECT_EQ(FramesUntilOpen(30), -1);
}

TEST_F(NewGoalFlowTest, GoalDialogsStillClosingAfterATownSwitchNoLongerReportTheirGoals) {
  // Both close with their animation, so they finish after the tear-down.
  for (DialogID id : {DialogID_NewGoal, DialogID_GoalCompleteDialog}) {
    // The id is captured by value because the template runs after the loop has ended.
    engine::Templates::Register(std::string(UIResourceDefine::GetDialogPath(id)), [id](engine::SceneObject& root) {
      engine::SceneObject::Create("Content", engine::Ref<engine::SceneObject>(&root));
      if (id == DialogID_NewGoal) {
        root.AddComponent<NewGoalDialog>()->_dialogId = id;
      } else {
        root.AddComponent<GoalCompleteDialog>()->_dialogId = id;
      }
    });
  }
  std::vector<std::string> log;
  manager->onDialogClosed.Add([&](DialogID id) { log.push_back("closed " + std::to_string(id)); });
  flow->onNewGoalDialogClosed.Add([&](GoalSubItem&) { log.push_back("new goal"); });
  manager->sceneObject().AddComponent<GoalCompleteFlow>()->onGoalCompletedDialogClosed.Add([&](GoalSubItem&) { log.push_back("goal completed"); });
  flow->TryShowNewGoalDialog(&Goal(1));
  ASSERT_GT(FramesUntilOpen(30), 0);
  manager->ShowDialogSync<GoalCompleteDialog>(DialogID_GoalCompleteDialog, false, false,
                                              [&](GoalCompleteDialog& dialog) { dialog.InitDialog(Goal(2), {}); });
  engine::Application::RunFrames(10);

  TaskManager::CreateTask(manager->OnContentChange())->Start();
  // Destroys the goals while both dialogs are still closing. A flow that reported now would hand
  // its listeners a goal that no longer exists.
  goals.clear();  // the goal service's new town
  engine::Application::RunFrames(10);
  // The manager still reports both closes; only the two goal events are absent.
  EXPECT_EQ(log, (std::vector<std::string>{"closed 22", "closed 23"}));
}

}  // namespace
}  // namespace game
