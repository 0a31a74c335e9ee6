/*
 * Feeds save conflicts to the flow and checks the selection dialog it opens, the option it passes
 * on and what happens when the dialog closes unanswered. A conflict lasts until a choice is made:
 * the flow brings the dialog back, at once while the screens are up, or at the next screens-ready
 * call after a teardown. The fixture records the options given to the recover callback, so a test
 * sees how often it ran and with what.
 */
#include "game/screens/settings/SaveConflictFlow.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/app/Application.h"
#include "game/screens/settings/SaveSelectionDialog.h"
#include "tests/game/screens/FlowTestFixture.h"

namespace game {
namespace {

class SaveConflictFlowTest : public testing::FlowTest<SaveConflictFlow> {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    flow->recoverUserData = [this](RecoverOption option) { recovered.push_back(option); };
    local.Coins = 7;
    // The two sides get different seasons, so a test can tell which summary landed on which
    // button.
    local.SeasonIndex = 2;
    remote.SeasonIndex = 3;
  }
  // The manager may still return a dialog that is already closed, so such a one counts as none.
  // Null means there is no dialog the player can use.
  SaveSelectionDialog* Dialog() const {
    auto* dialog = manager->GetDialog<SaveSelectionDialog>(DialogId_SaveSelectionDialog);
    return dialog != nullptr && !dialog->IsClosed() ? dialog : nullptr;
  }
  static void Click(const engine::Ref<SaveSelectionButton>& choice) { choice->_button->onClick.Invoke(); }

  UserSummaryData local;
  UserSummaryData remote;
  std::vector<RecoverOption> recovered;
};

TEST_F(SaveConflictFlowTest, SaveConflictOpensTheSelectionWithBothSummaries) {
  flow->OnUserDataConflict(local, remote);
  SaveSelectionDialog* dialog = Dialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->Local()->Coins, 7);
  EXPECT_EQ(dialog->Remote()->SeasonIndex, 3);
  EXPECT_EQ(dialog->_save1Button->_seasonText->text, "Season 2");
  EXPECT_EQ(dialog->_save2Button->_seasonText->text, "Season 3");
  EXPECT_FALSE(manager->_overlay->sceneObject().activeSelf());
}

TEST_F(SaveConflictFlowTest, EachChoiceRecoversItsProgressOnceAndCloses) {
  for (const RecoverOption option : {RecoverOption::UseLocal, RecoverOption::UseRemote}) {
    SCOPED_TRACE(static_cast<int>(option));
    recovered.clear();
    flow->OnUserDataConflict(local, remote);
    SaveSelectionDialog* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    // Both arms are members of one type, so the reference binds to the dialog's own button without
    // a copy. It is used only before the frames run, as the dialog may be gone after them.
    const engine::Ref<SaveSelectionButton>& choice =
        option == RecoverOption::UseLocal ? dialog->_save1Button : dialog->_save2Button;
    Click(choice);
    Click(choice);  // a second tap while it closes
    engine::Application::RunFrames(30);
    // The whole list is compared, so a second tap that recovered again would fail here.
    EXPECT_EQ(recovered, std::vector<RecoverOption>{option});
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_FALSE(flow->HasOpenConflict());
  }
}

TEST_F(SaveConflictFlowTest, AMissingSummaryHidesItsChoiceAndNeitherKeepsTheLocalProgress) {
  flow->OnUserDataConflict(std::nullopt, remote);
  SaveSelectionDialog* dialog = Dialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(dialog->_save1Button->sceneObject().activeSelf());
  EXPECT_TRUE(dialog->_save2Button->sceneObject().activeSelf());
  Click(dialog->_save2Button);
  engine::Application::RunFrames(30);
  ASSERT_EQ(recovered, std::vector<RecoverOption>{RecoverOption::UseRemote});

  recovered.clear();
  // With neither summary there is nothing to choose: the flow recovers the local progress itself
  // and the conflict ends within the call.
  flow->OnUserDataConflict(std::nullopt, std::nullopt);
  EXPECT_EQ(Dialog(), nullptr) << "a dialog without choices and without a close button would trap the player";
  EXPECT_EQ(recovered, std::vector<RecoverOption>{RecoverOption::UseLocal});
  EXPECT_FALSE(flow->HasOpenConflict());
}

TEST_F(SaveConflictFlowTest, ClosedWithoutAChoiceItOpensAgainAtTheNextChance) {
  flow->OnUserDataConflict(local, remote);
  ASSERT_NE(Dialog(), nullptr);
  // A town switch: every dialog closes, the screens go down and come up again.
  flow->OnScreensTornDown();
  manager->CloseAllDialogs();
  engine::Application::RunFrames(30);
  EXPECT_EQ(Dialog(), nullptr) << "not while the screens are down";
  EXPECT_TRUE(flow->HasOpenConflict());
  flow->OnScreensReady();
  ASSERT_NE(Dialog(), nullptr);
  EXPECT_EQ(Dialog()->Remote()->SeasonIndex, 3);

  // Closed with the screens up, it comes back at once; only a choice ends the conflict.
  Dialog()->Close();
  engine::Application::RunFrames(30);
  ASSERT_NE(Dialog(), nullptr);
  EXPECT_TRUE(recovered.empty());
  Click(Dialog()->_save1Button);
  engine::Application::RunFrames(30);
  EXPECT_EQ(Dialog(), nullptr);
  EXPECT_EQ(recovered, std::vector<RecoverOption>{RecoverOption::UseLocal});
  // An answered conflict must not return when the screens come up the next time.
  flow->OnScreensReady();
  EXPECT_EQ(Dialog(), nullptr);
}

TEST_F(SaveConflictFlowTest, ANewConflictUpdatesTheOpenDialog) {
  flow->OnUserDataConflict(local, remote);
  remote.SeasonIndex = 5;
  // The second conflict arrives with the dialog open and replaces the summary it shows. One choice
  // then ends the matter, with no second dialog waiting behind.
  flow->OnUserDataConflict(local, remote);
  ASSERT_NE(Dialog(), nullptr);
  EXPECT_EQ(Dialog()->_save2Button->_seasonText->text, "Season 5");
  Click(Dialog()->_save2Button);
  engine::Application::RunFrames(30);
  EXPECT_EQ(recovered, std::vector<RecoverOption>{RecoverOption::UseRemote});
  EXPECT_EQ(Dialog(), nullptr) << "one dialog for one conflict";
}

TEST_F(SaveConflictFlowTest, ScreenshotShowsBothChoicesAndThenOnlyTheServers) {
  // Green pixels of a choice: the button spans 760 x 300 around its centre, a quarter scale here.
  auto greenIn = [](const engine::PixelImage& image, int centreY) {
    // The box of 180 by 60 holds 10800 pixels. Above 3000 green ones the choice counts as shown,
    // and below 100 as hidden.
    int green = 0;
    for (int y = centreY - 30; y < centreY + 30; ++y) {
      for (int x = 45; x < 225; ++x) {
        const engine::Color c = image.GetPixel(x, y);
        green += c.g > 0.6f && c.r < 0.5f ? 1 : 0;
      }
    }
    return green;
  };
  auto shot = [&](const char* name) {
    engine::Application::RunFrames(20);
    return Screenshot(name);
  };
  local.LastSaveTimestamp = 1'700'000'000'000;
  flow->OnUserDataConflict(local, remote);
  const engine::PixelImage both = shot("tycoon_save_selection.png");
  // Screen y up 960 + 130 and 960 - 230, in image rows from the top at a quarter scale.
  EXPECT_GT(greenIn(both, (1920 - 1090) / 4), 3000);
  // The upper choice is centred on row (1920 - 1090) / 4 = 207 and this one on (1920 - 730) / 4 =
  // 297. The boxes span rows 177 to 236 and 267 to 326, so neither button counts for the other.
  EXPECT_GT(greenIn(both, (1920 - 730) / 4), 3000);

  flow->OnUserDataConflict(std::nullopt, remote);
  const engine::PixelImage serverOnly = shot("tycoon_save_selection_server_only.png");
  EXPECT_LT(greenIn(serverOnly, (1920 - 1090) / 4), 100);
  EXPECT_GT(greenIn(serverOnly, (1920 - 730) / 4), 3000);
}

TEST(SaveSelectionButton, SaveTimesReadDayMonthYearOnA12HourClock) {
  struct Case {
    std::int64_t milliseconds;
    std::int64_t offsetSeconds;
    const char* text;
  };
  // 1'700'000'000 seconds is 22:13:20 UTC on 14 November 2023. Two hours east it is past midnight,
  // so the day moves on and hour 0 reads 12 AM; eight hours west it is 14:13, read as 2:13 PM. The
  // extra 999 milliseconds change nothing. Noon reads 12 PM, and -1 has to round down into 1969,
  // where rounding towards zero would give 1970.
  const Case cases[] = {
      {1'700'000'000'000, 2 * 3600, "15/11/2023 12:13 AM"},
      {1'700'000'000'000, 0, "14/11/2023 10:13 PM"},
      {1'700'000'000'999, -8 * 3600, "14/11/2023 2:13 PM"},
      {0, 0, "1/1/1970 12:00 AM"},
      {43'200'000, 0, "1/1/1970 12:00 PM"},
      {-1, 0, "31/12/1969 11:59 PM"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SaveSelectionButton::SaveTimeText(c.milliseconds, c.offsetSeconds), c.text) << c.milliseconds;
  }
}

}  // namespace
}  // namespace game
