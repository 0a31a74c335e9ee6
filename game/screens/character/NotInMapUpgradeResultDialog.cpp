/*
 * Plays a short before-and-after of one upgrade bonus. Setup prepares both texts and resets the
 * clock, and OnUpdate then adds up frame time and fires two one-time steps: the text change and
 * the stars. SetCharacterInfo is an optional extra step for upgrades that come from a character.
 */
#include "game/screens/character/NotInMapUpgradeResultDialog.h"

#include "engine/app/Time.h"
#include "engine/core/StringFormat.h"
#include "game/core/FormatUtils.h"
#include "game/core/config/CharacterIconSetting.h"
#include "game/economy/BusinessService.h"
#include "game/economy/Character.h"
#include "game/screens/character/GalleryBlocks.h"
#include "game/ui/GraphicMixedUtil.h"
#include "game/ui/UIConfigService.h"
#include "game/ui/settings/BusinessIconConfig.h"

namespace game {

std::string NotInMapUpgradeResultDialog::BonusText(BonusType type, double amount) {
  const char* sprite = "";
  switch (type) {
    case BonusType::TapPowerProfit: sprite = "<sprite=9>"; break;
    case BonusType::SpeedProfit: sprite = "<sprite=3>"; break;
    case BonusType::RevenueProfit: sprite = "<size=120%><sprite=1></size>"; break;
    default: break;
  }
  return GraphicMixedUtil::GraphicMixedFormat(engine::Format("{0} x{1}", sprite, FormatUtils::MoneyToString(amount, 2)),
                                              GraphicMixedType::All);
}

void NotInMapUpgradeResultDialog::Setup(const UpgradeBonusInfo& bonusInfo, UpgradeableType upgradeableType) {
  _bonusInfo = bonusInfo;
  _upgradeableType = upgradeableType;
  for (UIButtonPro* button : {_closeBtn.Get(), _confirmBtn.Get()}) {
    GalleryBlocks::OnClick(button, [this] { Close(); });
  }
  // Hidden by default, so SetCharacterInfo has to come after Setup; called before it, the head
  // would be hidden again.
  if (_characterRoot) _characterRoot->SetActive(false);
  _business = BusinessService::Instance().FindBusinessInGalleryById(bonusInfo.InfluenceBusinessId);
  if (_business != nullptr && _businessNameText) _businessNameText->text = _business->BusinessConfig().DisplayName();
  if (const auto icons = UIConfigService::Instance().BusinessIconConfig(); icons && _businessIcon) {
    // A business without an icon asset keeps the sprite already on the image.
    if (const BusinessIconAsset* icon = icons->GetBusinessIconAsset(bonusInfo.InfluenceBusinessId)) _businessIcon->sprite = icon->BusinessIconSprite();
  }
  startBonus = BonusText(bonusInfo.BonusType, bonusInfo.OldBonusAmount);
  // NextLevelProfit is a factor, not an amount to add: an old bonus of 2 with a factor of 3 gives
  // 6.
  afterBonus = BonusText(bonusInfo.BonusType, bonusInfo.OldBonusAmount * bonusInfo.NextLevelProfit);
  if (_upgradeText) _upgradeText->text = startBonus;
  if (_starEffect) _starEffect->SetActive(false);
  // Both flags and the clock go back together, so a dialog set up again replays from the old
  // bonus.
  trigerChangeText = trigerStarEffect = false;
  _elapsed = 0;
}

void NotInMapUpgradeResultDialog::SetCharacterInfo(Character* character) {
  if (character == nullptr) {
    return;
  }
  if (_characterRoot) _characterRoot->SetActive(true);
  if (const auto icons = UIConfigService::Instance().CharacterIconSetting(); icons && _characterHeadImage) {
    if (auto head = icons->GetCharacterHeadByCharacterId(character->CharacterConfig().Id())) _characterHeadImage->sprite = head;
  }
}

float NotInMapUpgradeResultDialog::NormalizedTime() const { return _elapsed / AnimationSeconds; }

void NotInMapUpgradeResultDialog::OnUpdate() {
  _elapsed += engine::Time::deltaTime();
  // The flag keeps the step from repeating on later frames. With a length of 1 second the text
  // turns just after 0.5 s and the stars follow after 0.55 s; one long frame of 0.6 s does both at
  // once, text first.
  if (!trigerChangeText && NormalizedTime() > ChangeTextTime) {
    trigerChangeText = true;
    if (_upgradeText) _upgradeText->text = afterBonus;
  }
  if (!trigerStarEffect && NormalizedTime() > StarEffectTime) {
    trigerStarEffect = true;
    if (_starEffect) _starEffect->SetActive(true);
  }
}

}  // namespace game
