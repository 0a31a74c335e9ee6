#pragma once

#include <string>

#include "game/app/ToastDialogContent.h"

namespace game {

// The widgets of the loading screen: its loading bar, its toast dialog and the store link.
class ILaunchScreenView {
 public:
  virtual ~ILaunchScreenView() = default;
  virtual void ShowDialog(const ToastDialogContent& content) = 0;
  virtual void HideDialog() = 0;
  // The loading bar may run to its end.
  virtual void FinishLoadingBar() = 0;
  virtual void OpenUrl(const std::string& url) = 0;
};

}  // namespace game
