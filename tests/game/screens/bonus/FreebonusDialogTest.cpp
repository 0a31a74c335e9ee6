/*
 * Follows a free bonus offer through its three ways out: closed and kept, cancelled and lost, or
 * watched and claimed. Open builds the offer of 20 cola and logs which of the two actions the
 * dialog calls. A rewarded video does not credit by itself; it leads to the cola claim dialog, and
 * "claimed" is logged only when that one is confirmed.
 */
#include "game/screens/bonus/FreebonusDialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/screens/bonus/ColaClaimDialog.h"
#include "game/screens/bonus/RewardedVideo.h"
#include "game/services/AudioService.h"
#include "tests/game/screens/DialogShotFixture.h"

namespace game {
namespace {

class FreebonusDialogTest : public testing::DialogShotFixture {
 protected:
  void TearDown() override {
    // An empty shower is put back because the one from the last test refers to that test's locals.
    RewardedVideo::SetVideoShower({});
    DialogShotFixture::TearDown();
  }
  FreebonusDialog* Open() {
    auto reward = std::make_shared<RewardInfo>();
    RewardItem cola;
    cola.PropType = PropType::Currency;
    cola.RewardId = 3;
    cola.RewardAmount = std::int32_t{20};
    reward->RewardItems.push_back(cola);
    // The name is qualified because this class's own Open hides the template of the base.
    return DialogShotFixture::Open<FreebonusDialog>(DialogID_FreebonusDialog, [&](FreebonusDialog& dialog) {
      dialog.Setup(reward, [this] { log.push_back("claimed"); }, [this] { log.push_back("lost"); });
    });
  }
  std::vector<std::string> log;
};

TEST_F(FreebonusDialogTest, CancelSpendsTheOfferAndCloseKeepsIt) {
  FreebonusDialog* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->_detailTMP->text.find("x20") != std::string::npos, true);
  EXPECT_GT(Shot("tycoon_freebonus_dialog.png"), 2000);
  dialog->_closeBtn->onClick.Invoke();
  EXPECT_TRUE(dialog->IsClosed());
  EXPECT_TRUE(log.empty());
  // The closed dialog gets time to leave the manager before the same id is opened again.
  engine::Application::RunFrames(20);

  dialog = Open();
  dialog->_cancelBtn->onClick.Invoke();
  // The second press must not log "lost" again.
  dialog->_cancelBtn->onClick.Invoke();
  EXPECT_EQ(log, std::vector<std::string>{"lost"});
  EXPECT_TRUE(dialog->IsClosed());
}

TEST_F(FreebonusDialogTest, AVideoThatCannotStartClosesTheDialogWithoutRewardAndResumesTheAudio) {
  FreebonusDialog* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  // No shower is installed in this test, so the video cannot start.
  dialog->_confirmBtn->onClick.Invoke();
  EXPECT_TRUE(dialog->IsClosed());
  EXPECT_TRUE(log.empty());  // still on offer
  EXPECT_FALSE(AudioService::Instance().isAudioPaused);
  EXPECT_EQ(manager->GetDialog(DialogId_ColaConfirmDialog), nullptr);
}

TEST_F(FreebonusDialogTest, ARewardedVideoCreditsOnlyAtTheColaConfirmation) {
  RewardedVideo::OnDismiss dismiss;
  RewardedVideo::SetVideoShower([&](const std::string& place, AdListener listener) {
    EXPECT_EQ(place, "FreeBonus");
    // The will-play call is what pauses the audio; the dismiss is kept back so the pause can be
    // observed.
    listener.OnAdWillPlay();
    dismiss = std::move(listener.OnAdDismiss);
  });
  FreebonusDialog* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  dialog->_confirmBtn->onClick.Invoke();
  EXPECT_TRUE(AudioService::Instance().isAudioPaused);  // while the video plays
  ASSERT_TRUE(dismiss);
  dismiss(true);
  // A repeated dismiss must neither reopen anything nor credit twice.
  dismiss(true);
  EXPECT_FALSE(AudioService::Instance().isAudioPaused);
  EXPECT_TRUE(dialog->IsClosed());
  engine::Application::RunFrames(20);
  auto* cola = manager->GetDialog<ColaClaimDialog>();
  ASSERT_NE(cola, nullptr);
  EXPECT_EQ(cola->_messageTMP->text, "<sprite=4>x20");
  // The reward is still unclaimed while the cola dialog waits for its button.
  EXPECT_TRUE(log.empty());
  cola->_confirmBtn->onClick.Invoke();
  EXPECT_EQ(log, std::vector<std::string>{"claimed"});
}

}  // namespace
}  // namespace game
