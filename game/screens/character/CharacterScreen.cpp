/*
 * Builds the gallery's cards, places them in sorted order and carries a tap through to the upgrade
 * and its result. _Characters is the list the cards are built from, while CharacterViewModels is a
 * copy that OrderView sorts in place. PopulateItems fills the id-keyed maps in which OrderView
 * looks up cards, so it has to run first. A tap opens the upgrade dialog, whose callback hands the
 * purchase to UserData; OnUpgradeableUpgraded separately picks the map or a dialog to show the
 * result.
 */
#include "game/screens/character/CharacterScreen.h"

#include <string>

#include "engine/templates/Templates.h"
#include "game/core/TaskManager.h"
#include "game/economy/BusinessService.h"
#include "game/economy/Character.h"
#include "game/economy/CharacterService.h"
#include "game/map/MapEffects.h"
#include "game/player/UserData.h"
#include "game/screens/character/CharacterOrder.h"
#include "game/screens/character/CharacterUpgradeDialog.h"
#include "game/screens/character/GalleryBlocks.h"
#include "game/screens/character/NotInMapUpgradeResultDialog.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/UIConfigService.h"

namespace game {

void CharacterScreen::Initialize() {
  ScreenBase::Initialize();
  GalleryBlocks::OnClick(_closeBtn.Get(), [] { ScreenManager::Instance().ShowScreen(ScreenID::Map, true); });
  _Characters = CharacterService::Instance().AllCharacters();
  CharacterViewModels = _Characters;
}

void CharacterScreen::OnItemsRefreshed() {
  OrderView();
  UpdateCharacterUnlockProgress();
}

void CharacterScreen::PopulateItems() {
  if (!_cardParent) {
    return;
  }
  cardTrans.reserve(static_cast<std::size_t>(CharacterService::Instance().AllCharacterCount()));
  for (Character* character : _Characters) {
    engine::Ref<engine::SceneObject> object = engine::Templates::Instantiate(CharacterCardItem::TemplatePath, _cardParent);
    engine::Ref<CharacterCardItem> card = object ? object->GetComponent<CharacterCardItem>() : nullptr;
    // A character whose template gives no card is left out of every container below, and the loop
    // goes on with the next one.
    if (!card) {
      continue;
    }
    const int id = character->CharacterConfig().Id();
    object->SetName(std::to_string(id));
    card->Setup(*character, [this](Character& clicked) { OnClickCharacterCard(clicked); });
    // These four containers describe the same card and must be filled together:
    // GetCharacterCardItem walks mCardItems, and OrderView needs both maps under the same id.
    mCardItems.push_back(card);
    _items.push_back(card.Get());
    cardTrans[id] = engine::Transform::Of(*object);
    _cardsById[id] = card.Get();
  }
  if (_grid) _grid->ReSize();
}

void CharacterScreen::OrderView() {
  CharacterOrder::Sort(CharacterViewModels);
  // Counts placed cards, not characters, so one without a card leaves no hole in the grid. With
  // three columns, index 4 becomes row 1, column 1.
  int index = 0;
  for (Character* character : CharacterViewModels) {
    const int id = character->CharacterConfig().Id();
    const auto card = _cardsById.find(id);
    if (card == _cardsById.end()) {
      continue;
    }
    if (const auto transform = cardTrans.find(id); transform != cardTrans.end() && transform->second) {
      transform->second->SetSiblingIndex(static_cast<std::size_t>(index));
    }
    card->second->SetRowColumn(index / Columns, index % Columns);
    ++index;
  }
  // Runs once, after the last card has its cell, so the grid lays out a finished order.
  if (_grid) _grid->ReLayoutChilds(true);
}

void CharacterScreen::UpdateCharacterUnlockProgress() {
  if (_titleCountText) {
    const CharacterService& characters = CharacterService::Instance();
    _titleCountText->text = std::to_string(characters.ActiveCharacterCount()) + "/" + std::to_string(characters.AllCharacterCount());
  }
}

void CharacterScreen::ScrollToCharacter(int characterId, std::function<void()> scrollFinished) {
  CharacterCardItem* card = GetCharacterCardItem(characterId);
  if (card == nullptr || !_scrollView) {
    if (scrollFinished) scrollFinished();
    return;
  }
  _scrollView->ScrollToFrame(card->sceneObject(), std::move(scrollFinished));
}

CharacterCardItem* CharacterScreen::GetCharacterCardItem(int characterId) const {
  for (const engine::Ref<CharacterCardItem>& card : mCardItems) {
    if (card && card->CharacterId() == characterId) {
      return card.Get();
    }
  }
  return nullptr;
}

// The short circuit asks BusinessService only about OneBusiness bonuses; other influence types
// count as on the map whatever their business id.
bool CharacterScreen::IsUpgradeAffectMap(const UpgradeBonusInfo& info) {
  return info.InfluenceType != InfluenceType::OneBusiness || BusinessService::Instance().IsBusinessInMap(info.InfluenceBusinessId);
}

void CharacterScreen::OnClickCharacterCard(Character& character) {
  if (!character.HasNextLevel()) {
    return;
  }
  ScreenManager::Instance().ShowDialogAsync<CharacterUpgradeDialog>(
      DialogID_CharacterUpgradeDialog, false, false, [this, &character](CharacterUpgradeDialog& dialog) {
        // The purchase comes from a later tap in the dialog, so the callback holds a Ref to the
        // screen and tests it before use.
        engine::Ref<CharacterScreen> self(this);
        dialog.Setup(character, [self](Character& bought) {
          if (self) self->HandleUpgradePurchased(bought);
        });
      });
}

// Only forwards type and id to the current user, and does nothing when there is none. No card or
// text is touched here.
void CharacterScreen::HandleUpgradePurchased(Character& character) {
  if (UserData* user = UIConfigService::CurrentUserData()) {
    user->UpgradeUpgradeable(UpgradeableType::Character, character.CharacterConfig().Id());
  }
}

void CharacterScreen::OnUpgradeableUnlocked(IUpgradeable& item) {
  if (item.GetUpgradeableType() == UpgradeableType::Character) {
    UpdateCharacterUnlockProgress();
  }
}

void CharacterScreen::OnUpgradeableUpgraded(IUpgradeable& item) {
  // The type test comes before the cast, and a missing bonus ends the method before the optional
  // is dereferenced below.
  auto* character = item.GetUpgradeableType() == UpgradeableType::Character ? dynamic_cast<Character*>(&item) : nullptr;
  if (character == nullptr || !character->GetUpgradingBonusInfo()) {
    return;
  }
  const UpgradeBonusInfo info = *character->GetUpgradingBonusInfo();
  ScreenManager& screens = ScreenManager::Instance();
  if (IsUpgradeAffectMap(info)) {
    // The map is requested before the effect task starts, because the effect plays there.
    screens.ShowScreen(ScreenID::Map, true);
    TaskManager::CreateTask(MapEffects::PlayCharacterUpgradeEffect(character, info), TaskManager::UI_GROUP_ID)->Start();
    return;
  }
  // The set-up may run after this call returns: it keeps its own copy of the bonus.
  screens.ShowDialogAsync<NotInMapUpgradeResultDialog>(DialogID_NotInMapUpgradeResultDialog, false, false,
                                                       [info, character](NotInMapUpgradeResultDialog& dialog) {
                                                         dialog.Setup(info, UpgradeableType::Character);
                                                         dialog.SetCharacterInfo(character);
                                                       });
}

}  // namespace game
