/*
 * Dresses one card as a character, a business or a currency. The three setup methods share the
 * background, light and name parts, and ShowCharacterView chooses which of the two picture areas
 * is visible. _upgradeable remembers the character or business behind the card, so that
 * RefreshProgress can reload its bar later; for a currency it is null.
 */
#include "game/screens/store/PropCardView.h"

#include <algorithm>
#include <cctype>

#include "engine/ui/Transform.h"
#include "game/economy/BusinessService.h"
#include "game/economy/Character.h"
#include "game/economy/CharacterService.h"
#include "game/economy/GalleryBusiness.h"
#include "game/ui/DialogUtils.h"
#include "game/ui/UIConfigService.h"
#include "game/ui/settings/BusinessIconConfig.h"
#include "game/ui/settings/CharacterViewConfig.h"
#include "game/ui/settings/GoalAwardIconConfig.h"
#include "game/ui/settings/StoreSetting.h"

namespace game {
namespace {

constexpr int CashCurrencyId = 1;
constexpr int CoinsCurrencyId = 2;

// Works byte by byte. The lambda takes unsigned char because std::toupper is undefined for most
// negative values, which a plain char may hold.
std::string UpperCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

}  // namespace

// An unknown id returns null before anything is touched, so the card keeps what it showed before.
Character* PropCardView::SetupByCharacter(int id) {
  Character* character = CharacterService::Instance().FindCharacterById(id);
  if (!character) {
    return nullptr;
  }
  _upgradeable = character;
  const ItemRarity rarity = character->GetItemRarity();
  if (const auto view = UIConfigService::Instance().CharacterViewSetting()) {
    if (_cardBackground) {
      _cardBackground->sprite = view->GetCharacterItemBGByRarity(rarity);
    }
    if (_innerLight) {
      _innerLight->color = view->GetCharacterInnerLightColorByRarity(rarity);
    }
  }
  if (_cardItemName) {
    _cardItemName->text = UpperCase(character->CharacterConfig().DisplayName());
  }
  ShowCharacterView(true);
  if (_characterInfoBar) {
    _characterInfoBar->Setup(*character);
  }
  if (_characterImage) {
    DialogUtils::LoadCharacterImage(*_characterImage, id, CharacterImageScale);
  }
  RefreshProgress();
  return character;
}

GalleryBusiness* PropCardView::SetupByBusiness(int id) {
  GalleryBusiness* business = BusinessService::Instance().FindBusinessInGalleryById(id);
  if (!business) {
    return nullptr;
  }
  _upgradeable = business;
  if (const auto store = UIConfigService::Instance().StoreSetting(); store && _cardBackground) {
    _cardBackground->sprite = store->BusinessCardBackgroundSprite();
  }
  if (const auto awards = UIConfigService::Instance().GoalAwardIconConfig(); awards && _innerLight) {
    _innerLight->color = awards->BusinessInnerLightColor();
  }
  if (_cardItemName) {
    _cardItemName->text = UpperCase(business->BusinessConfig().DisplayName());
  }
  ShowCharacterView(false);
  const auto icons = UIConfigService::Instance().BusinessIconConfig();
  const BusinessIconAsset* icon = icons ? icons->GetBusinessIconAsset(id) : nullptr;
  SetItemIcon(icon ? icon->BusinessIconSprite() : nullptr);
  RefreshProgress();
  return business;
}

void PropCardView::SetupByCurrency(int currencyId) {
  // Cleared so that a later RefreshProgress does not load the progress of the character or
  // business shown before.
  _upgradeable = nullptr;
  if (const auto awards = UIConfigService::Instance().GoalAwardIconConfig()) {
    if (_cardBackground) {
      _cardBackground->sprite = awards->GetCurrencyCardBackground(currencyId);
    }
    if (_innerLight) {
      _innerLight->color = awards->GetCurrencyInnerColor(currencyId);
    }
  }
  if (_cardItemName) {
    // Any id other than 1 or 2 is named Cola, so a further currency needs its own case here.
    _cardItemName->text = UpperCase(currencyId == CashCurrencyId ? "Cash" : currencyId == CoinsCurrencyId ? "Gold Coins" : "Cola");
  }
  ShowCharacterView(false);
  const auto store = UIConfigService::Instance().StoreSetting();
  SetItemIcon(store ? store->GetSpecialDealCardIcon(currencyId) : nullptr);
  // Has to come after ShowCharacterView, which switches the bar on; the other way round, a
  // currency would show a progress bar.
  if (_progressBar) {
    _progressBar->SetActive(false);
  }
}

void PropCardView::RefreshProgress() {
  if (_upgradeable && _characterProgressBar) {
    _characterProgressBar->LoadProgressDisplay(*_upgradeable);
  }
}

void PropCardView::ShowCharacterView(bool character) {
  if (_characterRoot) {
    _characterRoot->SetActive(character);
  }
  if (_itemRoot) {
    _itemRoot->SetActive(!character);
  }
  // Switched on for either view, which brings the bar back on a card that last showed a currency.
  if (_progressBar) {
    _progressBar->SetActive(true);
  }
}

// A null sprite leaves the icon as it is, so callers can pass one when a setting or an asset is
// absent.
void PropCardView::SetItemIcon(const std::shared_ptr<const engine::Sprite>& sprite) {
  if (!_itemIcon || !sprite) {
    return;
  }
  _itemIcon->sprite = sprite;
  // Has to follow the sprite change, as the native size is taken from the sprite.
  _itemIcon->SetNativeSize();
  if (auto transform = _itemIcon->sceneObject().GetComponent<engine::Transform>()) {
    transform->SetLocalScale({1, 1, 1});
  }
}

}  // namespace game
