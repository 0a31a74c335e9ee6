/*
 * Opens the cola claim dialog with and without a claim action and presses its confirm button twice
 * each time. The action may run once at most, while the dialog closes in both cases.
 */
#include "game/screens/bonus/ColaClaimDialog.h"

#include <gtest/gtest.h>

#include "tests/game/screens/DialogShotFixture.h"

namespace game {
namespace {

class ColaClaimDialogTest : public testing::DialogShotFixture {};

TEST_F(ColaClaimDialogTest, ConfirmCreditsOnceAndClosesAndWithoutAnActionOnlyCloses) {
  for (const bool withAction : {true, false}) {
    int credited = 0;
    ColaClaimDialog* dialog = Open<ColaClaimDialog>(DialogId_ColaConfirmDialog, [&](ColaClaimDialog& opened) {
      // The second pass hands over an empty std::function, which would throw if it were called.
      opened.Setup(25, withAction ? std::function<void()>([&] { ++credited; }) : std::function<void()>());
    });
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->_messageTMP->text, "<sprite=4>x25");
    if (withAction) {
      EXPECT_GT(Shot("tycoon_cola_claim_dialog.png"), 1500);
      EXPECT_EQ(credited, 0);  // nothing before the press
    }
    dialog->_confirmBtn->onClick.Invoke();
    dialog->_confirmBtn->onClick.Invoke();
    EXPECT_EQ(credited, withAction ? 1 : 0);
    EXPECT_TRUE(dialog->IsClosed());
    // The close animation has to run out before the manager forgets the dialog, and the next pass
    // then opens a new one.
    engine::Application::RunFrames(20);
    EXPECT_EQ(manager->GetDialog(DialogId_ColaConfirmDialog), nullptr);
  }
}

}  // namespace
}  // namespace game
