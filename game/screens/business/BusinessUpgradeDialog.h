#pragma once

#include <functional>

#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/DialogBase.h"
#include "game/ui/UIButtonPro.h"

namespace game {

class GalleryBusiness;

// A business's next level paid with the cards and cola the player owns: the level it reaches
// and what its perk changes. Confirming hands the business to the purchase and closes.
class BusinessUpgradeDialog : public DialogBase {
 public:
  using PurchaseAction = std::function<void(GalleryBusiness&)>;

  engine::Ref<UIButtonPro> CloseBtn;
  engine::Ref<UIButtonPro> ConfirmBtn;
  engine::Ref<UIButtonPro> CancelBtn;
  engine::Ref<engine::Text> _levelUpText;
  engine::Ref<engine::Text> _upgradeChangeText;
  engine::Ref<engine::Image> _businessIcon;

  virtual void Setup(GalleryBusiness& business, PurchaseAction onUpgradePurchased);

  static void BuildTemplate(engine::SceneObject& root);

 protected:
  void OnClosed(DialogBase& dialog) override;
  virtual void OnConfirmBtnClick();
  // Hands the business to the purchase once and closes.
  void Purchase();

  GalleryBusiness* _business = nullptr;
  PurchaseAction _onUpgradePurchased;
};

}  // namespace game
