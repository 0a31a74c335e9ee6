#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/app/ILaunchScreenView.h"

namespace game {

// The loading screen's widgets: the loading bar and the toast of the loading view (none when the
// view is empty); the log shows the same lines the player sees.
class LaunchScreenView : public ILaunchScreenView {
 public:
  explicit LaunchScreenView(engine::Ref<engine::SceneObject> loadingView) : loadingView_(std::move(loadingView)) {}

  void ShowDialog(const ToastDialogContent& content) override;
  void HideDialog() override;
  void FinishLoadingBar() override;
  void OpenUrl(const std::string& url) override;

 private:
  engine::Ref<engine::SceneObject> loadingView_;
};

}  // namespace game
