#pragma once

#include <functional>
#include <string>

namespace game {

// What one toast dialog shows, and what its one button does.
struct ToastDialogContent {
  std::string title;
  std::string message;
  std::string button;
  bool showCloseButton = false;
  std::function<void()> onButton;
};

}  // namespace game
