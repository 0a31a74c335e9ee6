#pragma once

#include "engine/scene/Ref.h"
#include "game/ui/DialogBase.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class UIButtonPro;

// Explains the friends' bonus: each friend adds cola to the free box.
class FriendboardBonusDialog : public DialogBase {
 public:
  engine::Ref<engine::Text> _friendNumTMP;
  engine::Ref<engine::Text> _colaNumTMP;
  engine::Ref<UIButtonPro> _closeButton;
  engine::Ref<UIButtonPro> _okButton;
  engine::Ref<engine::Image> _colaIcon;
  // Template settings.
  int _friendNum = 1;
  int _colaNum = 1;

  static void BuildTemplate(engine::SceneObject& root);

 protected:
  void OnStart() override;
};

}  // namespace game
