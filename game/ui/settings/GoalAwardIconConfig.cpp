/*
 * Turns a reward into what its card shows: picture, background, inner light, type colour, rarity
 * text, name, level text and the number of cards the next upgrade needs. The picture getters for
 * event, goal and main town pass through BoxOrCard or Card and differ in the sprites and the
 * CardForm they hand over. Characters and business cards are looked up by id in their services,
 * and town-dependent pictures come through UIConfigService. Currency ids are 1 for cash, 2 for
 * coin and 3 for cola.
 */
#include "game/ui/settings/GoalAwardIconConfig.h"

#include "engine/core/StringFormat.h"
#include "game/core/config/CharacterIconSetting.h"
#include "game/economy/BusinessService.h"
#include "game/economy/Character.h"
#include "game/economy/CharacterService.h"
#include "game/economy/GalleryBusiness.h"
#include "game/services/RewardInfo.h"
#include "game/ui/UIConfigService.h"
#include "game/ui/UILocalizationSettings.h"
#include "game/ui/settings/AwardSkinIconSetting.h"
#include "game/ui/settings/BusinessIconConfig.h"
#include "game/ui/settings/CharacterViewConfig.h"
#include "game/ui/settings/RewardCardLookups.h"
#include "game/ui/settings/StoreSetting.h"

namespace game {

namespace {

// Backgrounds and inner lights treat a character and a character card alike through this test;
// RewardLevelLimitCount does not use it and tells the two apart.
bool IsCharacter(PropType type) { return type == PropType::Character || type == PropType::CharacterCard; }

Character* FindCharacter(int id) { return CharacterService::Instance().FindCharacterById(id); }
GalleryBusiness* FindBusinessCard(int id) { return BusinessService::Instance().FindBusinessInGalleryById(id); }

GoalAwardIconConfig::Sprite BusinessIcon(int businessId) {
  const auto icons = UIConfigService::Instance().BusinessIconConfig();
  const BusinessIconAsset* row = icons ? icons->GetBusinessIconAsset(businessId) : nullptr;
  return row != nullptr ? row->BusinessIconSprite() : nullptr;
}

GoalAwardIconConfig::Sprite CharacterPicture(int characterId, bool fullFigure) {
  const auto icons = UIConfigService::Instance().CharacterIconSetting();
  if (!icons) {
    return nullptr;
  }
  // The full figure is for the main town and the event full-figure form; the other forms show the
  // head.
  return fullFigure ? icons->GetCharacterIconByCharacterId(characterId) : icons->GetCharacterHeadByCharacterId(characterId);
}

// The town's cash (1) and cola (3) pictures from its award skin.
GoalAwardIconConfig::Sprite AwardSkinCurrency(int currencyId) {
  const auto skin = UIConfigService::Instance().AwardSkinIconSetting();
  if (!skin) {
    return nullptr;
  }
  // Any id other than 1 gives the cola picture, so callers must filter the ids first, as
  // GetCurrencyEventRewardIcon does.
  return currencyId == 1 ? skin->EventCashIcon() : skin->EventColaSprite();
}

const char* RarityName(ItemRarity rarity) {
  switch (rarity) {
    case ItemRarity::None: return "None";
    case ItemRarity::Common: return "Common";
    case ItemRarity::Rare: return "Rare";
    case ItemRarity::Epic: return "Epic";
    case ItemRarity::Legendary: return "Legendary";
  }
  // Reached only by a value outside the rarities listed above.
  return "None";
}

}  // namespace

// [Pictures]
GoalAwardIconConfig::Sprite GoalAwardIconConfig::BoxOrCard(const RewardInfo* info, const ResourcesReferenceSprite& bronze,
                                                           const ResourcesReferenceSprite& silver,
                                                           const ResourcesReferenceSprite& gold, CardForm form,
                                                           bool& isCharacter) const {
  // Cleared first so that a null info and every box leave the flag false; only a single character
  // reward sets it.
  isCharacter = false;
  if (info == nullptr) {
    return nullptr;
  }
  switch (info->LumoBoxType) {
    case LumoBoxType::None:
      // Without a box only a lone item has a picture: one item goes to Card, while zero or two
      // items give null.
      return info->RewardItems.size() == 1 ? Card(info->RewardItems.front(), form, isCharacter) : nullptr;
    case LumoBoxType::GoalBronze: return bronze.asset();
    case LumoBoxType::GoalSilver: return silver.asset();
    case LumoBoxType::GoalGold: return gold.asset();
    default: return nullptr;
  }
}

GoalAwardIconConfig::Sprite GoalAwardIconConfig::Card(const RewardItem& item, CardForm form, bool& isCharacter) const {
  // Cleared here as well because the single-card getters, such as GetRewardCard, call Card without
  // going through BoxOrCard.
  isCharacter = false;
  switch (item.PropType) {
    case PropType::Character:
    case PropType::CharacterCard:
      isCharacter = true;
      return CharacterPicture(item.RewardId, form == CardForm::EventFullFigure || form == CardForm::MainTown);
    case PropType::BusinessCard:
      return BusinessIcon(item.RewardId);
    case PropType::Currency:
      // The main town uses this config's own currency sprites, while the other forms take cash and
      // cola from the award skin. Cash, id 1, thus gives _cashSprite for MainTown and the skin's
      // EventCashIcon for EventHead.
      if (form == CardForm::MainTown) {
        return GetCurrencyRewardIcon(item.RewardId);
      }
      // Only the coin has a separate goal-complete sprite. The test must come before the general
      // event lookup, which would return _coinSprite for id 2.
      if (form == CardForm::GoalComplete && item.RewardId == 2) {
        return _coinSpriteGoalCompleted.asset();
      }
      return GetCurrencyEventRewardIcon(item.RewardId);
    default:
      return nullptr;
  }
}

// Uses the same three box sprites as GetAwardSprite. The form makes the difference for a single
// item: a head and skin currency here, a full figure and this config's own currency sprites there.
GoalAwardIconConfig::Sprite GoalAwardIconConfig::GetEventAwardSprite(const RewardInfo* info, bool& isCharacter) const {
  return BoxOrCard(info, _iconLumoCopper, _iconLumoSilver, _iconLumoGold, CardForm::EventHead, isCharacter);
}
GoalAwardIconConfig::Sprite GoalAwardIconConfig::GetEventRewardCard(const RewardItem& item, bool fullFigure,
                                                                    bool& isCharacter) const {
  return Card(item, fullFigure ? CardForm::EventFullFigure : CardForm::EventHead, isCharacter);
}
GoalAwardIconConfig::Sprite GoalAwardIconConfig::GetCurrencyEventRewardIcon(int currencyId) const {
  // The coin does not depend on the award skin, so it is found even when no skin is set.
  if (currencyId == 2) {
    return _coinSprite.asset();
  }
  return currencyId == 1 || currencyId == 3 ? AwardSkinCurrency(currencyId) : nullptr;
}
// Has its own set of box sprites, and shows a single character as a head.
GoalAwardIconConfig::Sprite GoalAwardIconConfig::GetGoalCompleteSprite(const RewardInfo* info, bool& isCharacter) const {
  return BoxOrCard(info, _iconLumoCopperGoalCompleted, _iconLumoSilverGoalCompleted, _iconLumoGoldGoalCompleted,
                   CardForm::GoalComplete, isCharacter);
}
GoalAwardIconConfig::Sprite GoalAwardIconConfig::GetGoalCompleteRewardCard(const RewardItem& item, bool& isCharacter) const {
  return Card(item, CardForm::GoalComplete, isCharacter);
}
GoalAwardIconConfig::Sprite GoalAwardIconConfig::GetAwardSprite(const RewardInfo* info, bool& isCharacter) const {
  return BoxOrCard(info, _iconLumoCopper, _iconLumoSilver, _iconLumoGold, CardForm::MainTown, isCharacter);
}
GoalAwardIconConfig::Sprite GoalAwardIconConfig::GetRewardCard(const RewardItem& item, bool& isCharacter) const {
  return Card(item, CardForm::MainTown, isCharacter);
}
GoalAwardIconConfig::Sprite GoalAwardIconConfig::GetCurrencyRewardIcon(int currencyId) const {
  switch (currencyId) {
    case 1: return _cashSprite.asset();
    case 2: return _coinSprite.asset();
    case 3: return _colaSprite.asset();
    default: return nullptr;
  }
}

// [Cards]
GoalAwardIconConfig::Sprite GoalAwardIconConfig::GetRewardCardBackground(const RewardItem& item) const {
  if (IsCharacter(item.PropType)) {
    const auto view = UIConfigService::Instance().CharacterViewSetting();
    // The rarity is optional: a character without one gets no background at all, not the common
    // one. Both it and the view are tested before either is dereferenced.
    const auto rarity = RewardCardLookups::CharacterRarity(item.RewardId);
    return view && rarity ? view->GetCharacterItemBGByRarity(*rarity) : nullptr;
  }
  if (item.PropType == PropType::BusinessCard) {
    return GetBusinessCardBgSprite();
  }
  return item.PropType == PropType::Currency ? GetCurrencyCardBackground(item.RewardId) : nullptr;
}

GoalAwardIconConfig::Sprite GoalAwardIconConfig::GetCurrencyCardBackground(int currencyId) const {
  if (currencyId == 1) {
    return _cashCardBackground.asset();
  }
  // Cash was answered above without the store, so a missing store setting takes away only the coin
  // and cola backgrounds.
  const auto store = UIConfigService::Instance().StoreSetting();
  if (!store) {
    return nullptr;
  }
  return currencyId == 2 ? store->CoinBackground() : currencyId == 3 ? store->ColaBackground() : nullptr;
}

engine::Color GoalAwardIconConfig::GetRewardCardInnerLightColor(const RewardItem& item) const {
  if (IsCharacter(item.PropType)) {
    const auto view = UIConfigService::Instance().CharacterViewSetting();
    const auto rarity = RewardCardLookups::CharacterRarity(item.RewardId);
    // Falls back to white where the background getter falls back to null, since a colour has no
    // null value.
    return view && rarity ? view->GetCharacterInnerLightColorByRarity(*rarity) : engine::Color::white();
  }
  if (item.PropType == PropType::BusinessCard) {
    return _businessInnerLightColor;
  }
  return item.PropType == PropType::Currency ? GetCurrencyInnerColor(item.RewardId) : engine::Color::white();
}

engine::Color GoalAwardIconConfig::GetCurrencyInnerColor(int currencyId) const {
  if (currencyId == 1) {
    return _cashInnerLightColor;
  }
  const auto store = UIConfigService::Instance().StoreSetting();
  // Rules out every id but 2 and 3, so the last line can treat whatever is not coin as cola.
  if (!store || (currencyId != 2 && currencyId != 3)) {
    return engine::Color::white();
  }
  return currencyId == 2 ? store->CoinInnerLightColor() : store->ColaInnerLightColor();
}

engine::Color GoalAwardIconConfig::GetCardTypeTextColor(const RewardItem& item) const {
  switch (item.PropType) {
    case PropType::Character:
    case PropType::CharacterCard:
      // Passes the rarity lookup's result on unopened, so the choice of colour for a character
      // without a rarity is left to ColorByRarity.
      return RewardCardLookups::ColorByRarity(RewardCardLookups::CharacterRarity(item.RewardId),
                                              _commonCharacterCardTypeTextColor, _rareCharacterCardTypeTextColor,
                                              _epicCharacterCardTypeTextColor);
    case PropType::BusinessCard: return _businessCardTypeTextColor;
    case PropType::Currency: return _resourcesCardTypeTextColor;
    default: return engine::Color::white();
  }
}

std::string GoalAwardIconConfig::GetCardRarityDesc(const RewardItem& item) const {
  switch (item.PropType) {
    case PropType::Character:
    case PropType::CharacterCard:
      // A character without a rarity reads "None", the same text as a business card that is not
      // found.
      return RarityName(RewardCardLookups::CharacterRarity(item.RewardId).value_or(ItemRarity::None));
    case PropType::BusinessCard: {
      GalleryBusiness* card = FindBusinessCard(item.RewardId);
      return RarityName(card != nullptr ? card->GetItemRarity() : ItemRarity::None);
    }
    case PropType::Currency: return "Resource";
    // Other reward types read "Common", although their name and level texts are empty.
    default: return "Common";
  }
}

std::string GoalAwardIconConfig::GetRewardCardName(const RewardItem& item) const {
  switch (item.PropType) {
    case PropType::Character:
    case PropType::CharacterCard: {
      Character* character = FindCharacter(item.RewardId);
      return character != nullptr ? character->CharacterConfig().DisplayName() : std::string();
    }
    case PropType::BusinessCard: {
      GalleryBusiness* card = FindBusinessCard(item.RewardId);
      return card != nullptr ? card->BusinessConfig().DisplayName() : std::string();
    }
    case PropType::Currency:
      switch (item.RewardId) {
        case 1: return "Cash";
        case 2: return "Coin";
        // The cola's name comes from the localization settings, while cash and coin have fixed
        // names.
        case 3: return UILocalizationSettings::ColaPropName();
        default: return "";
      }
    default:
      return "";
  }
}

std::string GoalAwardIconConfig::GetRewardLevel(const RewardItem& item) const {
  switch (item.PropType) {
    case PropType::Character:
    case PropType::CharacterCard: {
      Character* character = FindCharacter(item.RewardId);
      // An unknown id reads as level 0, not as an empty text; business cards below do the same.
      return engine::ToText(character != nullptr ? character->GetCurrentLevel() : 0);
    }
    case PropType::BusinessCard: {
      GalleryBusiness* card = FindBusinessCard(item.RewardId);
      return engine::ToText(card != nullptr ? card->GetCurrentLevel() : 0);
    }
    // A currency has no level, so its inline sprite tag takes that place. ArranglIconConfig holds
    // a town's own ids for tags 11 and 4, but none for tag 2.
    case PropType::Currency:
      switch (item.RewardId) {
        case 1: return "<sprite=11>";
        case 2: return "<sprite=2>";
        case 3: return "<sprite=4>";
        default: return "";
      }
    default:
      return "";
  }
}

// Gives the number of cards the next upgrade costs, or -1 when there is no such number. For
// example, an unlocked character whose next upgrade costs 20 cards gives 20; the same character
// gives -1 while locked or at its last level.
int GoalAwardIconConfig::RewardLevelLimitCount(PropType type, int id) const {
  CommonUpgradeable* card = nullptr;
  // Only the card type counts here: PropType::Character leaves the pointer null and so gives -1.
  if (type == PropType::CharacterCard) {
    Character* character = FindCharacter(id);
    card = character != nullptr && character->IsUnlocked() ? character : nullptr;
  } else if (type == PropType::BusinessCard) {
    // Business cards have no unlock test here, unlike characters.
    card = FindBusinessCard(id);
  }
  if (card == nullptr || !card->HasNextLevel()) {
    return -1;
  }
  // The cost is tested too, because it can be empty even when a next level exists.
  const auto cost = card->GetUpgradeCosts();
  return cost ? cost->Card() : -1;
}

int GoalAwardIconConfig::RewardLevelLimitCount(const RewardItem& item) const {
  return RewardLevelLimitCount(item.PropType, item.RewardId);
}

// Every business card shares this background, whatever its rarity; without a store setting there
// is none.
GoalAwardIconConfig::Sprite GoalAwardIconConfig::GetBusinessCardBgSprite() const {
  const auto store = UIConfigService::Instance().StoreSetting();
  return store ? store->BusinessCardBackgroundSprite() : nullptr;
}

}  // namespace game
