/*
 * Opens the end-of-chapter question once for each answer and checks what is left on screen
 * afterwards. Both answers close the dialog, but only confirming goes on to the clock check, whose
 * failure shows as a toast.
 */
#include "game/screens/boss/EndSeasonDialog.h"

#include <gtest/gtest.h>

#include "game/ui/ToastDialog.h"
#include "tests/game/screens/DialogShotFixture.h"

namespace game {
namespace {

class EndSeasonDialogTest : public testing::DialogShotFixture {};

TEST_F(EndSeasonDialogTest, AsksToEndTheChapterAndCancelOrConfirmClose) {
  // Cancel goes first because the loop does not close the toast that confirming raises; in the
  // other order the cancel pass could still find it.
  for (const bool viaConfirm : {false, true}) {
    EndSeasonDialog* dialog =
        Open<EndSeasonDialog>(DialogID_EndSeasonDialog, [](EndSeasonDialog& opened) { opened.SetUp(3); });
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->_titleTMP->text, "End Chapter 3?");
    EXPECT_TRUE(dialog->_confirmBtn->sceneObject().activeSelf());
    EXPECT_TRUE(dialog->_cancelBtn->sceneObject().activeSelf());
    EXPECT_FALSE(dialog->_okBtn->sceneObject().activeSelf());
    if (!viaConfirm) {
      EXPECT_GT(Shot("tycoon_end_season_dialog.png"), 2000);
    }
    (viaConfirm ? dialog->_confirmBtn : dialog->_cancelBtn)->onClick.Invoke();
    EXPECT_TRUE(dialog->IsClosed());
    engine::Application::RunFrames(20);
    EXPECT_EQ(manager->GetDialog(DialogID_EndSeasonDialog), nullptr);
    // A bare town has reached its boss goal but cannot check the clock: the error toast, no fight.
    auto* toast = manager->GetDialog<ToastDialog>();
    // The toast must be there exactly when confirm was pressed, so this covers both passes.
    ASSERT_EQ(toast != nullptr, viaConfirm);
    if (toast) {
      EXPECT_EQ(toast->_messageText->text, "Error contacting the server. Please try again later.");
      EXPECT_EQ(manager->GetDialog(DialogID_BossFightDialog), nullptr);
    }
  }
}

}  // namespace
}  // namespace game
