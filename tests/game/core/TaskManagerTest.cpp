/*
 * Checks tasks that wrap coroutines and are sorted into groups, which live as components on one
 * persistent scene object. A task is created idle, begins its routine inside Start, and reports
 * its end through Finished: false when the routine ran out, true when it was stopped. The tests
 * record the frame number of every step, so the expected lists show exactly when a routine ran.
 * Pausing matters before a routine begins and not afterwards.
 */
#include "game/core/TaskManager.h"

#include "engine/app/Application.h"
#include "engine/app/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneQueries.h"
#include "game/core/GameFixture.h"

namespace game {
namespace {

using TaskManagerTest = testing::GameFixture;
using Frames = std::vector<std::int64_t>;

// Notes the frame of each step, `steps` frames in a row.
engine::Routine Steps(Frames* frames, int steps) {
  for (int i = 0; i < steps; ++i) {
    frames->push_back(engine::Time::frameCount());
    // The routine also waits after its last note, so with three steps starting in frame 0 it notes
    // 0, 1, 2 and ends in frame 3.
    co_await engine::NextFrame{};
  }
}

struct Outcome {
  std::vector<bool> finished;  // the Finished arguments, in order
  // The handler keeps a pointer to this object, so an Outcome has to stay in place and alive for
  // as long as its task can finish.
  void Watch(TaskState& task) {
    task.Finished.Add([this](bool stopped) { finished.push_back(stopped); });
  }
};

TEST_F(TaskManagerTest, GroupsAreComponentsOfOnePersistentHostMadeOnce) {
  Frames frames;
  TaskManager::CreateTask(Steps(&frames, 1), TaskManager::UI_GROUP_ID);
  TaskManager::CreateTask(Steps(&frames, 1), TaskManager::UI_GROUP_ID);
  TaskManager::CreateTask(Steps(&frames, 1));
  auto host = engine::FindObjectByName("TaskManager");
  ASSERT_TRUE(host);
  EXPECT_TRUE(host->scene().isPersistent());
  // Three tasks were created but two groups: the second UI task reuses the first one's group. The
  // default group comes first although a UI task was created before the default one.
  ASSERT_EQ(host->componentCount(), 2u);
  auto defaultGroup = host->GetComponentAt(0).As<TaskManager>();
  auto uiGroup = host->GetComponentAt(1).As<TaskGroup>();
  ASSERT_TRUE(defaultGroup);
  EXPECT_EQ(defaultGroup->ID, "DEFAULT_GROUP");
  EXPECT_EQ(uiGroup->ID, "UI");
  EXPECT_FALSE(uiGroup.As<TaskManager>());
  // The default group counts as a TaskGroup too, so a search by that type finds both, while the UI
  // group is no TaskManager.
  EXPECT_EQ(engine::FindAllInScenes<TaskGroup>().size(), 2u);
  EXPECT_TRUE(frames.empty());  // created, not started
}

TEST_F(TaskManagerTest, TaskRunsItsRoutineFromTheStartFrameAndFinishesOnce) {
  Frames frames;
  Outcome outcome;
  auto task = TaskManager::CreateTask(Steps(&frames, 3));
  outcome.Watch(*task);
  auto handle = task->Start();
  EXPECT_TRUE(handle.isRunning());
  EXPECT_EQ(frames, Frames{0});  // begins in the same frame
  engine::Application::RunFrames(5);
  EXPECT_EQ(frames, (Frames{0, 1, 2}));
  EXPECT_EQ(outcome.finished, std::vector<bool>{false});
  task->Stop();  // after its end: nothing more to say
  EXPECT_EQ(outcome.finished, std::vector<bool>{false});
}

TEST_F(TaskManagerTest, TaskStartedWhilePausedNeverRunsEvenAfterResume) {
  Frames frames;
  Outcome outcome;
  auto task = TaskManager::CreateTask(Steps(&frames, 1));
  outcome.Watch(*task);
  TaskManager::Pause();
  // The global pause refuses the start outright instead of postponing it, so Resume has nothing to
  // release.
  EXPECT_FALSE(task->Start().isRunning());
  TaskManager::Resume();
  engine::Application::RunFrames(3);
  EXPECT_TRUE(frames.empty());
  // Stopping a task that never ran only sets its flags.
  task->Stop();
  EXPECT_TRUE(outcome.finished.empty());
}

TEST_F(TaskManagerTest, PauseHoldsATaskBackOnlyBeforeItsRoutineBegins) {
  Frames held;
  auto waiting = TaskManager::CreateTask(Steps(&held, 1));
  waiting->Pause();
  EXPECT_TRUE(waiting->Paused());
  waiting->Start();
  engine::Application::RunFrames(3);
  EXPECT_TRUE(held.empty());
  waiting->Unpause();
  engine::Application::RunFrames(1);
  // Frames 1 to 3 passed while the task was held, so the first step falls in frame 4. Unlike the
  // global pause, a task's own pause lets Start wait.
  EXPECT_EQ(held, Frames{4});

  Frames running;
  auto task = TaskManager::CreateTask(Steps(&running, 3));
  task->Start();
  task->Pause();
  engine::Application::RunFrames(3);
  // The first step ran inside Start, still in frame 4. The pause came after that and no longer
  // holds the routine back.
  EXPECT_EQ(running, (Frames{4, 5, 6}));
}

TEST_F(TaskManagerTest, GlobalPauseLeavesRunningTasksAlone) {
  Frames frames;
  TaskManager::CreateTask(Steps(&frames, 3))->Start();
  TaskManager::Pause();
  engine::Application::RunFrames(3);
  EXPECT_EQ(frames, (Frames{0, 1, 2}));
}

TEST_F(TaskManagerTest, StopAllTasksInGroupStopsThatGroupOnly) {
  Frames ui;
  Frames game;
  Outcome uiOutcome;
  auto uiTask = TaskManager::CreateTask(Steps(&ui, 10), TaskManager::UI_GROUP_ID);
  uiOutcome.Watch(*uiTask);
  uiTask->Start();
  auto gameTask = TaskManager::CreateTask(Steps(&game, 10));
  gameTask->Start();
  engine::Application::RunFrames(1);
  TaskManager::StopAllTasksInGroup("UI");
  // An unknown group name is accepted and changes nothing.
  TaskManager::StopAllTasksInGroup("NoSuchGroup");
  engine::Application::RunFrames(2);
  EXPECT_EQ(ui, (Frames{0, 1}));
  // The UI task was stopped after its step in frame 1; the task of the other group goes on through
  // frames 2 and 3.
  EXPECT_EQ(game, (Frames{0, 1, 2, 3}));
  EXPECT_EQ(uiOutcome.finished, std::vector<bool>{true});

  // The group stays and takes new tasks.
  Frames later;
  TaskManager::CreateTask(Steps(&later, 1), TaskManager::UI_GROUP_ID)->Start();
  EXPECT_EQ(later, Frames{3});
}

engine::Routine Inner(bool* innerEnded) {
  co_await engine::Seconds{60};
  *innerEnded = true;
}

engine::Routine Outer(bool* innerEnded) { co_await Inner(innerEnded); }

TEST_F(TaskManagerTest, StopEndsTheNestedRoutineAtOnceAndFinishesWithTrue) {
  bool innerEnded = false;
  Outcome outcome;
  auto task = TaskManager::CreateTask(Outer(&innerEnded));
  outcome.Watch(*task);
  auto handle = task->Start();
  engine::Application::RunFrames(2);
  task->Stop();
  EXPECT_FALSE(handle.isRunning());
  task->Stop();
  // At one frame per second the 200 frames cover far more than the 60 seconds of the inner wait,
  // so an inner routine that had survived the stop would have set its flag.
  engine::Application::SetTargetFrameRate(1);
  engine::Application::RunFrames(200);
  EXPECT_FALSE(innerEnded);
  EXPECT_EQ(outcome.finished, std::vector<bool>{true});
}

// Takes the address of the task pointer because the routine is created before its task exists. The
// pointer is read after the first frame, when the caller has filled it in.
engine::Routine StopsItsOwnTask(std::shared_ptr<TaskState>* self, bool* ranOn) {
  co_await engine::NextFrame{};
  (*self)->Stop();
  co_await engine::NextFrame{};
  *ranOn = true;
}

TEST_F(TaskManagerTest, TaskStoppedFromItsOwnRoutineFinishesOnceWithTrue) {
  bool ranOn = false;
  Outcome outcome;
  std::shared_ptr<TaskState> task;
  task = TaskManager::CreateTask(StopsItsOwnTask(&task, &ranOn));
  outcome.Watch(*task);
  task->Start();
  engine::Application::RunFrames(3);
  // Stop does not cut the routine off in mid-statement: it runs on to its next wait and is not
  // resumed from there.
  EXPECT_FALSE(ranOn);
  EXPECT_EQ(outcome.finished, std::vector<bool>{true});
}

}  // namespace
}  // namespace game
