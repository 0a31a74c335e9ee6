/*
 * Draws a character's card in an unlocked, locked or idle look and passes clicks to the action
 * given to Setup. Setup picks the look from the character's state, and Refresh moves the card to
 * the other look when that state changes. While callbacks are registered, a change to the card's
 * own character leads to Refresh. The isLocked flag remembers which of the two looks was loaded
 * last.
 */
#include "game/screens/character/CharacterCardItem.h"

#include <string>

#include "game/economy/Character.h"
#include "game/player/UserData.h"
#include "game/screens/character/GalleryText.h"
#include "game/ui/DialogUtils.h"
#include "game/ui/UIConfigService.h"
#include "game/ui/settings/CharacterViewConfig.h"
#include "game/ui/settings/CommonSpriteSetting.h"

namespace game {

void CharacterCardItem::Setup(Character& item, ClickAction action) {
  character = &item;
  // Stored before the view loads, because RefreshButtonState turns the button off when there is no
  // action.
  onClick = std::move(action);
  item.IsUnlocked() ? LoadCharacterView() : LoadLockedView();
}

// Without a character the id is -1.
int CharacterCardItem::CharacterId() const { return character != nullptr ? character->CharacterConfig().Id() : -1; }

// The state objects are opposites driven by one flag, while the shadows are set separately, so the
// idle look can pair the unlocked state with the lock shadow.
void CharacterCardItem::ShowViews(bool unlocked, bool unlockShadow, bool lockShadow) {
  if (_unlockState) _unlockState->SetActive(unlocked);
  if (_unlockShadow) _unlockShadow->SetActive(unlockShadow);
  if (_lockState) _lockState->SetActive(!unlocked);
  if (_lockShadow) _lockShadow->SetActive(lockShadow);
}

void CharacterCardItem::LoadCharacterView() {
  isLocked = false;
  ShowViews(true, true, false);
  if (_unlockClickArea) _unlockClickArea->SetInteractable(true);
  const ItemRarity rarity = character->GetItemRarity();
  if (const auto view = UIConfigService::Instance().CharacterViewSetting()) {
    if (_cardBackground) _cardBackground->sprite = view->GetCharacterItemBGByRarity(rarity);
    if (_innerLightImage) _innerLightImage->color = view->GetCharacterInnerLightColorByRarity(rarity);
  }
  if (_infoBar) _infoBar->Setup(*character);
  if (_nameText) _nameText->text = UpperCase(character->CharacterConfig().DisplayName());
  // Has the last word on the button: it is turned off again at the top level or without an action.
  RefreshButtonState();
  if (_characterIconImage) DialogUtils::LoadCharacterImage(*_characterIconImage, CharacterId(), ImageScale);
}

void CharacterCardItem::LoadLockedView() {
  isLocked = true;
  if (_unlockClickArea) _unlockClickArea->SetInteractable(false);
  ShowViews(false, false, true);
  if (const auto common = UIConfigService::Instance().CommonSpriteSetting(); common && _cardBackground) {
    _cardBackground->sprite = common->GetLockedCharacterItemBG();
  }
  if (const auto view = UIConfigService::Instance().CharacterViewSetting(); view && _innerLightImage) {
    _innerLightImage->color = view->LockedInnerLightColor();
  }
  // The main town's chapter, also while the event town is shown.
  UserData* user = UIConfigService::CurrentUserData();
  // Without a user the reached season counts as 0.
  const int reached = user != nullptr ? user->PermanentUserData()->ActiveSeasonIndex() : 0;
  const int unlockSeason = character->CharacterConfig().UnlockSeason();
  // With an unlock season of 3, a player at season 2 sees the season marker with "3", and a player
  // at season 3 sees the lock instead.
  const bool seasonReached = reached >= unlockSeason;
  if (_seasonRoot) _seasonRoot->SetActive(!seasonReached);
  if (_lockRoot) _lockRoot->SetActive(seasonReached);
  if (!seasonReached && _seasonText) _seasonText->text = std::to_string(unlockSeason);
}

// For display: uses the unlocked look without checking IsUnlocked, hides the progress bar and sets
// no click action.
void CharacterCardItem::SetupAsIdle(Character& item, bool isNew) {
  character = &item;
  ShowViews(true, false, true);
  const ItemRarity rarity = item.GetItemRarity();
  if (const auto view = UIConfigService::Instance().CharacterViewSetting()) {
    if (_cardBackground) _cardBackground->sprite = view->GetCharacterItemBGByRarity(rarity);
    if (_innerLightImage) _innerLightImage->color = view->GetCharacterInnerLightColorByRarity(rarity);
  }
  if (_infoBar) _infoBar->Setup(item);
  if (_characterProgressBar) _characterProgressBar->sceneObject().SetActive(false);
  if (_newMarker) _newMarker->SetActive(isNew);
  if (_nameText) _nameText->text = UpperCase(item.CharacterConfig().DisplayName());
  if (_characterIconImage) DialogUtils::LoadCharacterImage(*_characterIconImage, CharacterId(), ImageScale);
}

void CharacterCardItem::RefreshButtonState() {
  if (!_unlockClickArea) {
    return;
  }
  if (!character->HasNextLevel() || !onClick) {
    _unlockClickArea->SetInteractable(false);
    return;
  }
  _unlockClickArea->SetInteractable(true);
  // This method runs again after each click, so the old listener is cleared first; otherwise
  // listeners would pile up and one click would run the action several times.
  _unlockClickArea->onClick.Clear();
  _unlockClickArea->onClick.Add([this] { OnClickCharacterItem(); });
}

void CharacterCardItem::OnClickCharacterItem() {
  if (character == nullptr) {
    return;
  }
  // Copied first: the action may open a dialog that replaces this card's listeners.
  const ClickAction action = onClick;
  action(*character);
  // The action may have changed the level, so the button is checked again and goes off if no next
  // level is left.
  RefreshButtonState();
}

void CharacterCardItem::Refresh() {
  if (character == nullptr) {
    return;
  }
  if (character->IsUnlocked()) {
    // The full view is loaded only when leaving the locked look; a card already unlocked just gets
    // its progress bar updated below.
    if (isLocked) LoadCharacterView();
  } else {
    LoadLockedView();
  }
  // Tested after the branch above, which may have changed isLocked, so a card unlocked in this
  // call gets its bar at once.
  if (!isLocked && _characterProgressBar) {
    _characterProgressBar->Setup(*character);
  }
}

void CharacterCardItem::RegisterCallback() {
  // One handler serves both callbacks. It captures this card's pointer, so the subscription must
  // not outlive the card.
  const auto changed = [this](IUpgradeable& item) { HandleUpgradeableChanged(item); };
  _subscription.Subscribe(changed, changed);
}

void CharacterCardItem::UnRegisterCallback() { _subscription.Unsubscribe(); }

void CharacterCardItem::HandleUpgradeableChanged(IUpgradeable& item) {
  // The type is compared along with the id, so an upgradeable of another type with the same number
  // does not refresh this card.
  if (item.GetUpgradeableType() == UpgradeableType::Character && item.GetUpgradeableId() == CharacterId()) {
    Refresh();
  }
}

void CharacterCardItem::SetRowColumn(int row, int column) {
  // Repeating a place such as row 2, column 1 changes nothing, but row 0, column 0 marks the
  // position dirty even when it is already stored.
  if ((row != 0 || column != 0) && row == _row && column == _column) {
    return;
  }
  _posDirty = true;
  _row = row;
  _column = column;
}

}  // namespace game
