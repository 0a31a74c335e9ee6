/*
 * Plays the reward unlock animation in real frames and checks that the dialog closes itself at the
 * expected length. The setup puts a reward card and a preview button on the manager's scene object
 * and marks them with the dialog's own indicator keys. The test then opens the dialog with and
 * without a next reward and times it by game time.
 */
#include "game/screens/event/RewardUnlockAnimDialog.h"

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/app/Time.h"
#include "engine/templates/Templates.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/event/ActivityProgressView.h"
#include "game/screens/event/EventRewardCard.h"
#include "game/ui/widgets/GameObjectIndicator.h"
#include "tests/game/screens/DialogShotFixture.h"

namespace game {
namespace {

class RewardUnlockAnimDialogTest : public testing::DialogShotFixture {
 protected:
  void SetUp() override {
    DialogShotFixture::SetUp();
    // The HUD's card and preview button, marked as the progress view marks them.
    hudCard = engine::Templates::Instantiate(EventRewardCard::TemplatePath, engine::Ref<engine::SceneObject>(&manager->sceneObject()));
    engine::RectTransform::Of(*hudCard)->anchoredPosition = {330, 700};
    hudCard->AddComponent<GameObjectIndicator>()->key = RewardUnlockAnimDialog::card_indicator;
    auto preview = engine::Templates::Instantiate(ActivityProgressView::PreviewButtonPath,
                                                  engine::Ref<engine::SceneObject>(&manager->sceneObject()));
    preview->AddComponent<GameObjectIndicator>()->key = RewardUnlockAnimDialog::preview_indicator;
  }
  // Frames until the dialog has closed (and may be gone), or the seconds have passed; the
  // seconds it took.
  static double PlayToTheEnd(const engine::Ref<RewardUnlockAnimDialog>& dialog, double limit) {
    // The reference is tested first on each pass, since the dialog may be destroyed between
    // frames. The limit ends the loop if it never closes.
    const double start = engine::Time::time();
    while (dialog && !dialog->IsClosed() && engine::Time::time() - start < limit) {
      engine::Application::RunFrames(1);
    }
    return engine::Time::time() - start;
  }
  engine::Ref<engine::SceneObject> hudCard;
};

TEST_F(RewardUnlockAnimDialogTest, TheCardCopyPlaysOutAndTheDialogClosesItselfWithOrWithoutANextCard) {
  RewardItem next;
  next.PropType = PropType::Currency;
  next.RewardId = 3;
  next.RewardAmount = 100;
  struct Case {
    std::optional<RewardItem> next;
    float length;
  };
  for (const Case& c : {Case{next, RewardUnlockAnimDialog::LengthWithNext}, Case{std::nullopt, RewardUnlockAnimDialog::LengthWithoutNext}}) {
    auto* dialog = manager->ShowDialogSync<RewardUnlockAnimDialog>(DialogId_RewardUnlockAnimDialog, false, false,
                                                                  [&](RewardUnlockAnimDialog& d) { d.Setup(std::nullopt, c.next); });
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->Card());
    // The dialog has to animate a card of its own, not the HUD's.
    EXPECT_NE(&dialog->Card()->sceneObject(), hudCard.Get());
    engine::Application::RunFrames(10);
    EXPECT_GT(Shot("tycoon_event_unlock.png"), 0);
    // Taken while the dialog is alive; the raw pointer must not be used once frames run to the
    // end.
    const engine::Ref<RewardUnlockAnimDialog> playing(dialog);
    const double took = PlayToTheEnd(playing, 5);
    EXPECT_TRUE(!playing || playing->IsClosed());
    // The 10 frames run before the timing started are added back at 30 frames a second, about 0.33
    // s. The 0.2 s tolerance absorbs frame rounding.
    EXPECT_NEAR(took + 10.0 / 30.0, c.length, 0.2);
    engine::Application::RunFrames(2);
  }
}

}  // namespace
}  // namespace game
