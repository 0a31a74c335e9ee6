#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/DialogBase.h"
#include "game/ui/UIButtonPro.h"

namespace game {

class Business;

// The automation of a business on the map: its manager and the level it must reach, then the
// purchase with cash. A locked manager leads to the store's boxes, one short of the level to
// the character gallery.
class AutomatePurchaseDialog : public DialogBase {
 public:
  static constexpr float ImageScale = 0.9f;

  engine::Ref<UIButtonPro> CloseBtn;
  engine::Ref<UIButtonPro> BuyBtn;
  engine::Ref<UIButtonPro> JumpToUpgradeBtn;
  engine::Ref<UIButtonPro> JumpToUnlockBtn;
  engine::Ref<engine::SceneObject> _levelMissing;
  engine::Ref<engine::SceneObject> _levelReached;
  engine::Ref<engine::Text> _requirementText;
  engine::Ref<engine::Text> _cashRequirementText;
  engine::Ref<engine::Image> _characterImage;
  engine::Ref<engine::Image> _characterImageBackground;

  void StepUp(Business& business);

  static void BuildTemplate(engine::SceneObject& root);

 private:
  void OnBuy();
  void OnJumpToUpgrade();

  Business* _business = nullptr;
  int _characterId = 0;
};

}  // namespace game
