// The ad debug log's overlay as a developer meets it: opened once, refreshed as lines arrive,
// filtered through its drop-downs, and its buttons.
#include "game/debug/adlog/DebugEventLogView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/input/ScriptedInput.h"
#include "engine/scene/SceneQueries.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/ScriptedObjectInput.h"
#include "game/debug/adlog/DebugEventLogController.h"
#include "game/debug/adlog/DebugEventLogManager.h"
#include "tests/game/ui/UiTestFixture.h"

namespace game {
namespace {

// Drives the overlay by touch at the centre of its controls, so a control that is covered or has
// no handler fails the test.
class DebugEventLogViewTest : public testing::UiTestFixture {
 protected:
  void SetUp() override {
    UiTestFixture::SetUp();
    engine::KeyValueStore::Default().DeleteAll();
    // The log starts off, so a test can see that opening the view switches it on; tests that need
    // lines beforehand enable it themselves.
    DebugEventLogManager::DisableDebugLog();
  }
  void TearDown() override {
    // The view is dismissed and given a frame to go before the log and the store it works with are
    // reset.
    DebugEventLogController::DismissDebugView();
    engine::Application::RunFrames(1);
    DebugEventLogManager::DisableDebugLog();
    engine::KeyValueStore::Default().DeleteAll();
    UiTestFixture::TearDown();
  }
  static DebugEventLogManager& Log() { return DebugEventLogManager::Instance(); }
  // The reference is to a component in the scene, so it must not be used once the view has been
  // closed.
  DebugEventLogView& Open() {
    DebugEventLogController::ShowDebugView();
    engine::Application::RunFrames(1);
    return *DebugEventLogController::DebugView()->GetComponent<DebugEventLogView>();
  }
  static void Tap(const engine::SceneObject& object) {
    // The touch is held for 2 frames and 4 are run, so the press, the release and what follows
    // from them are over when this returns.
    engine::ScriptedInput::Hold(*engine::ScriptedObjectInput::ScreenCenter(object), 2);
    engine::Application::RunFrames(4);
  }
  // Chooses an option of a drop-down with real taps: the drop-down, then the option's row.
  static void Choose(engine::Dropdown& dropdown, const std::string& option) {
    Tap(dropdown.sceneObject());
    // A failed assertion here leaves only this helper, not the test that called it.
    ASSERT_TRUE(dropdown.isExpanded());
    // The rows exist only while the list is open, and each is found by its name: "Item " and the
    // option's text.
    engine::Ref<engine::SceneObject> row = engine::FindObjectByName("Item " + option);
    ASSERT_TRUE(row) << option;
    Tap(*row);
  }
};

TEST_F(DebugEventLogViewTest, OpensOnceSwitchingTheLogOnAndShowsEachLineAsItArrives) {
  Log().videoEvent_didRequest(LumoVideoAdType::admob, "before");  // off: not kept
  DebugEventLogView& view = Open();
  DebugEventLogController::ShowDebugView();
  engine::Application::RunFrames(1);
  // The addresses are compared, as a second view with the same contents would otherwise pass
  // unnoticed.
  EXPECT_EQ(DebugEventLogController::DebugView().Get(), &view.sceneObject()) << "still the one view";
  EXPECT_TRUE(DebugEventLogManager::isDebugLogEnabled());
  EXPECT_EQ(view.content->text, "");
  EXPECT_EQ(view.typeLabel->text, "Type:video");

  // No frame is run before the checks: the view takes the new line within the callback.
  Log().videoEvent_didResponse(LumoVideoAdType::admob, "u1", "no fill");
  // The overlay shows its own shade in place of the colour name Red that the log writes.
  EXPECT_NE(view.content->text.find("<color=#FF5050>"), std::string::npos) << view.content->text;
  EXPECT_NE(view.content->text.find("LoadFailed, admob, u1\nno fill"), std::string::npos);

  Tap(view.closeButton->sceneObject());
  EXPECT_FALSE(DebugEventLogController::DebugView());
}

TEST_F(DebugEventLogViewTest, TheDropDownsFilterByStageAndNetworkAndDebugShowsTheDeveloperLines) {
  DebugEventLogManager::EnableDebugLog();
  Log().videoEvent_didRequest(LumoVideoAdType::admob, "a1");
  Log().videoEvent_didResponse(LumoVideoAdType::vungle, "v1", "");
  Log().videoEvent_didRequest(LumoVideoAdType::vungle, "v1");
  Log().LogDebugInfo("cache cleared", true);
  Log().LogDebugInfo("interstitial note", false);
  DebugEventLogView& view = Open();
  // DidRequest was logged twice but is listed once, and DEBUG is offered because a developer line
  // was written.
  EXPECT_EQ(view.statusDropdown->options(), (std::vector<std::string>{"all", "DidRequest", "LoadOK", "DEBUG"}));
  EXPECT_EQ(view.platformDropdown->options(), (std::vector<std::string>{"all", "admob", "vungle"}));

  Choose(*view.statusDropdown, "DidRequest");
  EXPECT_NE(view.content->text.find("a1"), std::string::npos);
  EXPECT_NE(view.content->text.find("DidRequest, vungle, v1"), std::string::npos);
  EXPECT_EQ(view.content->text.find("LoadOK"), std::string::npos);
  // The stage chosen before stays in force, so what is left is the vungle request alone.
  Choose(*view.platformDropdown, "vungle");
  EXPECT_EQ(view.content->text.find("a1"), std::string::npos);
  EXPECT_NE(view.content->text.find("v1"), std::string::npos);
  Choose(*view.statusDropdown, "DEBUG");  // whatever the network
  EXPECT_NE(view.content->text.find("cache cleared"), std::string::npos);
  // The flag given to LogDebugInfo separates the formats: this note was logged with false and does
  // not belong to the video log.
  EXPECT_EQ(view.content->text.find("interstitial note"), std::string::npos);

  // Both drop-downs were set, so seeing a1 and LoadOK again shows that the button passes over the
  // two filters.
  Tap(view.logButton->sceneObject());  // the whole log, unfiltered
  EXPECT_NE(view.content->text.find("a1"), std::string::npos);
  EXPECT_NE(view.content->text.find("LoadOK"), std::string::npos);
}

TEST_F(DebugEventLogViewTest, TypeClearConfigAndTheSwitch) {
  DebugEventLogManager::EnableDebugLog();
  Log().videoEvent_didClick(LumoVideoAdType::admob, "a1");
  Log().InterstitialEvent_AdDidClick(JxInterstitialAdPlatform::admob, "i1");
  Log().SetInterstitialConfigWithPrettyPrintJson("{\n  \"placement_config\": {}\n}");
  DebugEventLogView& view = Open();

  Tap(view.toggleTypeButton->sceneObject());
  EXPECT_EQ(view.typeLabel->text, "Type:inters");
  EXPECT_NE(view.content->text.find("i1"), std::string::npos);
  Tap(view.configButton->sceneObject());
  EXPECT_EQ(view.content->text, "{\n  \"placement_config\": {}\n}");
  // Toggled while the configuration is shown, which must not keep the type from going back to
  // video.
  Tap(view.toggleTypeButton->sceneObject());
  EXPECT_EQ(view.typeLabel->text, "Type:video");

  Tap(view.clearButton->sceneObject());  // the video log only
  EXPECT_EQ(view.content->text, "");
  EXPECT_NE(Log().GetInterstitialLogs("all", "all").find("i1"), std::string::npos);
  // Clearing removes lines but not filter choices. Click came from both formats and is listed
  // once.
  EXPECT_EQ(Log().GetStatusList(), (std::vector<std::string>{"all", "Click"}));

  // The label names what a tap will do, not the present state: it reads "Log off" while the log is
  // on.
  EXPECT_EQ(view.switchLabel->text, "Log off");
  Tap(view.switchButton->sceneObject());
  EXPECT_FALSE(DebugEventLogManager::isDebugLogEnabled());
  EXPECT_EQ(view.switchLabel->text, "Log on");
  Log().videoEvent_didClick(LumoVideoAdType::admob, "ignored");
  // The view was emptied above and the log is now off, so the late click must not show.
  EXPECT_EQ(view.content->text, "");
}

TEST_F(DebugEventLogViewTest, APictureOfTheOverlayWithAnOpenDropDown) {
  DebugEventLogManager::EnableDebugLog();
  Log().videoEvent_didResponse(LumoVideoAdType::admob, "u1", "");
  Log().videoEvent_didResponse(LumoVideoAdType::vungle, "v1", "timeout");
  DebugEventLogView& view = Open();
  Tap(view.statusDropdown->sceneObject());
  const engine::PixelImage shot = Screenshot("ad_debug_log.png");
  // The drop-down's white list of three rows under it, over the log text.
  for (int row = 0; row < 3; ++row) {
    // The rows are 15 pixels apart, at heights 43, 58 and 73, for all, LoadOK and LoadFailed.
    EXPECT_EQ(shot.GetPixel(70, 43 + row * 15), engine::Color::white()) << row;
  }
  EXPECT_GT(shot.GetPixel(252, 25).r, 0.7f);  // the close button
  // The log's lines in their colours: green, then red.
  const auto any = [&](int y0, int y1, const auto& matches) {
    for (int y = y0; y < y1; ++y) {
      for (int x = 90; x < 200; ++x) {
        if (matches(shot.GetPixel(x, y))) {
          return true;
        }
      }
    }
    return false;
  };
  // The admob success was logged first and is the upper line; the vungle failure comes below it in
  // red.
  EXPECT_TRUE(any(64, 72, [](const engine::Color& c) { return c.g > 0.6f && c.r < 0.5f; }));
  EXPECT_TRUE(any(76, 84, [](const engine::Color& c) { return c.r > 0.6f && c.g < 0.5f; }));
}

}  // namespace
}  // namespace game
