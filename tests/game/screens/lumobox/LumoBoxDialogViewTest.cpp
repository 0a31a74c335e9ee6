/*
 * Plays the box dialog through its states with scripted taps and checks what the cards show, when
 * the reward is credited and what follows the close. Taps go in as input at a screen point, and
 * progress is read from the type of the current state. The box is held by a reference that turns
 * false once the dialog is gone, so a test can still ask about it after the close.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/input/ScriptedInput.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/RectTransform.h"
#include "game/core/FormatUtils.h"
#include "game/economy/EconomyContext.h"
#include "game/player/UserData.h"
#include "game/screens/boss/NextSeasonDialog.h"
#include "game/screens/lumobox/LumoBoxDialog.h"
#include "game/screens/lumobox/LumoBoxDialogState.h"
#include "tests/game/screens/DialogShotFixture.h"

namespace game {
namespace {

// The box dialog from its real template, opened card by card with taps.
class LumoBoxDialogViewTest : public testing::DialogShotFixture {
 protected:
  void SetUp() override {
    DialogShotFixture::SetUp();
    EconomyContext::Current() = EconomyContext{};
    EconomyContext::Current().userData = &user;
  }
  // userData points at a member of the fixture, so the context is cleared before the fixture goes,
  // but after the base tear-down.
  void TearDown() override {
    DialogShotFixture::TearDown();
    EconomyContext::Current() = EconomyContext{};
  }
  // Id 3 is Cola and id 1 is cash. The type of the amount matters: Cola is passed as a 32-bit
  // integer and cash as a double.
  static RewardItem Currency(int id, RewardItem::Amount amount) {
    RewardItem item;
    item.PropType = PropType::Currency;
    item.RewardId = id;
    item.RewardAmount = amount;
    return item;
  }
  engine::Ref<LumoBoxDialog> Open(LumoBoxType type, std::vector<RewardItem> items) {
    auto reward = std::make_shared<RewardInfo>();
    reward->LumoBoxType = type;
    reward->RewardItems = std::move(items);
    box = engine::Ref<LumoBoxDialog>(manager->ShowDialogSync<LumoBoxDialog>(
        DialogID_LumoBoxDialog, false, false, [&](LumoBoxDialog& opened) { opened.Setup(reward, [this] { ++claims; }); }));
    return box;
  }
  // The point is the middle of a 1080 x 1920 screen. The two frames let the dialog take in the tap
  // before the test goes on.
  static void Tap() {
    engine::ScriptedInput::Tap({540, 960});
    engine::Application::RunFrames(2);
  }
  template <class S>
  bool In() const {
    // A box that is gone is in no state, so this answers false and does not touch the dialog.
    return box && dynamic_cast<const S*>(box->CurrentState()) != nullptr;
  }
  // Steps frames until the dialog is in state S, at most the limit.
  template <class S>
  bool RunUntil(int limit = 300) {
    // Runs no frame if the state is already reached. When the limit runs out, the last check
    // decides the result.
    for (int frame = 0; frame < limit && !In<S>(); ++frame) {
      engine::Application::StepFrame();
    }
    return In<S>();
  }

  UserData user;
  engine::Ref<LumoBoxDialog> box;
  int claims = 0;
};

TEST_F(LumoBoxDialogViewTest, TapsOpenTheBoxCardByCardAndTheSecondCardOfAPropCountsOnFromTheFirst) {
  // The count on the cards starts from this: 100 owned + 10 from the first card = 110.
  user.AddCola(100);
  ASSERT_TRUE(Open(LumoBoxType::GoalGold, {Currency(3, std::int32_t{10}), Currency(3, std::int32_t{5})}));
  engine::ScriptedInput::Tap({540, 960});  // before the enter animation has ended: nothing
  engine::Application::RunFrames(2);
  EXPECT_TRUE(In<EnterState>());
  EXPECT_EQ(claims, 0);
  engine::Application::RunFrames(20);
  EXPECT_FALSE(box->_cardRoot->activeSelf());
  EXPECT_GT(Shot("tycoon_lumobox_closed.png"), 100);

  Tap();
  EXPECT_EQ(claims, 1);  // credited at the first opening tap
  ASSERT_TRUE(RunUntil<WaitForOpenState>());
  EXPECT_TRUE(box->_cardRoot->activeSelf());
  EXPECT_EQ(box->_cardClaimCountTMP->text, "x10");
  EXPECT_EQ(box->_cardDetailTMP->text, "Your Cola");
  // Two cards less the one now shown.
  EXPECT_EQ(box->_cardRemainCount->text, "1");
  engine::Application::RunFrames(90);  // the count-up runs on past the reveal
  EXPECT_EQ(box->_cardProgressTMP->text, "110");
  EXPECT_GT(Shot("tycoon_lumobox_card.png"), 1000);

  Tap();
  ASSERT_TRUE(RunUntil<EmptyState>());
  engine::Application::RunFrames(30);
  // 110 + 5: the second card counts on from the first, although the claim callback here adds no
  // Cola to the user.
  EXPECT_EQ(box->_cardProgressTMP->text, "115");
  EXPECT_EQ(claims, 1);
  engine::Application::RunFrames(30);
  // 60 frames, or 2 s, have passed since the last card was revealed, and the dialog object is gone
  // by now.
  EXPECT_FALSE(box);
  EXPECT_EQ(manager->GetDialog(DialogID_LumoBoxDialog), nullptr);
  EXPECT_EQ(manager->GetDialog(DialogID_NextSeasonDialog), nullptr);  // only a boss box hands over
}

TEST_F(LumoBoxDialogViewTest, OneCardClosesWithoutATapAndTapsDuringTheOpeningOnlySpeedItUp) {
  ASSERT_TRUE(Open(LumoBoxType::StoreGold, {Currency(2, std::int32_t{25})}));
  engine::Application::RunFrames(20);
  Tap();
  ASSERT_TRUE(RunUntil<BoxOpenState>(60));
  Tap();
  Tap();
  ASSERT_TRUE(RunUntil<EmptyState>(20));  // fifty-fold: the reveal ends within a few frames
  EXPECT_EQ(box->_cardClaimCountTMP->text, "x25");
  // 1.5 s after the reveal, at 30 frames a second, the box closes by itself.
  engine::Application::RunFrames(40);
  // 40 frames are 1.33 s, short of the 45 that make 1.5 s; the 20 after them go past it.
  EXPECT_FALSE(box->IsClosed());
  engine::Application::RunFrames(20);
  EXPECT_FALSE(box);
  EXPECT_EQ(claims, 1);
}

TEST_F(LumoBoxDialogViewTest, ACashCardTooSmallAgainstTheOwnedCashShowsItsEndAtOnce) {
  // Next to 1e9 a gain of 10 is one part in a hundred million. The text is therefore checked as
  // soon as the state is reached, without frames for a count-up.
  user.AddCash(1e9);
  ASSERT_TRUE(Open(LumoBoxType::GoalBronze, {Currency(1, 10.0)}));
  engine::Application::RunFrames(20);
  Tap();
  ASSERT_TRUE(RunUntil<EmptyState>());
  EXPECT_EQ(box->_cardProgressTMP->text, FormatUtils::MoneyToString(1e9 + 10, 2));
}

TEST_F(LumoBoxDialogViewTest, ABossBoxShowsItsCountFromTheStartAndHandsOverToTheChapterTransition) {
  ASSERT_TRUE(Open(LumoBoxType::Boss, {Currency(2, std::int32_t{5}), Currency(3, std::int32_t{5})}));
  // A boss box shows the full count of 2 before any tap.
  EXPECT_TRUE(box->_cardRemainRoot->activeSelf());
  EXPECT_EQ(box->_cardRemainCount->text, "2");
  // Closed without a tap, the box still credits its reward once and then opens the next dialog.
  box->Close();
  engine::Application::RunFrames(10);
  EXPECT_EQ(claims, 1);
  auto* next = manager->GetDialog<NextSeasonDialog>(DialogID_NextSeasonDialog);
  ASSERT_NE(next, nullptr);
  EXPECT_FALSE(next->_seasonInfoContent->activeSelf());
}

TEST_F(LumoBoxDialogViewTest, TheFriendBonusLineShowsOnlyOnAFreeBoxAndATapOnItsTipOpensNoCard) {
  for (const LumoBoxType type : {LumoBoxType::StoreFree, LumoBoxType::StoreGold}) {
    ASSERT_TRUE(Open(type, {Currency(2, std::int32_t{5})}));
    EXPECT_EQ(box->_facebookExtraRoot->activeSelf(), type == LumoBoxType::StoreFree);
    if (type == LumoBoxType::StoreFree) {
      // The enter animation has to end first. Until then a tap does nothing anyway, and the check
      // below would prove nothing about the tip.
      engine::Application::RunFrames(20);
      // The point is taken from the button's place on the screen, so the tap still hits if the
      // layout moves.
      const engine::Rect tip = engine::CanvasSpace::ScreenRect(*engine::RectTransform::Of(box->_facebookTipBtn->sceneObject()));
      engine::ScriptedInput::Tap(tip.center());
      engine::Application::RunFrames(3);
      EXPECT_TRUE(In<EnterState>());
      EXPECT_EQ(claims, 0);
    }
    // Closing credits the reward as well, which is why the check for 0 claims stands in the first
    // pass, before any box has closed.
    manager->CloseAllDialogs();
    engine::Application::RunFrames(10);
  }
}

}  // namespace
}  // namespace game
