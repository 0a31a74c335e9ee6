#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "game/economy/AwayReward.h"
#include "game/ui/ScreenFlow.h"

namespace game {

class DialogBase;
class WelcomeBackDialog;

// Opens the welcome-back dialog for offline earnings: once the screens are ready with the
// town's record, and on every new record the business service reports while they stay up.
class WelcomeBackFlow : public ScreenFlow {
 public:
  // Offline earnings of a shorter absence open no welcome-back dialog.
  static constexpr double WelcomeBackMinAwaySeconds = 30;

  // Opens the dialog for more than 30 s away and some cash, unless it is open already.
  void CheckWelcomeBack(const std::optional<AwayReward>& awayReward);

  void OnScreensReady() override;
  void OnScreensTornDown() override;

 private:
  void HandleWelcomeBackDialogClosed(DialogBase& dialog);

  engine::Ref<WelcomeBackDialog> _welcomeBackDialog;
  engine::Event<const AwayReward&>::Token _awayRewardToken = 0;
};

}  // namespace game
