/*
 * Opens the welcome-back dialog with a fixed reward, checks the two labels it fills, then closes
 * it once through each of its two buttons.
 */
#include "game/screens/offline/WelcomeBackDialog.h"

#include <gtest/gtest.h>

#include "tests/game/screens/DialogShotFixture.h"

namespace game {
namespace {

class WelcomeBackDialogTest : public testing::DialogShotFixture {};

TEST_F(WelcomeBackDialogTest, ShowsTheEarningsAndTimeAwayAndEitherButtonCloses) {
  for (const bool viaClose : {false, true}) {
    WelcomeBackDialog* dialog = Open<WelcomeBackDialog>(DialogID_WelcomeBackDialog, [](WelcomeBackDialog& opened) {
      // 2 * 3600 + 5 seconds reads as 2h0m5s, with the zero minutes kept, and 987.254 is cut to
      // two decimals.
      opened.Show(AwayReward{TimeSpan::FromSeconds(2 * 3600 + 5), 987.254});
    });
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->_awayEarnedLabel->text, "<sprite=11>987.25");
    EXPECT_EQ(dialog->_awayTimeSpanLabel->text, "2h0m5s");
    if (!viaClose) {
      EXPECT_GT(Shot("tycoon_welcome_back_dialog.png"), 2000);
    }
    (viaClose ? dialog->_closeBtn : dialog->_decentButton)->onClick.Invoke();
    EXPECT_TRUE(dialog->IsClosed());
    engine::Application::RunFrames(20);
    EXPECT_EQ(manager->GetDialog(DialogID_WelcomeBackDialog), nullptr);
  }
}

}  // namespace
}  // namespace game
