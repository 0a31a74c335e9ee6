/*
 * Steps the chapter change frame by frame: the curtains close, the next season is entered behind
 * them, the title appears, and the curtains open on the rebuilt screens. A counter replaces the
 * real season entry, so the tests can tell when it runs and that it runs once. The frame counts
 * are tied to the animation's timing and must change with it.
 */
#include "game/screens/boss/NextSeasonDialog.h"

#include <gtest/gtest.h>

#include "engine/ui/Screen.h"
#include "game/screens/boss/BossFightFlow.h"
#include "tests/game/screens/FlowTestFixture.h"

namespace game {
namespace {

class NextSeasonDialogTest : public testing::FlowTest<BossFightFlow> {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    // The hook is shared by the whole class and captures this fixture, so TearDown has to clear it
    // before the fixture is gone.
    NextSeasonDialog::EnterNextSeason() = [this] { ++entered; };
  }
  void TearDown() override {
    NextSeasonDialog::EnterNextSeason() = nullptr;
    FlowTest::TearDown();
  }
  engine::Ref<NextSeasonDialog> Open() {
    return engine::Ref<NextSeasonDialog>(manager->ShowDialogSync<NextSeasonDialog>(
        DialogID_NextSeasonDialog, false, false, [](NextSeasonDialog& next) { next.Setup(); }));
  }
  int entered = 0;
};

TEST_F(NextSeasonDialogTest, TheCurtainsCloseOnTheNextSeasonAndItsButtonWaitsForTheRebuiltScreens) {
  BuildScreens();
  engine::Ref<NextSeasonDialog> next = Open();
  ASSERT_TRUE(next);
  EXPECT_FALSE(next->_seasonInfoContent->activeSelf());
  // The times given here fit a frame of about a thirtieth of a second: 30 frames are 1.0 s, 35 are
  // 1.17 s and 49 are 1.63 s.
  engine::Application::RunFrames(30);
  EXPECT_EQ(entered, 0);
  engine::Application::RunFrames(5);  // the left curtain arrives after 1.1 s
  EXPECT_EQ(entered, 1);
  EXPECT_FLOAT_EQ(next->leftCurtain->localPosition().x, -NextSeasonDialog::ClosedX);
  engine::Application::RunFrames(14);  // 1.6 s to 1.8 s: the new chapter's title
  EXPECT_TRUE(next->_seasonInfoContent->activeSelf());
  EXPECT_EQ(next->seasonTitle->text, "Chapter 2");
  EXPECT_GT(testing::UiTestFixture::Screenshot("tycoon_next_season_dialog.png").GetPixel(135, 240).a, 0);
  ASSERT_FALSE(next->ScreensBuildFinished());
  next->_nextSeasonBtn->onClick.Invoke();  // nothing while the screens behind are old
  EXPECT_FALSE(next->IsClosed());
  engine::Application::RunFrames(60);
  ASSERT_TRUE(next->ScreensBuildFinished());
  EXPECT_FLOAT_EQ(next->leftCurtain->localPosition().x, -NextSeasonDialog::OpenX);
  next->_nextSeasonBtn->onClick.Invoke();
  EXPECT_TRUE(next->IsClosed());
  engine::Application::RunFrames(10);
  EXPECT_EQ(entered, 1);
  EXPECT_EQ(manager->currentScreenID, ScreenID::Map);
}

TEST_F(NextSeasonDialogTest, OpenedWithoutItsSetUpItSetsItselfUpOnItsFirstFrame) {
  BuildScreens();
  auto next = engine::Ref<NextSeasonDialog>(manager->ShowDialogSync<NextSeasonDialog>(DialogID_NextSeasonDialog, false, false));
  ASSERT_TRUE(next);
  engine::Application::RunFrames(120);
  EXPECT_EQ(entered, 1);
  EXPECT_TRUE(next->ScreensBuildFinished());
}

TEST_F(NextSeasonDialogTest, CurtainsStretchDownOverScreensTallerThanTheReference) {
  struct Case {
    int width, height;
    float scaleY, y;
  };
  // At a height of 2400 the scale is 2400 / 1920 = 1.25, and the curtain moves by half the extra
  // height: (2400 - 1920) / 2 = 240 downwards.
  for (const Case c : {Case{1080, 1920, 1, 0}, Case{1080, 2400, 1.25f, -240}}) {
    engine::Screen::SetSize(c.width, c.height);
    engine::Ref<NextSeasonDialog> next = Open();
    ASSERT_TRUE(next);
    EXPECT_FLOAT_EQ(next->rightCurtain->localScale().y, c.scaleY);
    EXPECT_FLOAT_EQ(next->rightCurtain->localPosition().y, c.y);
    manager->CloseAllDialogs();
    engine::Application::RunFrames(5);
  }
}

}  // namespace
}  // namespace game
