/*
 * Opens the settings dialog over a fake account channel and a fake feedback channel, drives it by
 * its buttons and checks the player's stored settings, the login counters and the toasts. The
 * account button logs out when the account is bound and in when it is not, and its label follows
 * the channel's update event. The fixture touches shared state (the economy context, both
 * channels, the user id function and the remote config), so its teardown has to restore or clear
 * each of them.
 */
#include "game/screens/settings/OptionsDialog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/app/Application.h"
#include "game/core/AppConfig.h"
#include "game/online/backend/LumoConfigCache.h"
#include "game/screens/settings/AccountChannel.h"
#include "game/screens/settings/FeedbackChannel.h"
#include "game/screens/settings/FeedbackDialog.h"
#include "game/ui/ToastDialog.h"
#include "tests/game/screens/FlowTestFixture.h"

namespace game {
namespace {

// Logins and logouts are only counted and do not change the binding. A test plays the answer
// itself: it sets the bound flag, then fires the update event.
class FakeAccount : public AccountChannel {
 public:
  bool HasBindFbAccount() override { return bound; }
  void LoginViaFacebook() override { ++logins; }
  void LogoutFacebook() override { ++logouts; }
  bool bound = false;
  int logins = 0;
  int logouts = 0;
};

// Starts with the red dot on, so that a clear can be seen. It keeps no records and returns null
// for a sent message, which is enough to open the feedback dialog but not to send from it.
class FakeFeedback : public FeedbackChannel {
 public:
  bool HasRedPoint() override { return redPoint; }
  void ClearRedPoint() override { redPoint = false; }
  std::vector<Record> FeedbackRecords() override { return {}; }
  Record FeedbackMessage(const std::string&) override { return nullptr; }
  bool redPoint = true;
};

// A flow-less fixture: the interface root, the player and both channels.
class OptionsDialogTest : public testing::UiTestFixture {
 protected:
  void SetUp() override {
    UiTestFixture::SetUp();
    EconomyContext::Current() = EconomyContext{};
    EconomyContext::Current().userData = &user;
    AccountChannel::Install(&account);
    FeedbackChannel::Install(&feedback);
    manager = &UIRoot();
    // Kept because a test puts its own user id function in this shared place.
    savedUserId = UserData::Services().userId;
  }
  void TearDown() override {
    UserData::Services().userId = savedUserId;
    UiTestFixture::TearDown();
    AccountChannel::Install(nullptr);
    FeedbackChannel::Install(nullptr);
    // The cache is a singleton, so a default config replaces whatever a test loaded, such as the
    // one without Facebook friends.
    LumoConfigCache::Instance().ReloadConfig(LumoRemoteConfig{});
    EconomyContext::Current() = EconomyContext{};
  }
  OptionsDialog& Open() {
    OptionsDialog* dialog = manager->ShowDialogSync<OptionsDialog>(DialogID_OptionsDialog, true, false,
                                                                   [](OptionsDialog& d) { d.Setup(); });
    EXPECT_NE(dialog, nullptr);
    return *dialog;
  }
  ToastDialog* Toast() const { return manager->GetDialog<ToastDialog>(DialogID_ToastDialog); }

  UserData user;
  // decltype of a plain member access gives the member's declared type, so this needs no change if
  // that type does.
  decltype(UserData::Services().userId) savedUserId;
  FakeAccount account;
  FakeFeedback feedback;
  ScreenManager* manager = nullptr;
};

TEST_F(OptionsDialogTest, TheSwitchesFlipAndStoreSoundAndMusic) {
  OptionsDialog& dialog = Open();
  EXPECT_TRUE(dialog._soundSwitch->IsOn());
  EXPECT_TRUE(dialog._musicSwitch->IsOn());
  dialog._musicButton->onClick.Invoke();
  EXPECT_FALSE(dialog._musicSwitch->IsOn());
  EXPECT_FALSE(user.SettingSwicher()->MusicOn());
  EXPECT_TRUE(user.SettingSwicher()->SoundOn());
  // Two taps bring the sound back on, so a tap has to flip the stored value rather than set it to
  // off.
  dialog._soundButton->onClick.Invoke();
  dialog._soundButton->onClick.Invoke();
  EXPECT_TRUE(user.SettingSwicher()->SoundOn());

  dialog.Close();
  engine::Application::RunFrames(30);
  // The frames before this let the first dialog go, so the new one has to take its switches from
  // the player's settings.
  OptionsDialog& again = Open();
  EXPECT_FALSE(again._musicSwitch->IsOn()) << "the stored state, not the template's";
  EXPECT_TRUE(again._musicSwitch->_off->activeSelf());
}

TEST_F(OptionsDialogTest, ShowsTheUserIdVersionAndRedDotAndOpensTheFeedback) {
  UserData::Services().userId = [] { return std::string("u-42"); };
  OptionsDialog& dialog = Open();
  EXPECT_EQ(dialog._userIdText->text, "User ID:u-42");
  EXPECT_EQ(dialog._versionText->text, "Version:" + AppConfig::Model().AppVersion);
  EXPECT_TRUE(dialog._feedbackRedDot->activeSelf());
  dialog.FeedbackButton->onClick.Invoke();
  // The dot goes out within the tap itself: no frame runs before this check.
  EXPECT_FALSE(dialog._feedbackRedDot->activeSelf());
  EXPECT_NE(manager->GetDialog<FeedbackDialog>(DialogId_FeedbackDialog), nullptr);
}

TEST_F(OptionsDialogTest, SetUpTwiceEachButtonStillActsOnce) {
  OptionsDialog& dialog = Open();
  // Open has already run the set-up once. If a second run added its listeners again, one tap would
  // log in twice and flip the music off and back on.
  dialog.Setup();
  dialog.FaceBookLoginButton->onClick.Invoke();
  EXPECT_EQ(account.logins, 1);
  dialog._musicButton->onClick.Invoke();
  EXPECT_FALSE(user.SettingSwicher()->MusicOn());
}

TEST_F(OptionsDialogTest, WithoutFacebookFriendsTheAccountButtonsAreHidden) {
  LumoRemoteConfig config;
  config.misc_config->enable_fb_user_friends = false;
  // The config has to be in the cache before the dialog opens, as the set-up decides there which
  // buttons to show.
  LumoConfigCache::Instance().ReloadConfig(config);
  OptionsDialog& dialog = Open();
  EXPECT_FALSE(dialog.FaceBookLoginButton->sceneObject().activeSelf());
  EXPECT_FALSE(dialog.SaveLoadButton->sceneObject().activeSelf());
  // The position is relative to the button's parent, not to the screen.
  const engine::Vector3 at = engine::Transform::Of(dialog.FeedbackButton->sceneObject())->localPosition();
  EXPECT_FLOAT_EQ(at.x, 184.85f);
  EXPECT_FLOAT_EQ(at.y, 276.24f);
}

TEST_F(OptionsDialogTest, FollowsTheBindingAndToastsOnlyTheLogout) {
  account.bound = true;
  OptionsDialog& dialog = Open();
  EXPECT_EQ(dialog._faceBookStateText->text, "Log Out");
  dialog.FaceBookLoginButton->onClick.Invoke();
  EXPECT_EQ(account.logouts, 1);
  // The flag changes before the event fires, so the channel and the event's argument agree
  // whichever of them the dialog reads.
  account.bound = false;
  account.OnFbBindedStateUpdate.Invoke(false);
  EXPECT_EQ(dialog._faceBookStateText->text, "Log In");
  ASSERT_NE(Toast(), nullptr);
  EXPECT_EQ(Toast()->_titleText->text, "Logout Successful");
  EXPECT_EQ(Toast()->_messageText->text, "Your game progress will not be autosaved.");
  Toast()->Close();
  // The logout toast must be gone before the login half, or the null check there would find this
  // one.
  engine::Application::RunFrames(30);

  dialog.FaceBookLoginButton->onClick.Invoke();
  EXPECT_EQ(account.logins, 1);
  account.bound = true;
  account.OnFbBindedStateUpdate.Invoke(true);
  EXPECT_EQ(dialog._faceBookStateText->text, "Log Out");
  EXPECT_EQ(Toast(), nullptr);

  dialog.Close();
  engine::Application::RunFrames(30);
  // Fails if the closed dialog leaves its handler on the channel, which outlives it.
  EXPECT_EQ(account.OnFbBindedStateUpdate.Count(), 0u);
}

TEST_F(OptionsDialogTest, DataRecoveryExplainsAndOffersTheLogin) {
  OptionsDialog& dialog = Open();
  dialog.SaveLoadButton->onClick.Invoke();
  ASSERT_NE(Toast(), nullptr);
  EXPECT_EQ(Toast()->_titleText->text, "Data Recovery");
  EXPECT_NE(Toast()->_messageText->text.find("reinstall Tycoon."), std::string::npos);
  Toast()->_confirmBtn->onClick.Invoke();
  EXPECT_EQ(account.logins, 1);
  engine::Application::RunFrames(30);

  // Bound now, the same button brings up a notice instead, and its confirm must not log in again:
  // the count stays at 1.
  account.bound = true;
  dialog.SaveLoadButton->onClick.Invoke();
  ASSERT_NE(Toast(), nullptr);
  EXPECT_EQ(Toast()->_titleText->text, "Notice");
  Toast()->_confirmBtn->onClick.Invoke();
  EXPECT_EQ(account.logins, 1);
}

TEST_F(OptionsDialogTest, ScreenshotShowsTheSettings) {
  OptionsDialog& dialog = Open();
  dialog._musicButton->onClick.Invoke();
  engine::Application::RunFrames(20);
  const engine::PixelImage image = Screenshot("tycoon_options_dialog.png");
  // The sound switch on (green) and the music switch off (grey), a quarter scale.
  auto count = [&](int centreX, int centreY, auto match) {
    int n = 0;
    for (int y = centreY - 10; y < centreY + 10; ++y) {
      for (int x = centreX - 25; x < centreX + 25; ++x) n += match(image.GetPixel(x, y)) ? 1 : 0;
    }
    return n;
  };
  auto green = [](const engine::Color& c) { return c.g > 0.6f && c.r < 0.5f; };
  // Only red and green are compared, each within 0.05 of 0.6; blue is left open.
  auto grey = [](const engine::Color& c) { return std::abs(c.r - 0.6f) < 0.05f && std::abs(c.g - 0.6f) < 0.05f; };
  // The switches sit 330 and 190 above the screen's centre. In image rows from the top that is
  // (1920 - 960 - 330) / 4 = 157 and (1920 - 960 - 190) / 4 = 192, both at column 185, so the two
  // boxes do not overlap.
  EXPECT_GT(count((540 + 200) / 4, (1920 - 960 - 330) / 4, green), 500);
  EXPECT_GT(count((540 + 200) / 4, (1920 - 960 - 190) / 4, grey), 500);
}

}  // namespace
}  // namespace game
