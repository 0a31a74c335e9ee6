/*
 * Looks up the loading view's widgets anew for each request and keeps none of them between calls.
 * The dialog text goes to the log before the search, so it is recorded even when there is no view
 * or no toast.
 */
#include "game/app/LaunchScreenView.h"

#include "engine/core/Log.h"
#include "game/ui/SimulateLoadingBar.h"
#include "game/ui/ToastDialog.h"

namespace game {

void LaunchScreenView::ShowDialog(const ToastDialogContent& content) {
  engine::Log::Warning("[LaunchScreen] " + content.title + ": " + content.message + " [" + content.button + "]");
  engine::Ref<ToastDialog> toast = loadingView_ ? loadingView_->GetComponentInChildren<ToastDialog>(true) : nullptr;
  if (toast) {
    toast->sceneObject().SetActive(true);
    // Setup takes the opposite of showCloseButton, so the default false is passed on as true.
    toast->Setup(content.title, content.message, content.button, !content.showCloseButton, content.onButton);
  }
}

void LaunchScreenView::HideDialog() {
  if (engine::Ref<ToastDialog> toast = loadingView_ ? loadingView_->GetComponentInChildren<ToastDialog>(true) : nullptr) {
    toast->sceneObject().SetActive(false);
  }
}

void LaunchScreenView::FinishLoadingBar() {
  engine::Log::Info("[LaunchScreen] loading bar finishing");
  if (engine::Ref<SimulateLoadingBar> bar = loadingView_ ? loadingView_->GetComponentInChildren<SimulateLoadingBar>(true) : nullptr) {
    bar->shouldLoading = false;
  }
}

void LaunchScreenView::OpenUrl(const std::string& url) { engine::Log::Warning("[LaunchScreen] opening " + url); }

}  // namespace game
