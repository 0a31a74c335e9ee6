/*
 * Plays the boss fight with simulated fingers, from the ready countdown through the stages to the
 * end of the clock. SetUp loads the shipped data and opens the dialog, RunUntilStarted steps over
 * the countdown, and Fingers sends touches through the input queue as a player would. Damage
 * clears stages in the dialog, and BossService keeps the stage index that the tests compare. Waits
 * are counted in frames, so the order of taps, pictures and waits is part of each test.
 */
#include "game/screens/boss/BossFightDialog.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/input/InputQueue.h"
#include "game/core/DataManager.h"
#include "game/core/EventAssetService.h"
#include "game/services/BossService.h"
#include "tests/game/screens/DialogShotFixture.h"
#include "tests/game/screens/FlowTestFixture.h"

namespace game {
namespace {

// The fight from its real template over the shipped boss configuration: ten fingers count, ten
// seconds, stages of 20, 45, 75, 110, 150 and 200 damage paying 2 to 7 items; tap power 1.
class BossFightDialogTest : public testing::DialogShotFixture {
 protected:
  void SetUp() override {
    DialogShotFixture::SetUp();
    // The bundle has to be loaded before the data manager initialises from it; an empty optional
    // means that no error came back.
    EventAssetService::Instance().LoadBundleSync("main");
    ASSERT_EQ(DataManager::Instance().Initialize(), std::nullopt);
    fight = engine::Ref<BossFightDialog>(manager->ShowDialogSync<BossFightDialog>(DialogID_BossFightDialog, false, true));
    ASSERT_TRUE(fight);
    // The handler is tied to this dialog object; a fight opened later in a test does not raise the
    // counter.
    fight->OnBossFightSuccFinished.Add([this](BossFightDialog&) { ++finished; });
  }
  // Fingers 0 to count-1 go down in one frame and lift in the next.
  static void Fingers(int count) {
    // A call takes two frames: all the fingers go down before the first step and lift before the
    // second. Sending both in a single frame would leave no frame in which they are held together.
    for (const auto type : {engine::PointerEvent::Type::Down, engine::PointerEvent::Type::Up}) {
      for (int finger = 0; finger < count; ++finger) {
        engine::PointerEvent event;
        event.type = type;
        event.pointerId = finger;
        // Fingers stand 80 apart from x 100 on, so the eleventh is at 900.
        event.position = {100.0f + 80.0f * static_cast<float>(finger), 900.0f};
        engine::InputQueue::Push(event);
      }
      engine::Application::StepFrame();
    }
  }
  void RunUntilStarted() {
    // The limit of 200 frames turns a countdown that never ends into a failed assertion.
    for (int frame = 0; frame < 200 && !fight->Started(); ++frame) {
      engine::Application::StepFrame();
    }
    ASSERT_TRUE(fight->Started());
  }

  engine::Ref<BossFightDialog> fight;
  int finished = 0;
};

TEST_F(BossFightDialogTest, TheReadyCountdownIgnoresTapsThenTapsClearStagesAndTheTimeUpEndsTheFight) {
  engine::Application::StepFrame();
  EXPECT_EQ(fight->_readyTMP->text, "3");
  EXPECT_EQ(fight->_countDownTMP->text, "10s");
  EXPECT_EQ(fight->_speedTMP->text, "x1");
  EXPECT_EQ(fight->_boxNumTMP->text, "2");
  EXPECT_GT(Shot("tycoon_boss_fight_ready.png"), 2000);
  Fingers(1);  // during the countdown: no damage
  EXPECT_EQ(fight->TapCount(), 0);
  engine::Application::RunFrames(24);
  EXPECT_EQ(fight->_readyTMP->text, "2");

  RunUntilStarted();
  // Nineteen taps of power 1 leave the first stage one short of its 20 damage.
  for (int tap = 0; tap < 19; ++tap) {
    Fingers(1);
  }
  EXPECT_DOUBLE_EQ(fight->CurrentOwnPower(), 19);
  EXPECT_FLOAT_EQ(fight->CurrentTimeScale(), BossFightDialog::TappingTimeScale);
  EXPECT_FALSE(fight->_lumoBoxStarAnimTrans->activeSelf());
  Fingers(1);  // clears the first stage; the box grows
  // Clearing a stage sets both the taps and the damage back to 0, and the box moves from 2 items
  // to the next stage's 3.
  EXPECT_EQ(fight->TapCount(), 0);
  EXPECT_DOUBLE_EQ(fight->CurrentOwnPower(), 0);
  EXPECT_EQ(BossService::Instance().CurrentStageIndex(), 1);
  EXPECT_EQ(fight->_boxNumTMP->text, "3");
  EXPECT_TRUE(fight->_lumoBoxStarAnimTrans->activeSelf());
  EXPECT_GT(Shot("tycoon_boss_fight.png"), 2000);
  // A second without a new finger: the runners fall back, the box's stars go out.
  engine::Application::RunFrames(35);
  EXPECT_FLOAT_EQ(fight->CurrentTimeScale(), 1);
  EXPECT_FALSE(fight->_lumoBoxStarAnimTrans->activeSelf());

  // Nobody taps any more, so it is the clock that ends the fight.
  for (int frame = 0; frame < 400 && fight->Started(); ++frame) {
    engine::Application::StepFrame();
  }
  EXPECT_EQ(fight->_countDownTMP->text, "0s");
  engine::Application::RunFrames(2);
  EXPECT_TRUE(fight->_timeUpTrans->activeSelf());
  EXPECT_GT(Shot("tycoon_boss_fight_time_up.png"), 2000);
  engine::Application::RunFrames(100);
  EXPECT_TRUE(fight->_exitBossFightTitle->activeSelf());
  // The exit title comes first and the finished event later: still 0 here, and exactly 1 after 70
  // more frames.
  EXPECT_EQ(finished, 0);
  engine::Application::RunFrames(70);
  EXPECT_EQ(finished, 1);
}

TEST_F(BossFightDialogTest, FingersPastTheLimitDealNothingAndTheLastStageStopsTheCountingButNotTheClock) {
  RunUntilStarted();
  Fingers(11);  // the eleventh finger speeds the runners but deals nothing
  EXPECT_EQ(fight->TapCount(), 10);
  // 600 damage in all: the last stage falls well within the ten seconds.
  for (int frame = 0; frame < 80 && fight->Started(); ++frame) {
    Fingers(10);
  }
  EXPECT_FALSE(fight->Started());
  // The stages count from 0 to 5, so 6 means that all six are cleared; the box shows the last
  // stage's 7 items.
  EXPECT_EQ(BossService::Instance().CurrentStageIndex(), 6);
  EXPECT_FLOAT_EQ(fight->_fightBar->progress(), 1);
  EXPECT_EQ(fight->_boxNumTMP->text, "7");
  // The fight has stopped with time left on the clock, which sets this ending apart from a
  // time-up.
  EXPECT_NE(fight->_countDownTMP->text, "0s");
  EXPECT_FALSE(fight->_timeUpTrans->activeSelf());
  // The clock runs on after the last stage, and the time-up view still appears when it is done.
  engine::Application::RunFrames(300);
  EXPECT_TRUE(fight->_timeUpTrans->activeSelf());
}

TEST_F(BossFightDialogTest, AnOpenGuideDialogHoldsTheCountdownUntilItCloses) {
  // The fight opened in SetUp is already counting down, so it is closed and a new one is opened
  // behind the guide.
  manager->CloseDialog(fight.Get());
  engine::Application::RunFrames(10);
  engine::Templates::Register(std::string(UIResourceDefine::GetDialogPath(DialogID_GuideDialog)),
                              [](engine::SceneObject& root) { testing::Quiet<DialogBase>(root, DialogID_GuideDialog); });
  DialogBase* guide = manager->ShowDialogSync<DialogBase>(DialogID_GuideDialog, false, false);
  ASSERT_NE(guide, nullptr);
  fight = engine::Ref<BossFightDialog>(manager->ShowDialogSync<BossFightDialog>(DialogID_BossFightDialog, false, true));
  // Without a guide the countdown would have been showing numbers long before 90 frames; the empty
  // text shows that it has not begun.
  engine::Application::RunFrames(90);
  EXPECT_EQ(fight->_readyTMP->text, "");
  EXPECT_TRUE(fight->_characterImages[0]->sceneObject().activeInHierarchy());  // still pictures
  guide->Close();
  engine::Application::RunFrames(3);
  // The countdown starts from its full 3 after the guide closes, so the waiting time has not been
  // taken off it.
  EXPECT_EQ(fight->_readyTMP->text, "3");
}

}  // namespace
}  // namespace game
