#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/UpgradeBonusInfo.h"
#include "game/player/IUpgradeable.h"
#include "game/ui/DialogBase.h"
#include "game/ui/UIButtonPro.h"

namespace game {

class Character;
class GalleryBusiness;

// The result of an upgrade whose business is not on the map, so no map effect can show it: the
// business, its bonus before the upgrade, then after it, and the manager's head for a character.
class NotInMapUpgradeResultDialog : public DialogBase {
 public:
  // Normalized times of the result animation at which the bonus text turns and the stars show.
  static constexpr float ChangeTextTime = 0.5f;
  static constexpr float StarEffectTime = 0.55f;
  // The length of the result animation.
  static constexpr float AnimationSeconds = 1.0f;

  engine::Ref<engine::Image> _businessIcon;
  engine::Ref<engine::Text> _businessNameText;
  engine::Ref<engine::Text> _upgradeText;
  engine::Ref<UIButtonPro> _closeBtn;
  engine::Ref<UIButtonPro> _confirmBtn;
  engine::Ref<engine::SceneObject> _starEffect;
  engine::Ref<engine::SceneObject> _characterRoot;
  engine::Ref<engine::Image> _characterHeadImage;

  void Setup(const UpgradeBonusInfo& bonusInfo, UpgradeableType upgradeableType);
  void SetCharacterInfo(Character* character);
  // A bonus as its perk sprite and " x" with the amount.
  static std::string BonusText(BonusType type, double amount);

  const std::string& StartBonus() const { return startBonus; }
  const std::string& AfterBonus() const { return afterBonus; }

  static void BuildTemplate(engine::SceneObject& root);

 protected:
  void OnUpdate() override;

 private:
  float NormalizedTime() const;

  UpgradeBonusInfo _bonusInfo;
  UpgradeableType _upgradeableType = UpgradeableType::Business;
  GalleryBusiness* _business = nullptr;
  bool trigerChangeText = false;
  bool trigerStarEffect = false;
  float _elapsed = 0;
  std::string startBonus;
  std::string afterBonus;
};

}  // namespace game
