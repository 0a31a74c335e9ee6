#pragma once

#include <functional>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/DialogBase.h"
#include "game/ui/UIButtonPro.h"
#include "game/ui/widgets/BusinessIcon.h"
#include "game/ui/widgets/ProgressBar.h"

namespace game {

class Character;

// A character's next level: what it boosts and by how much, the cards and cola it costs against
// what the player owns. Confirming pays with the materials, or, when they are short, opens the
// dialog that buys what is missing with gold coins.
class CharacterUpgradeDialog : public DialogBase {
 public:
  using PurchaseAction = std::function<void(Character&)>;
  static constexpr const char* RowTemplatePath = "Prefabs/Dialogs/UpgradeInfoRow";
  static constexpr float ImageScale = 0.9f;

  engine::Ref<UIButtonPro> _closeBtn;
  engine::Ref<UIButtonPro> _confirmBtn;
  engine::Ref<engine::Image> _contentBackground;
  engine::Ref<engine::Image> _characterImage;
  engine::Ref<engine::Text> _nameText;
  engine::Ref<engine::Text> _rarityText;
  engine::Ref<engine::Text> _costText;
  engine::Ref<BusinessIcon> _targetBusinessIcon;
  engine::Ref<engine::SceneObject> _detailRoot;
  // The first row: the perk the next level raises.
  engine::Ref<engine::Text> _upgradeInfoText;
  engine::Ref<ProgressBar> _cardProgress;
  engine::Ref<engine::Text> _cardCountText;
  engine::Ref<engine::Text> _levelText;
  engine::Ref<engine::Image> _displayBackground;

  void Setup(Character& character, PurchaseAction onUpgradePurchased);
  void OnConfirmBtnClick();

  static void BuildTemplate(engine::SceneObject& root);
  static void BuildRowTemplate(engine::SceneObject& root);

 private:
  Character* _character = nullptr;
  PurchaseAction _onUpgradePurchased;
};

}  // namespace game
