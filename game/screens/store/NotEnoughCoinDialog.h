#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/ui/DialogBase.h"

namespace game {

// The shortage toast, closing itself once shown. Repeated shortages restart the one open toast
// instead of stacking.
class NotEnoughCoinDialog : public DialogBase {
 public:
  static constexpr float ShowSeconds = 1.5f;
  static constexpr engine::Color ToastColor{0.15f, 0.15f, 0.18f, 0.92f};

  static void BuildTemplate(engine::SceneObject& root);
  engine::Ref<engine::Animator> _animator;
  engine::Ref<engine::Text> _msgTMP;

  static void ShowDialog(const std::string& msg);
  // The store's gold coin shortage.
  static void ShowLackCoin();
  void Setup(const std::string& msg);
  void Replay(const std::string& msg);

 private:
  engine::Routine CloseAfterShown();

  engine::RoutineHandle _closeTimer;
};

}  // namespace game
