/*
 * Opens the notification prompt for each reminder and platform, and checks its text, its button
 * group and what confirm and cancel do. The platform and the permission request are static members
 * of the dialog, so the fixture sets them before a dialog opens and resets them afterwards.
 * Confirm asks for the permission, stores the switch in the player's settings and closes; cancel
 * only closes.
 */
#include "game/screens/settings/NotificationConfirmDialog.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/app/Application.h"
#include "engine/ui/Transform.h"
#include "game/economy/EconomyContext.h"
#include "game/player/UserData.h"
#include "tests/game/ui/UiTestFixture.h"

namespace game {
namespace {

using Platform = NotificationConfirmDialog::ButtonPlatform;
using RemindType = NotificationConfirmDialog::NotificationRemindType;

class NotificationConfirmDialogTest : public testing::UiTestFixture {
 protected:
  void SetUp() override {
    UiTestFixture::SetUp();
    EconomyContext::Current() = EconomyContext{};
    EconomyContext::Current().userData = &user;
    // Notifications start switched off, so a test that finds them on knows that the dialog did it.
    user.SettingSwicher()->SetNotificationOn(false);
    NotificationConfirmDialog::requestPermission = [this] { ++requests; };
    manager = &UIRoot();
  }
  void TearDown() override {
    // The function captures this fixture and would outlive it in a static member, so it is emptied
    // here. The platform is static too and would carry one test's choice into the next.
    NotificationConfirmDialog::requestPermission = {};
    NotificationConfirmDialog::platform = Platform::Android;
    UiTestFixture::TearDown();
    // The context points at this fixture's player, so it is cleared, but only after the interface
    // that may use it is down.
    EconomyContext::Current() = EconomyContext{};
  }
  NotificationConfirmDialog& Open(Platform platform, RemindType type) {
    NotificationConfirmDialog::platform = platform;
    NotificationConfirmDialog* dialog = manager->ShowDialogSync<NotificationConfirmDialog>(
        DialogId_NotificationConfirmDialog, true, false, [type](NotificationConfirmDialog& d) { d.SetUp(type); });
    EXPECT_NE(dialog, nullptr);
    engine::Application::RunFrames(2);
    return *dialog;
  }
  // Finds the caption by its path under the button. Confirm and cancel buttons share that path, so
  // one helper reads both.
  static std::string Label(const engine::Ref<UIButtonPro>& button) {
    return engine::Transform::Of(button->sceneObject())->Find("ButtonGraphicImage/label")->sceneObject().GetComponent<engine::Text>()->text;
  }

  UserData user;
  int requests = 0;
  ScreenManager* manager = nullptr;
};

TEST_F(NotificationConfirmDialogTest, TheTextAndButtonsFollowTheReminderAndThePlatform) {
  struct Case {
    Platform platform;
    RemindType type;
    const char* text;
    bool android;
    const char* cancel;
  };
  // Android adds a sentence about the system settings, and iOS leaves it out and words its cancel
  // button differently. The three spaces in the Android event text are part of the expected
  // string.
  const Case cases[] = {
      {Platform::Android, RemindType::FreeBox,
       "Do you want to be reminded when free box is ready to be open again? You can go to system setting and open "
       "notifications.",
       true, "Cancel"},
      {Platform::Android, RemindType::ClaimEvent,
       "Do you want to be reminded when event begins and event box is ready to be open again?   You can go to system "
       "setting and open notifications.",
       true, "Cancel"},
      {Platform::IOS, RemindType::FreeBox, "Do you want to be reminded when free box is ready to be open again?", false,
       "Get away"},
      {Platform::IOS, RemindType::ClaimEvent,
       "Do you want to be reminded when event begins and event box is ready to be open again?", false, "Get away"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    NotificationConfirmDialog& dialog = Open(c.platform, c.type);
    EXPECT_EQ(dialog._contentText->text, c.text);
    EXPECT_EQ(dialog._androidGroup->activeSelf(), c.android);
    EXPECT_EQ(dialog._iosGroup->activeSelf(), !c.android);
    ASSERT_NE(dialog.ConfirmButton(), nullptr);
    // The confirm button has to sit in the group that is shown; the one in the hidden group would
    // pass the null check but could not be tapped.
    EXPECT_EQ(dialog.ConfirmButton()->sceneObject().parent().Get(),
              c.android ? dialog._androidGroup.Get() : dialog._iosGroup.Get());
    EXPECT_EQ(Label(dialog._cancelBtn), c.cancel);
    dialog.Close();
    engine::Application::RunFrames(30);
  }
}

TEST_F(NotificationConfirmDialogTest, ConfirmAsksForThePermissionAndSwitchesNotificationsOn) {
  NotificationConfirmDialog& dialog = Open(Platform::Android, RemindType::FreeBox);
  EXPECT_EQ(Label(engine::Ref<UIButtonPro>(dialog.ConfirmButton())), "Do it!");
  dialog.ConfirmButton()->onClick.Invoke();
  EXPECT_EQ(requests, 1);
  EXPECT_TRUE(user.SettingSwicher()->NotificationOn());
  EXPECT_TRUE(dialog.IsClosed());
}

TEST_F(NotificationConfirmDialogTest, ElsewhereOnlyCancelWorks) {
  NotificationConfirmDialog& dialog = Open(Platform::Other, RemindType::FreeBox);
  // A platform that is neither Android nor iOS gets no confirm button, so callers have to expect
  // null here.
  EXPECT_EQ(dialog.ConfirmButton(), nullptr);
  dialog._cancelBtn->onClick.Invoke();
  EXPECT_TRUE(dialog.IsClosed());
  EXPECT_EQ(requests, 0);
  EXPECT_FALSE(user.SettingSwicher()->NotificationOn());
}

TEST_F(NotificationConfirmDialogTest, ScreenshotShowsThePrompt) {
  Open(Platform::Android, RemindType::ClaimEvent);
  engine::Application::RunFrames(20);
  const engine::PixelImage image = Screenshot("tycoon_notification_confirm.png");
  int green = 0;
  // Image rows count from the top at a quarter scale. The button's centre is 180 below and 190
  // right of the screen's centre: row (1920 - 960 + 180) / 4 = 285, column (540 + 190) / 4 = 182.
  // The box of 60 by 20 holds 1200 pixels, and more than half must be green.
  for (int y = (1920 - 960 + 180) / 4 - 10; y < (1920 - 960 + 180) / 4 + 10; ++y) {
    for (int x = (540 + 190) / 4 - 30; x < (540 + 190) / 4 + 30; ++x) {
      const engine::Color c = image.GetPixel(x, y);
      green += c.g > 0.6f && c.r < 0.5f ? 1 : 0;
    }
  }
  EXPECT_GT(green, 600);
}

}  // namespace
}  // namespace game
