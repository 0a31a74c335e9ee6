#pragma once

#include <optional>

#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/player/AffordUpgradeInfo.h"
#include "game/screens/business/BusinessUpgradeDialog.h"

namespace game {

// The business upgrade with the missing cards and cola bought with gold coins: confirming pays
// when the coins cover it, otherwise shows the shortage and stays open.
class BuyUpgradeBusinessDialog : public BusinessUpgradeDialog {
 public:
  engine::Ref<engine::Text> _missingCostText;
  engine::Ref<engine::Text> _coinCostText;

  void Setup(GalleryBusiness& business, PurchaseAction onUpgradePurchased) override;
  const std::optional<AffordUpgradeInfo>& AffordUpgrade() const { return _affordUpgrade; }

  static void BuildTemplate(engine::SceneObject& root);

 protected:
  void OnConfirmBtnClick() override;

 private:
  std::optional<AffordUpgradeInfo> _affordUpgrade;
};

}  // namespace game
