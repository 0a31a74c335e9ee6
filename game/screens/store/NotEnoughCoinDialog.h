#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/ui/DialogBase.h"

namespace game {

// The shortage toast. Repeated shortages restart the one open toast instead of stacking.
class NotEnoughCoinDialog : public DialogBase {
 public:
  engine::Ref<engine::Animator> _animator;
  engine::Ref<engine::Text> _msgTMP;

  static void ShowDialog(const std::string& msg);
  // The store's gold coin shortage.
  static void ShowLackCoin();
  void Setup(const std::string& msg);
  void Replay(const std::string& msg);
};

}  // namespace game
