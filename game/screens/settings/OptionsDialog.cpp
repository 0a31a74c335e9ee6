/*
 * Fills the settings dialog with the player's state and wires its buttons. Setup may run more than
 * once on the same dialog, so it drops each earlier handler before adding a new one. Facebook taps
 * only ask the account channel to log in or out; the label follows the channel's binding event,
 * which stays subscribed until OnDestroy.
 */
#include "game/screens/settings/OptionsDialog.h"

#include "engine/core/StringFormat.h"
#include "engine/ui/Transform.h"
#include "game/core/AppConfig.h"
#include "game/online/backend/LumoConfigCache.h"
#include "game/player/UserData.h"
#include "game/screens/settings/AccountChannel.h"
#include "game/screens/settings/FeedbackChannel.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/ToastDialog.h"
#include "game/ui/UIConfigService.h"

namespace game {

namespace {
// Flips the switch and stores its new state.
void BindToggle(UIButtonPro* button, Switcher* view, bool on, void (SettingSwicher::*store)(bool)) {
  // The switch shows the stored state even when there is no button to flip it.
  if (view != nullptr) {
    view->SetIsOn(on);
  }
  if (button == nullptr) {
    return;
  }
  button->onClick.Clear();
  // The user and settings are fetched at each tap, so a tap writes to whoever is the current
  // player then. The switch is captured as a raw pointer and has to live as long as the button;
  // the template puts both on one object.
  button->onClick.Add([view, store] {
    UserData* user = UIConfigService::CurrentUserData();
    const std::shared_ptr<SettingSwicher> settings = user != nullptr ? user->SettingSwicher() : nullptr;
    if (view == nullptr || settings == nullptr) {
      return;
    }
    // The view flips first and its new state is what gets stored, so both agree: a switch showing
    // on turns off and stores false.
    view->SetIsOn(!view->IsOn());
    (settings.get()->*store)(view->IsOn());
  });
}
}  // namespace

void OptionsDialog::Setup() {
  const auto& misc = LumoConfigCache::Instance().RemoteConfig().misc_config;
  // A missing misc_config counts as enabled: the Facebook buttons and the feedback button's place
  // are left alone.
  if (misc && !misc->enable_fb_user_friends) {
    if (SaveLoadButton) SaveLoadButton->sceneObject().SetActive(false);
    if (FaceBookLoginButton) FaceBookLoginButton->sceneObject().SetActive(false);
    if (FeedbackButton) engine::Transform::Of(FeedbackButton->sceneObject())->SetLocalPosition(FeedbackPositionWithoutFacebook);
  }
  UserData* user = UIConfigService::CurrentUserData();
  // Without a user the switches keep the template's state and get no tap handler.
  if (user != nullptr) {
    BindToggle(_soundButton.Get(), _soundSwitch.Get(), user->SettingSwicher()->SoundOn(), &SettingSwicher::SetSoundOn);
    BindToggle(_musicButton.Get(), _musicSwitch.Get(), user->SettingSwicher()->MusicOn(), &SettingSwicher::SetMusicOn);
    if (_userIdText) _userIdText->text = engine::Format("User ID:{0}", user->UserId());
  }
  if (_versionText) _versionText->text = engine::Format("Version:{0}", AppConfig::Model().AppVersion);
  FeedbackChannel* feedback = FeedbackChannel::Current();
  // No feedback channel means no red dot.
  if (_feedbackRedDot) _feedbackRedDot->SetActive(feedback != nullptr && feedback->HasRedPoint());

  // Kept so that OnDestroy can tell whether the channel subscribed to here is still the current
  // one.
  _account = AccountChannel::Current();
  RefreshFacebookLabel(_account != nullptr && _account->HasBindFbAccount());
  if (_account != nullptr) {
    // A second set-up on the same channel replaces the subscription; with two of them, one log-out
    // would show two toasts.
    _account->OnFbBindedStateUpdate.Remove(_bindToken);
    _bindToken = _account->OnFbBindedStateUpdate.Add([this](bool bound) {
      RefreshFacebookLabel(bound);
      // Only the log-out is announced here; a log-in just changes the label.
      if (!bound) {
        ToastDialog::ShowToast("Logout Successful", "Your game progress will not be autosaved.", "Ok");
      }
    });
  }

  if (CloseBtn) {
    CloseBtn->onClick.Clear();
    CloseBtn->onClick.Add([this] { Close(); });
  }
  if (FeedbackButton) {
    FeedbackButton->onClick.Clear();
    FeedbackButton->onClick.Add([this] {
      ScreenManager::Instance().ShowDialogSync<DialogBase>(DialogId_FeedbackDialog, true, false);
      // Hidden right after the feedback dialog is asked for, without querying the channel again.
      if (_feedbackRedDot) _feedbackRedDot->SetActive(false);
    });
  }
  if (FaceBookLoginButton) {
    // Replaced, like the others: a second set-up must not log in twice per tap.
    FaceBookLoginButton->onClick.Clear();
    FaceBookLoginButton->onClick.Add([] {
      if (AccountChannel* account = AccountChannel::Current()) {
        // Decided by the binding at the time of the tap, not by the label shown.
        account->HasBindFbAccount() ? account->LogoutFacebook() : account->LoginViaFacebook();
      }
    });
  }
  if (SaveLoadButton) {
    SaveLoadButton->onClick.Clear();
    SaveLoadButton->onClick.Add([this] { OnSaveLoadClicked(); });
  }
}

void OptionsDialog::OnSaveLoadClicked() {
  AccountChannel* account = AccountChannel::Current();
  // A bound account needs nothing more, so the player only gets a notice; otherwise the second
  // toast carries an action that starts the log-in.
  if (account != nullptr && account->HasBindFbAccount()) {
    ToastDialog::ShowToast("Notice",
                           engine::Format("You have logged in to Facebook and your progress has been autosaved. You can "
                                          "recover your game progress when you change devices or reinstall {0}.",
                                          ProductName),
                           "Ok");
    return;
  }
  ToastDialog::ShowToast("Data Recovery",
                         engine::Format("Log in to Facebook to synchronize your game data with the server. Then you can "
                                        "recover your game progress in case you change devices or reinstall {0}.",
                                        ProductName),
                         "Ok", false, [] {
                           // Captures nothing and looks the channel up again, so it does not
                           // depend on this dialog still existing.
                           if (AccountChannel* channel = AccountChannel::Current()) channel->LoginViaFacebook();
                         });
}

void OptionsDialog::RefreshFacebookLabel(bool bound) {
  if (_faceBookStateText) {
    _faceBookStateText->text = bound ? "Log Out" : "Log In";
  }
}

void OptionsDialog::OnDestroy() {
  // The stored pointer is compared before it is used: a channel that has been replaced may be
  // destroyed already, and calling through it would touch freed memory.
  if (_account != nullptr && _account == AccountChannel::Current()) {
    _account->OnFbBindedStateUpdate.Remove(_bindToken);
  }
  _account = nullptr;
}

}  // namespace game
