// The debug scene's GM console as a tester meets it: the hidden button, the command panel and
// its history, and pictures of both.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/input/ScriptedInput.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneQueries.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/ScriptedObjectInput.h"
#include "game/debug/ConsoleService.h"
#include "game/debug/EditorDebugHelper.h"
#include "game/debug/GMButton.h"
#include "game/debug/GMCommandInputDialog.h"
#include "game/debug/GMCommandItem.h"
#include "game/debug/GMMoudle.h"
#include "tests/game/services/ShippedGameFixture.h"
#include "tests/game/ui/UiTestFixture.h"
#include "tests/platform/TempDataFolder.h"

namespace game {
namespace {

using GMCommand::GMCommandInputDialog;
using GMCommand::GMCommandItem;

class GMConsoleTest : public testing::ShippedGameFixture {
 protected:
  // The UI is installed and the scene registered before the load, and two frames let its objects
  // come up. The panel starts inactive, so both lookups pass true to reach objects like it.
  void SetUp() override {
    ShippedGameFixture::SetUp();
    engine::KeyValueStore::Default().DeleteAll();
    testing::UiTestFixture::InstallUi();
    EditorDebugHelper::RegisterDebugScene();
    engine::SceneManager::LoadScene(EditorDebugHelper::DebugSceneName);
    engine::Application::RunFrames(2);
    button = engine::FindObjectByName("GMButton", true)->GetComponent<GMButton>();
    panel = engine::FindObjectByName("GMCommandInputDialog", true);
  }
  void TearDown() override {
    testing::UiTestFixture::UninstallUiBeforeEngine();
    engine::KeyValueStore::Default().DeleteAll();
    ShippedGameFixture::TearDown();
    testing::UiTestFixture::UninstallUiAfterEngine();
  }

  // A real tap on the object's centre, and the frames it takes.
  static void Tap(const engine::SceneObject& object) {
    // The press is held for 2 frames out of 4, which leaves frames for the release and for what
    // the click sets off. The object must have a screen centre, since the result is dereferenced
    // unchecked.
    engine::ScriptedInput::Hold(*engine::ScriptedObjectInput::ScreenCenter(object), 2);
    engine::Application::RunFrames(4);
  }
  // Calls the click handler directly, which is quicker than real taps. Eleven clicks open a fresh
  // panel; a second call would toggle it eleven more times and leave it closed.
  void OpenPanel() {
    for (int tap = 0; tap < 11; ++tap) {
      button->OnClickDebugButton();
    }
    engine::Application::RunFrames(2);
  }
  GMCommandInputDialog& Dialog() { return *panel->GetComponent<GMCommandInputDialog>(); }
  // The history's rows, newest first.
  std::vector<engine::Ref<GMCommandItem>> Rows() {
    // Child order is the display order, so index 0 is the row added last.
    std::vector<engine::Ref<GMCommandItem>> rows;
    for (std::size_t i = 0; i < Dialog().CommandRoot->childCount(); ++i) {
      rows.push_back(Dialog().CommandRoot->GetChild(i)->GetComponent<GMCommandItem>());
    }
    return rows;
  }
  std::vector<std::string> History() {
    std::vector<std::string> replies;
    for (const engine::Ref<GMCommandItem>& row : Rows()) {
      replies.push_back(row->text->text);
    }
    return replies;
  }
  // The text is set directly but confirmed with a real tap, so the panel must be open first.
  void Submit(const std::string& line) {
    Dialog()._commandInput->SetText(line);
    Tap(Dialog()._commandConfirm->sceneObject());
  }

  platform::testing::TempDataFolder folder;
  engine::Ref<GMButton> button;
  engine::Ref<engine::SceneObject> panel;
};

TEST_F(GMConsoleTest, TheEleventhTapOnTheHiddenButtonOpensThePanelAndEachLaterOneTogglesIt) {
  ASSERT_TRUE(button && panel);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(button->_button->_graphicImage->color.a, 0.0f);  // hidden
  // State expected after that many taps in total: the button's counter and whether the panel is
  // open.
  struct Step {
    int tap;
    int count;
    bool open;
  };
  int tap = 0;
  // The counter is not the number of taps: 1 tap reads 2 and 10 taps read 20, yet the eleventh
  // reads 21 and later ones add 1 each. The panel is still closed at 20, opens at 21, closes at 22
  // and opens again at 23.
  for (const Step& step : std::vector<Step>{{1, 2, false}, {10, 20, false}, {11, 21, true}, {12, 22, false}, {13, 23, true}}) {
    // The tap count carries over between steps, so the step for 10 adds only the nine taps missing
    // after the first.
    while (tap < step.tap) {
      Tap(button->_button->sceneObject());
      ++tap;
    }
    EXPECT_EQ(button->ClickTimes(), step.count) << step.tap;
    EXPECT_EQ(panel->activeSelf(), step.open) << step.tap;
    EXPECT_EQ(button->_button->_graphicImage->color.a, step.tap >= 11 ? 1.0f : 0.0f) << step.tap;
  }
}

TEST_F(GMConsoleTest, ThePanelStartsWithTheStatusAndEachFoundCommandAddsItsReplyOnTop) {
  OpenPanel();
  ASSERT_TRUE(panel->activeInHierarchy());
  // The first row is compared with a fresh status call, so the test does not depend on the status
  // wording.
  EXPECT_EQ(History(), std::vector<std::string>{GMCommand::GMMoudle::Instance().Call("status")});
  EXPECT_EQ(Dialog()._commandInput->text(), "");

  const double cash = user->Cash();
  Submit("ADD CASH 5 2");
  // The last word is a unit in powers of a thousand: 5 with unit 2 is 5 x 1000 x 1000.
  EXPECT_DOUBLE_EQ(user->Cash() - cash, 5000000);
  EXPECT_EQ(Dialog()._commandInput->text(), "");
  ASSERT_EQ(History().size(), 2u);
  EXPECT_EQ(History().front().rfind("添加金钱： ", 0), 0u) << History().front();

  Submit("nothing");  // not found: no row
  Submit("money x 2");  // found, with its error reply
  // Status and the cash reply make two rows; the unknown line adds none and the malformed one adds
  // the third.
  EXPECT_EQ(History().size(), 3u);
  EXPECT_EQ(History().front(), "添加金钱参数格式错误");
  EXPECT_DOUBLE_EQ(user->Cash() - cash, 5000000);

  // A row's button runs its line again; the new reply is not added.
  engine::Ref<GMCommandItem> cashRow = Rows()[1];
  // Row 1 is the cash line, under the error reply at 0 and above the opening status at 2. Running
  // it again doubles the gain to 10,000,000 while the history stays at three rows.
  Tap(cashRow->ConfirmBtn->sceneObject());
  EXPECT_DOUBLE_EQ(user->Cash() - cash, 10000000);
  EXPECT_EQ(History().size(), 3u);
}

TEST_F(GMConsoleTest, TheSubmitKeyRunsTheLineLikeTheConfirmButton) {
  OpenPanel();
  const int coins = user->Coins();
  Dialog()._commandInput->SetText("coin 7");
  // Raises the field's submit event with its current text, without going through the confirm
  // button.
  Dialog()._commandInput->onSubmit(Dialog()._commandInput->text());
  EXPECT_EQ(user->Coins(), coins + 7);
  EXPECT_EQ(History().front(), "添加硬币： 7");
}

TEST_F(GMConsoleTest, PicturesOfTheHiddenButtonTheOpenPanelAndTheTrackingConsole) {
  const auto renderer = testing::UiTestFixture::ShotRenderer(4);
  // Black counts as nothing drawn, so the checks rely on the console's parts having some colour.
  const auto lit = [](const engine::PixelImage& image, int x, int y) { return image.GetPixel(x, y) != engine::Color::black(); };
  // Some pixel of the box drawn.
  const auto drawnIn = [&](const engine::PixelImage& image, int x0, int y0, int x1, int y1) {
    // The upper bounds are left out: 4, 12, 80, 28 covers x from 4 to 79 and y from 12 to 27.
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        if (lit(image, x, y)) {
          return true;
        }
      }
    }
    return false;
  };
  // Closed, the debug scene draws nothing over the game: the button is see-through.
  const engine::PixelImage closed = testing::UiTestFixture::Shoot(*renderer, "gm_console_closed.png");
  EXPECT_FALSE(lit(closed, 15, 57));  // the button's middle (60, 230) at a quarter
  EXPECT_FALSE(lit(closed, 135, 215));

  OpenPanel();
  // A found command empties the field, so the pixel sampled in it below shows its white background
  // and not text.
  Submit("help");
  const engine::PixelImage open = testing::UiTestFixture::Shoot(*renderer, "gm_console_open.png");
  EXPECT_TRUE(lit(open, 15, 57));     // the shown button
  EXPECT_TRUE(lit(open, 135, 215));  // the panel's middle
  EXPECT_EQ(open.GetPixel(150, 115), engine::Color::white());  // the input field

  ConsoleService::Log("open_shop:main-icon");
  ConsoleService::ShowView();
  engine::Application::RunFrames(1);
  const engine::PixelImage console = testing::UiTestFixture::Shoot(*renderer, "gm_console_tracking.png");
  // A whole box is searched because the exact pixels that the letters cover depend on the font.
  EXPECT_TRUE(drawnIn(console, 4, 12, 80, 28));  // the line, top left
  EXPECT_GT(console.GetPixel(262, 4).r, 0.5f);  // the red clear button, top right
}

}  // namespace
}  // namespace game
