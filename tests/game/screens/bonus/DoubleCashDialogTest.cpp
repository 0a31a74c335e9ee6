#include "game/screens/bonus/DoubleCashDialog.h"

#include <gtest/gtest.h>

#include <string>

#include "game/screens/bonus/RewardedVideo.h"
#include "game/services/bonus/DoubleCashService.h"
#include "tests/game/screens/DialogShotFixture.h"

namespace game {
namespace {

class DoubleCashDialogTest : public testing::DialogShotFixture {
 protected:
  void TearDown() override {
    // The test's shower captures local variables of the test body, so it must not stay installed
    // after it.
    RewardedVideo::SetVideoShower({});
    DialogShotFixture::TearDown();
  }
};

// Progress is the remaining hours over 12, held between 0 and 1: 6 hours give 0.5, 13 stay at 1
// and -1 stays at 0.
TEST(DoubleCashDialogBar, TheBarIsFullAtTwelveHoursAndHalfAtSix) {
  const struct {
    double hours;
    float progress;
  } cases[] = {{12, 1.0f}, {6, 0.5f}, {0, 0.0f}, {13, 1.0f}, {-1, 0.0f}};
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(DoubleCashDialog::RemainProgressOf(TimeSpan::FromHours(c.hours)), c.progress) << c.hours;
  }
}

TEST_F(DoubleCashDialogTest, TheOfferTurnsActiveWithTheServiceAndARewardedVideoGrantsOnce) {
  RewardedVideo::OnDismiss dismiss;
  RewardedVideo::SetVideoShower([&](const std::string&, AdListener listener) { dismiss = std::move(listener.OnAdDismiss); });
  int grants = 0;
  DoubleCashDialog* dialog = Open<DoubleCashDialog>(DialogID_DoubleCashDialog, [&](DoubleCashDialog& opened) {
    opened.Setup([&] { ++grants; });
  });
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->_profitsDoubledTMP->text, "Profits x2 for 4 hours");
  EXPECT_EQ(dialog->_profitAnotherTipTMP->text, "Add another 4 hours");
  EXPECT_TRUE(dialog->_deactiveRoot->activeSelf());
  EXPECT_FALSE(dialog->_activeRoot->activeSelf());
  EXPECT_GT(Shot("tycoon_double_cash_offer.png"), 2000);

  dialog->_watchAdsBtn->onClick.Invoke();
  ASSERT_TRUE(dismiss);
  dismiss(true);
  EXPECT_EQ(grants, 1);
  EXPECT_FALSE(dialog->IsClosed());  // stays open for the state event
  DoubleCashService::Instance().OnDoubleCashStateUpdate.Invoke(true);
  EXPECT_TRUE(dialog->_activeRoot->activeSelf());
  EXPECT_FALSE(dialog->_deactiveRoot->activeSelf());
  engine::Application::RunFrames(3);
  EXPECT_GT(Shot("tycoon_double_cash_active.png"), 2000);

  // A video dismissed without reward grants nothing.
  dialog->_watchAnotherAdsBtn->onClick.Invoke();
  // The second button's press has stored a fresh callback in dismiss, so this ends the second
  // video.
  dismiss(false);
  EXPECT_EQ(grants, 1);

  dialog->_closeBtn->onClick.Invoke();
  engine::Application::RunFrames(20);
  EXPECT_EQ(manager->GetDialog(DialogID_DoubleCashDialog), nullptr);
  // With the dialog gone, a subscription left behind would run into a destroyed object here.
  DoubleCashService::Instance().OnDoubleCashStateUpdate.Invoke(false);  // no longer followed
}

}  // namespace
}  // namespace game
