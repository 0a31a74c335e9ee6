#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/TimeSpan.h"
#include "game/ui/DialogBase.h"
#include "game/ui/UIButtonPro.h"

namespace engine {
class SceneObject;
}

namespace game {

// The double-cash offer: while double cash is off, the offer of a video for double profits;
// while it runs, the time left, refreshed every second, and the offer of more hours.
class DoubleCashDialog : public DialogBase {
 public:
  static constexpr double Bonus = 2;
  static constexpr int AddTimeInHours = 4;
  static constexpr const char* VideoPlace = "DoubleCash";

  engine::Ref<UIButtonPro> _closeBtn;
  engine::Ref<UIButtonPro> _watchAdsBtn;
  engine::Ref<UIButtonPro> _watchAnotherAdsBtn;
  engine::Ref<engine::SceneObject> _deactiveRoot;
  engine::Ref<engine::SceneObject> _activeRoot;
  engine::Ref<engine::Text> _titleTMP;
  engine::Ref<engine::Text> _profitsDoubledTMP;
  engine::Ref<engine::Text> _profitsEnableTipTMP;
  engine::Ref<engine::Text> _profitAnotherTipTMP;
  engine::Ref<engine::Text> _timerTMP;
  engine::Ref<engine::Text> _watchAnotherAdsTMP;
  engine::Ref<engine::Text> _watchAdsButtonTMP;
  // The remaining time's bar: a filled image.
  engine::Ref<engine::Image> _bonusTimerProgress;

  // onVideoStarted runs after a rewarded video; the dialog stays open and turns to its active
  // view through the service's state event.
  void Setup(std::function<void()> onVideoStarted);
  void RefreshDoubleCashState(bool enabled);

  // The time left as a part of the 12 hours double cash can hold.
  static float RemainProgressOf(TimeSpan remain);

  static void BuildTemplate(engine::SceneObject& root);

 protected:
  void OnUpdate() override;
  void OnClosed(DialogBase& dialog) override;

 private:
  void RefreshDoubleCashTime();
  void HandleWatchButtonPressed();

  std::function<void()> _onVideoStarted;
  engine::Event<bool>::Token _stateToken = 0;
  bool _timerRunning = false;
  float _sinceRefresh = 0;
};

}  // namespace game
