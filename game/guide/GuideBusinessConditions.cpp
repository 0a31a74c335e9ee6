/*
 * Answers whether a guide step may play, from the state of one business. Most checks find the
 * business on the map by id, read its automation terms through TermsOf where needed, and compare
 * with the player's cash or materials. The upgrade check uses the gallery card instead.
 */
#include "game/guide/GuideBusinessConditions.h"

#include <optional>

#include "game/economy/Business.h"
#include "game/economy/BusinessService.h"
#include "game/economy/Character.h"
#include "game/economy/CharacterService.h"
#include "game/economy/GalleryBusiness.h"
#include "game/economy/MultiBuyService.h"
#include "game/guide/GuideGameState.h"
#include "game/player/UserData.h"

namespace game {

namespace {

Business* MapBusiness(int id) { return BusinessService::Instance().FindBusinessInMapById(id); }

// The automation terms of the business's current season entry, none without an entry.
std::optional<AutoCollectInfo> TermsOf(const Business& business) {
  if (const ActiveBusinessConfig* entry = business.ActiveBusinessConfig()) {
    return entry->AutoCollectInfo();
  }
  return std::nullopt;
}

// Only the material side of the upgrade decides; a missing player or missing upgrade info counts
// as not affordable.
bool CanAffordByMaterial(IUpgradeable& item) {
  UserData* user = GuideGameState::Player();
  if (user == nullptr) {
    return false;
  }
  const std::optional<AffordUpgradeInfo> info = user->CanAffordUpgrade(item);
  return info && info->CanAffordUpgradeByMaterial;
}

bool CanAffordCash(double amount) {
  UserData* user = GuideGameState::Player();
  return user != nullptr && user->CanAfford(UserData::Currency::Cash, amount);
}

}  // namespace

bool GuideConditionBusinessAutoCharacterLevelEnough::CanGuide() {
  Business* business = MapBusiness(_businessId);
  const std::optional<AutoCollectInfo> terms = business ? TermsOf(*business) : std::nullopt;
  if (!terms) {
    return false;
  }
  Character* character = CharacterService::Instance().FindCharacterById(terms->AutoCollectCharacterId());
  const bool enough =
      character != nullptr && character->IsUnlocked() && character->GetCurrentLevel() >= terms->RequiredCharacterLevel();
  // An unknown or locked character counts as not enough, so the condition then holds when
  // _levelEnough is false. Missing terms fail it for either setting.
  return enough == _levelEnough;
}

bool GuideConditionBusinessAutoCharacterUpgrade::CanGuide() {
  Business* business = MapBusiness(_businessId);
  const std::optional<AutoCollectInfo> terms = business ? TermsOf(*business) : std::nullopt;
  if (!terms) {
    return false;
  }
  Character* character = CharacterService::Instance().FindCharacterById(terms->AutoCollectCharacterId());
  // Being able to pay isn't sufficient: a character at its last level has nothing to upgrade to.
  return character != nullptr && CanAffordByMaterial(*character) && character->HasNextLevel();
}

bool GuideConditionBusinessCanAddCustomers::CanGuide() {
  Business* business = MapBusiness(_businessId);
  if (business == nullptr) {
    return false;
  }
  int quantity = 0;
  // The price follows the current buy mode. In Max mode an unaffordable first customer is still
  // priced as one, so the check fails there just as it does in x1. The quantity is needed only for
  // the call.
  return CanAffordCash(MultiBuyService::Instance().GetCost(*business, quantity));
}

bool GuideConditionBusinessCanAffordAutoCollect::CanGuide() {
  Business* business = MapBusiness(_businessId);
  const std::optional<AutoCollectInfo> terms = business ? TermsOf(*business) : std::nullopt;
  // Without terms the result is false even when _canAfford is false: an unknown cost is not the
  // same as one that is too high.
  return terms && CanAffordCash(terms->AutoCollectCost()) == _canAfford;
}

bool GuideConditionBusinessCanBuild::CanGuide() {
  Business* business = MapBusiness(_businessId);
  return business != nullptr && !business->IsBuilt() && business->CanPurchase();
}

bool GuideConditionBusinessCanCollection::CanGuide() {
  Business* business = MapBusiness(_businessId);
  // Holds while the business is built and idle between cycles.
  return business != nullptr && business->IsBuilt() && !business->IsProducing();
}

bool GuideConditionBusinessCanUnlockAutoCollect::CanGuide() {
  Business* business = MapBusiness(_businessId);
  if (business == nullptr) {
    return false;
  }
  if (const std::optional<AutoCollectInfo> terms = TermsOf(*business)) {
    // This writes to the condition's own setting. On a check without terms the flag keeps its last
    // value, either the configured one or that of an earlier check.
    _supportAutoCollect = terms->IsSupportAutoCollect();
  }
  return _supportAutoCollect && business->IsBuilt() && !business->hasAutoCollect() && business->CanUnlockAutoCollect();
}

bool GuideConditionBusinessSupportAutoCollect::CanGuide() {
  Business* business = MapBusiness(_businessId);
  const std::optional<AutoCollectInfo> terms = business ? TermsOf(*business) : std::nullopt;
  // With _supportAutoCollect false this holds for a business whose terms exist but don't support
  // automation.
  return terms && terms->IsSupportAutoCollect() == _supportAutoCollect;
}

bool GuideConditionBusinessUpgrade::CanGuide() {
  GalleryBusiness* card = BusinessService::Instance().FindBusinessInGalleryById(_businessId);
  return card != nullptr && CanAffordByMaterial(*card);
}

}  // namespace game
