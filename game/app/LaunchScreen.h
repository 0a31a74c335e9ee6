#pragma once

#include <memory>
#include <optional>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/app/ILaunchScreenView.h"
#include "game/app/ToastDialogContent.h"

namespace game {

class GameManager;

// The loading screen: the sign-in error with its retry and the update prompt with the store
// link, shown through its view.
class LaunchScreen : public engine::Component {
 public:
  static constexpr const char* ErrorTitle = "ERROR";
  static constexpr const char* ErrorMessage = "Error contacting the server. Please check your internet.";
  static constexpr const char* ErrorButton = "Ok";
  static constexpr const char* UpdateTitle = "New Update";
  static constexpr const char* UpdateMessage = "There are some new important contents. Update now to get ready!";
  static constexpr const char* UpdateButton = "Update Now";
  static constexpr const char* StorePagePrefix = "market://details?id=";

  LaunchScreen();
  ~LaunchScreen() override;

  void SetView(std::unique_ptr<ILaunchScreenView> view) { view_ = std::move(view); }
  // The dialog on screen, if any; pressing its button as a player would.
  const std::optional<ToastDialogContent>& ShownDialog() const { return shown_; }
  void PressDialogButton();

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void OnLoadingResponse(bool isSuccessful);
  void OnAppUpgradeResponse();
  void Show(ToastDialogContent content);
  void Hide();

  std::unique_ptr<ILaunchScreenView> view_;
  std::optional<ToastDialogContent> shown_;
  engine::Ref<GameManager> manager_;
  engine::Event<bool>::Token loadingToken_ = 0;
  engine::Event<>::Token upgradeToken_ = 0;
};

}  // namespace game
