/*
 * Turns two GameManager events into dialogs on the view and keeps the current dialog's content, so
 * that a button press can find its action. After a failed load the button hides the dialog and
 * calls Login again; the upgrade button opens the store page and leaves the dialog up. The
 * subscriptions last from OnStart to OnDestroy.
 */
#include "game/app/LaunchScreen.h"

#include "game/core/AppConfig.h"
#include "game/app/GameManager.h"
#include "game/app/LaunchScreenView.h"

namespace game {

// Without a loading view the view only logs what the player would see.
LaunchScreen::LaunchScreen() : view_(std::make_unique<LaunchScreenView>(nullptr)) {}

LaunchScreen::~LaunchScreen() = default;

void LaunchScreen::OnStart() {
  Hide();
  manager_ = engine::Ref<GameManager>(&GameManager::Instance());
  GameManager& manager = *manager_;
  loadingToken_ = manager.onLoadingResponse.Add([this](bool ok) { OnLoadingResponse(ok); });
  upgradeToken_ = manager.onAppUpgradeResponse.Add([this] { OnAppUpgradeResponse(); });
}

void LaunchScreen::OnDestroy() {
  // If OnStart never ran, manager_ is empty and there is no subscription to remove.
  if (!manager_) {
    return;
  }
  GameManager& manager = *manager_;
  manager.onLoadingResponse.Remove(loadingToken_);
  manager.onAppUpgradeResponse.Remove(upgradeToken_);
}

void LaunchScreen::OnLoadingResponse(bool isSuccessful) {
  if (isSuccessful) {
    view_->FinishLoadingBar();
    return;
  }
  Show({ErrorTitle, ErrorMessage, ErrorButton, false, [this] {
          Hide();
          if (manager_) {
            manager_->Login();
          }
        }});
}

void LaunchScreen::OnAppUpgradeResponse() {
  Show({UpdateTitle, UpdateMessage, UpdateButton, false,
        [this] { view_->OpenUrl(StorePagePrefix + AppConfig::Model().BundleIdentifier); }});
}

void LaunchScreen::PressDialogButton() {
  if (shown_ && shown_->onButton) {
    // A copy: the action may hide the dialog it belongs to.
    const std::function<void()> action = shown_->onButton;
    action();
  }
}

void LaunchScreen::Show(ToastDialogContent content) {
  // Stored first, because the view is handed the stored object. A second Show replaces the earlier
  // content and its action.
  shown_ = std::move(content);
  view_->ShowDialog(*shown_);
}

void LaunchScreen::Hide() {
  shown_.reset();
  view_->HideDialog();
}

}  // namespace game
