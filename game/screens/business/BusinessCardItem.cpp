/*
 * Fills a gallery card from its business and takes the player from the card into the upgrade and
 * manager dialogs. Setup binds the business and picks the locked or the unlocked view; the
 * earnings, level and cost of an unlocked card come with Refresh, which must follow. Refresh also
 * moves a locked card to the unlocked view once its business reports itself unlocked, and there is
 * no way back except another Setup. A confirmed purchase goes to the user data rather than to the
 * card, which redraws when its subscription reports a business upgrade.
 */
#include "game/screens/business/BusinessCardItem.h"

#include <cstdio>
#include <optional>
#include <string>

#include "engine/core/StringFormat.h"
#include "game/core/FormatUtils.h"
#include "game/core/config/CharacterIconSetting.h"
#include "game/economy/Business.h"
#include "game/economy/BusinessService.h"
#include "game/economy/CharacterService.h"
#include "game/economy/GalleryBusiness.h"
#include "game/player/UserData.h"
#include "game/screens/business/BusinessRelatedCharacterDialog.h"
#include "game/screens/business/BusinessUpgradeDialog.h"
#include "game/screens/business/BuyUpgradeBusinessDialog.h"
#include "game/screens/character/GalleryBlocks.h"
#include "game/ui/DialogUtils.h"
#include "game/ui/GraphicMixedUtil.h"
#include "game/ui/ScreenBase.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/UIConfigService.h"
#include "game/ui/settings/AwardSkinIconSetting.h"
#include "game/ui/settings/SkinColorSetting.h"

namespace game {
namespace {

// Stands in for the figures of a locked card, and for the income per second of a business that is
// not on the map.
constexpr const char* NotAvailable = "N/A";

// The manager's head in its slot when the manager is unlocked and has one, else the placeholder.
void ShowHead(int characterId, engine::Image* head, engine::SceneObject* placeholder) {
  Character* character = CharacterService::Instance().FindCharacterById(characterId);
  const auto icons = UIConfigService::Instance().CharacterIconSetting();
  std::shared_ptr<const engine::Sprite> sprite =
      character != nullptr && character->IsUnlocked() && icons ? icons->GetCharacterHeadByCharacterId(characterId) : nullptr;
  // Head and placeholder are switched by the same sprite test, so one of them shows and never
  // both. A locked or unknown manager, missing icon settings or a missing picture all end in the
  // placeholder.
  if (head != nullptr) {
    head->sceneObject().SetActive(sprite != nullptr);
    if (sprite) {
      head->sprite = sprite;
      // The native size comes first and the scale enlarges it: a 48-pixel head becomes 48 x 1.6 =
      // 76.8 units, just inside the 80-unit slot.
      head->SetNativeSize();
      engine::Transform::Of(head->sceneObject())->SetLocalScale({BusinessCardItem::HeadScale, BusinessCardItem::HeadScale, 1});
    }
  }
  if (placeholder != nullptr) placeholder->SetActive(sprite == nullptr);
}

// Two decimals and no minutes: 1.5 gives "1.50s" and 90 gives "90.00s". An oversized value is cut
// to the buffer, still terminated.
std::string Seconds(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2fs", seconds);
  return text;
}

}  // namespace

int BusinessCardItem::BusinessId() const { return _business != nullptr ? _business->BusinessConfig().Id() : -1; }

// The pointer is stored first because BusinessId and both views read it. The card does not own the
// business, which has to stay alive as long as the card uses it.
void BusinessCardItem::Setup(GalleryBusiness& business, bool inSeason) {
  _business = &business;
  isInSeason = inSeason;
  if (_name) _name->text = business.BusinessConfig().DisplayName();
  if (_businessIcon) _businessIcon->Setup(BusinessId(), InfluenceType::OneBusiness, ItemRarity::None);
  if (const auto skin = ScreenBase::SkinColorSetting(); skin && _businessIconBgImage) {
    _businessIconBgImage->color = skin->GetColorByKey(IconBackgroundColorKey);
  }
  if (business.IsUnlocked()) {
    LoadUnlockedView();
  } else {
    LoadLockedView();
    // The locked view leaves the heads alone, so they are filled here; the unlocked view does it
    // by itself. A manager can be unlocked while the business is still locked.
    RefreshCharacter();
  }
}

// Reached from Setup and from the first Refresh after an unlock. Clearing isLocked is what lets
// later refreshes go straight to the figures.
void BusinessCardItem::LoadUnlockedView() {
  isLocked = false;
  if (_lockedBtn) _lockedBtn->SetActive(false);
  if (_upgradeBtn) _upgradeBtn->sceneObject().SetActive(true);
  GalleryBlocks::OnClick(_upgradeBtn.Get(), [this] { HandleUpgradePressed(); });
  if (_cardLevel) _cardLevel->sceneObject().SetActive(true);
  // Both handlers are attached in this view alone, so a card that has not been unlocked yet does
  // not answer to the view button, although that button stays visible.
  GalleryBlocks::OnClick(_viewAllBtn.Get(), [this] { HandleViewAllPressed(); });
  RefreshCharacter();
  if (const auto award = UIConfigService::Instance().AwardSkinIconSetting(); award && _cashIconImage) {
    _cashIconImage->sprite = award->EventCashIcon();
  }
}

void BusinessCardItem::LoadLockedView() {
  isLocked = true;
  if (_lockedBtn) _lockedBtn->SetActive(true);
  if (_upgradeBtn) _upgradeBtn->sceneObject().SetActive(false);
  if (_cardLevel) _cardLevel->sceneObject().SetActive(false);
  for (engine::Text* label : {_cashPerSec.Get(), _cashPerRound.Get(), _timePerRound.Get()}) {
    if (label != nullptr) label->text = NotAvailable;
  }
  if (const auto award = UIConfigService::Instance().AwardSkinIconSetting(); award && _cashIconImage) {
    _cashIconImage->sprite = award->EventCashIcon();
  }
}

// Reads the business without a null check; its callers have made sure of one. The common manager
// takes the first slot and the rare one the second.
void BusinessCardItem::RefreshCharacter() {
  const BusinessConfig& config = _business->BusinessConfig();
  ShowHead(config.CommonCharacterId(), _character1.Get(), _character1Empty.Get());
  ShowHead(config.RareCharacterId(), _character2.Get(), _character2Empty.Get());
}

// A card that is still locked keeps its placeholders and returns early. One unlocked since the
// last call gets its buttons and handlers first, then its figures in the same pass.
void BusinessCardItem::Refresh() {
  if (_business == nullptr) {
    return;
  }
  if (isLocked) {
    if (!_business->IsUnlocked()) {
      return;
    }
    LoadUnlockedView();
  }
  RefreshUnlockedView();
}

void BusinessCardItem::RefreshUnlockedView() {
  // Two objects describe the business: the one on the map knows the income per second, the gallery
  // one the revenue per round, duration and level. The type is qualified because the card's own
  // Business() method hides the plain name here.
  game::Business* onMap = BusinessService::Instance().FindBusinessInMapById(BusinessId());
  if (_cashPerSec) _cashPerSec->text = onMap != nullptr ? "<sprite=10> " + FormatUtils::MoneyToString(onMap->PerSecondRevenue(), 2) : NotAvailable;
  if (_cashPerRound) _cashPerRound->text = FormatUtils::MoneyToString(_business->ProductionRevenue(), 2);
  if (_timePerRound) _timePerRound->text = Seconds(_business->Duration());
  if (_cardLevel) _cardLevel->text = "Lvl " + std::to_string(_business->GalleryBusinessData()->BusinessLevel());
  RefreshCharacter();
  // Empty at the last level, and also when the business offers no cost. Either way the button is
  // disabled and the full-upgrade text replaces the price.
  const std::optional<UpgradeCost> cost = _business->HasNextLevel() ? _business->GetUpgradeCosts() : std::nullopt;
  if (_upgradeBtn) _upgradeBtn->SetInteractable(cost.has_value());
  if (!_upgradeCost) {
    return;
  }
  if (!cost) {
    _upgradeCost->text = "This Business IS FULL UPGRADED";
    return;
  }
  UserData* user = UIConfigService::CurrentUserData();
  // The cost text compares the price with what the player holds; without user data the cola counts
  // as 0.
  const std::string costText = DialogUtils::GetUpgradeCostStr(*cost, _business->GetNumberOfOwnedCards(), user != nullptr ? user->Cola() : 0);
  _upgradeCost->text = GraphicMixedUtil::GraphicMixedFormat(engine::Format("<voffset=0.1em>{0}</voffset>", costText), GraphicMixedType::All) +
                       "   <size=142%>Renovate!</voffset></size>";
}

// The handler captures the card itself, so it must be removed before the card goes away; OnDestroy
// sees to that.
void BusinessCardItem::RegisterCallback() {
  _subscription.Subscribe({}, [this](IUpgradeable& item) { HandleBusinessUpgraded(item); });
}

void BusinessCardItem::UnRegisterCallback() { _subscription.Unsubscribe(); }

void BusinessCardItem::HandleBusinessUpgraded(IUpgradeable& item) {
  // Any business's upgrade can change this one's earnings.
  if (item.GetUpgradeableType() == UpgradeableType::Business) {
    Refresh();
  }
}

// Enough material leads to the plain upgrade dialog, anything else to the one that sells the
// missing part. Without user data there is no affordability result, which also leads to the
// second.
void BusinessCardItem::HandleUpgradePressed() {
  if (_business == nullptr || !_business->HasNextLevel()) {
    return;
  }
  UserData* user = UIConfigService::CurrentUserData();
  const std::optional<AffordUpgradeInfo> afford = user != nullptr ? user->CanAffordUpgrade(*_business) : std::nullopt;
  // The purchase is confirmed later, when the card may already be gone, so the callback holds a
  // reference it can test instead of a bare this.
  engine::Ref<BusinessCardItem> self(this);
  const BusinessUpgradeDialog::PurchaseAction purchased = [self](GalleryBusiness& business) {
    if (self) self->HandleUpgradePurchased(business);
  };
  GalleryBusiness& business = *_business;
  ScreenManager& screens = ScreenManager::Instance();
  if (afford && afford->CanAffordUpgradeByMaterial) {
    screens.ShowDialogAsync<BusinessUpgradeDialog>(DialogID_BusinessUpgradeDialog, false, false,
                                                   [&](BusinessUpgradeDialog& dialog) { dialog.Setup(business, purchased); });
  } else {
    screens.ShowDialogAsync<BuyUpgradeBusinessDialog>(DialogID_BuyUpgradeBusinessDialog, false, false,
                                                      [&](BuyUpgradeBusinessDialog& dialog) { dialog.Setup(business, purchased); });
  }
}

// Hands over the type and id and redraws nothing: the new figures arrive through
// HandleBusinessUpgraded. Without user data the purchase has no effect.
void BusinessCardItem::HandleUpgradePurchased(GalleryBusiness& business) {
  if (UserData* user = UIConfigService::CurrentUserData()) {
    user->UpgradeUpgradeable(UpgradeableType::Business, business.BusinessConfig().Id());
  }
}

void BusinessCardItem::HandleViewAllPressed() {
  if (_business == nullptr) {
    return;
  }
  GalleryBusiness& business = *_business;
  // Takes the texts as the card shows them, so the dialog repeats the same figures instead of
  // working them out again. A missing label gives an empty text.
  const std::string perSecond = _cashPerSec ? _cashPerSec->text : "";
  const std::string perRound = _cashPerRound ? _cashPerRound->text : "";
  const std::string perTime = _timePerRound ? _timePerRound->text : "";
  ScreenManager::Instance().ShowDialogAsync<BusinessRelatedCharacterDialog>(
      DialogID_BusinessRelatedCharacterDialog, false, false,
      [&](BusinessRelatedCharacterDialog& dialog) { dialog.Setup(business, perSecond, perRound, perTime); });
}

}  // namespace game
