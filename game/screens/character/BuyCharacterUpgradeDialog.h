#pragma once

#include <functional>
#include <optional>

#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/player/AffordUpgradeInfo.h"
#include "game/ui/DialogBase.h"
#include "game/ui/UIButtonPro.h"

namespace game {

class Character;

// The cards and cola a character's next level still needs, bought with gold coins: confirming
// upgrades when the coins cover it, otherwise shows the shortage and stays open.
class BuyCharacterUpgradeDialog : public DialogBase {
 public:
  using PurchaseAction = std::function<void(Character&)>;

  engine::Ref<UIButtonPro> CloseBtn;
  engine::Ref<UIButtonPro> ConfirmBtn;
  engine::Ref<UIButtonPro> CancelBtn;
  engine::Ref<engine::Text> _levelUpText;
  engine::Ref<engine::Text> _missingCostText;
  engine::Ref<engine::Text> _coinCostText;
  engine::Ref<engine::Image> _characterHeadImage;
  engine::Ref<engine::Image> _contentBackground;

  void Setup(Character& character, PurchaseAction onUpgradePurchased);
  void OnConfirmBtnClick();
  const std::optional<AffordUpgradeInfo>& AffordUpgrade() const { return _affordUpgrade; }

  static void BuildTemplate(engine::SceneObject& root);

 private:
  Character* _character = nullptr;
  PurchaseAction _onUpgradePurchased;
  std::optional<AffordUpgradeInfo> _affordUpgrade;
};

}  // namespace game
