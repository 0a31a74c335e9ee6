/*
 * Turns a character's perks into boosts on other objects: the base class decides which perks are
 * reached and when, and calls ConsumeBonus, which sends them to business cards or to the tap power
 * by the definition's influence type. The boosts are stored in those targets, not here, so the
 * cards must exist before a character is built.
 */
#include "game/economy/Character.h"

#include "game/economy/BusinessService.h"
#include "game/economy/GalleryBusiness.h"
#include "game/economy/EconomyContext.h"

namespace game {

// The base binds to the record before the pointer is moved into the member, which then keeps the
// record alive. The perks are applied in the body because ConsumeBonus reads the definition
// reference set just before.
Character::Character(std::shared_ptr<game::CharacterData> data, const game::CharacterConfig& config)
    : CommonUpgradeable(*data, config), _data(std::move(data)), _config(config) {
  ApplyReachedPerks();
}

void Character::ConsumeBonus(const std::vector<UpgradePerk>& perks) {
  switch (_config.InfluenceType()) {
    case InfluenceType::AllBusiness:
      // Future-season cards are included, so they already carry the boost when their season comes.
      for (GalleryBusiness* card : BusinessService::Instance().AllGalleryBusinesses()) {
        for (const UpgradePerk& perk : perks) {
          card->ProfitBonus(BonusSource::FromCharacterUpgrade, perk);
        }
      }
      break;
    case InfluenceType::OneBusiness:
      if (GalleryBusiness* card = BusinessService::Instance().FindBusinessInGalleryById(_config.InfluenceBusinessId())) {
        for (const UpgradePerk& perk : perks) {
          card->ProfitBonus(BonusSource::FromCharacterUpgrade, perk);
        }
      }
      break;
    case InfluenceType::Fight:
      if (const auto& apply = EconomyContext::Current().applyTapPowerPerk) {
        for (const UpgradePerk& perk : perks) {
          // A fighter's perks of other types have no effect here.
          if (perk.UpgradeBonusType() == BonusType::TapPowerProfit) {
            apply(perk);
          }
        }
      }
      break;
  }
}

UpgradeBonusInfo Character::CacheUpgradeBonusInfo() {
  UpgradeBonusInfo info = NextLevelBonusInfo();
  info.InfluenceType = _config.InfluenceType();
  info.InfluenceBusinessId = _config.InfluenceBusinessId();
  return info;
}

}  // namespace game
