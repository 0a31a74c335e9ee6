/*
 * Fills the boss stage with characters and pairs each slot with the shadow of the same index.
 * StepUp rebuilds both lists from the scene and has to run first, since the other slot methods
 * walk the lists it leaves and find nothing in empty ones. An unlock then changes a single slot,
 * while a fight upgrade borrows the stage's indicator for a while.
 */
#include "game/map/MapStagePanel.h"

#include "game/core/DataManager.h"
#include "game/core/TransformExtensions.h"
#include "game/economy/Character.h"
#include "game/economy/CharacterService.h"
#include "game/map/MapBusinessIndicator.h"
#include "game/map/MapScreen.h"
#include "game/map/MapTower.h"
#include "game/services/trade/TradeService.h"

namespace game {

// Either list may be too short for the slot or hold an empty reference, so each side is checked by
// itself.
void MapStagePanel::ShowSlot(std::size_t slot, bool shown) {
  if (slot < containers.size() && containers[slot]) {
    containers[slot]->sceneObject().SetActive(shown);
  }
  if (slot < _characterShadows.size() && _characterShadows[slot]) {
    _characterShadows[slot]->SetActive(shown);
  }
}

void MapStagePanel::StepUp() {
  containers.clear();
  _characterShadows.clear();
  TransformExtensions::GetComponentsInAllChilds(sceneObject(), containers);
  if (_stage) {
    TransformExtensions::GetChildsLikeName(*_stage, ShadowName, _characterShadows);
  }
  const std::vector<int>& specials = DataManager::Instance().GetSpecialCharacterIdList();
  for (std::size_t k = 0; k < containers.size() && k < specials.size(); ++k) {
    containers[k]->SetCharacterIcon(specials[k], false);
    if (k < _characterShadows.size() && _characterShadows[k]) {
      _characterShadows[k]->SetActive(true);
    }
  }
  const std::vector<int>& fighters = DataManager::Instance().GetFightCharacterIdList();
  // Slot s moves on for each listed character except the main one, who takes no place; a locked or
  // unknown one keeps its slot, hidden. With the main character, an unlocked A and a locked B
  // listed and six slots, A gets slot 3 and slots 4 and 5 are hidden, the last because the list
  // has run out.
  for (std::size_t j = 0, s = FirstFightSlot; s < containers.size(); ++j) {
    Character* character = j < fighters.size() ? CharacterService::Instance().FindCharacterById(fighters[j]) : nullptr;
    if (character && character->CharacterConfig().IsMainCharacter()) {
      continue;
    }
    if (character && character->IsUnlocked()) {
      containers[s]->SetCharacterIcon(character, false);
      ShowSlot(s, containers[s]->sceneObject().activeSelf());
    } else {
      ShowSlot(s, false);
    }
    ++s;
  }
  MapScreen* screen = MapScreen::Current();
  MapTower* tower = screen ? screen->MapTower().Get() : nullptr;
  if (_stage && tower && tower->BottomRoad()) {
    engine::Transform::Of(*_stage)->SetPosition(engine::Transform::Of(*tower->BottomRoad())->position());
    _stage->SetActive(true);
  }
}

void MapStagePanel::OnFightCharacterUnlocked(Character& character) {
  const std::vector<int>& fighters = DataManager::Instance().GetFightCharacterIdList();
  // Counts slots by the same rule as StepUp, so the character lands in the place held for it;
  // another skip rule here would overwrite a neighbour.
  for (std::size_t j = 0, s = FirstFightSlot; s < containers.size() && j < fighters.size(); ++j) {
    const Character* listed = CharacterService::Instance().FindCharacterById(fighters[j]);
    if (listed && listed->CharacterConfig().IsMainCharacter()) {
      continue;
    }
    if (fighters[j] == character.CharacterConfig().Id()) {
      containers[s]->SetCharacterIcon(&character, false);
      ShowSlot(s, containers[s]->sceneObject().activeSelf());
      return;
    }
    ++s;
  }
}

engine::Routine MapStagePanel::ShowFightUpgrade(UpgradeBonusInfo upgradeBonusInfo) {
  // The wait can outlast the panel or the indicator, so both are held as references and tested
  // again before use.
  engine::Ref<MapStagePanel> self(this);
  const engine::Ref<MapBusinessIndicator> indicator = _fightIndicator;
  if (!indicator) {
    co_return;
  }
  indicator->sceneObject().SetActive(true);
  if (_cardTradeColaIndicator) {
    _cardTradeColaIndicator->SetActive(false);
  }
  indicator->SetupAsFightIndicator();
  co_await indicator->PlayPermanentBonus(upgradeBonusInfo, true);
  if (indicator) {
    indicator->sceneObject().SetActive(false);
  }
  if (self) {
    // Worked out anew instead of restored, because the trade may have changed during the wait.
    RefreshCardTradeColaIndicatorState();
  }
}

void MapStagePanel::RefreshCardTradeColaIndicatorState() {
  if (_cardTradeColaIndicator) {
    const TradeService& trade = TradeService::Instance();
    _cardTradeColaIndicator->SetActive(trade.TradeAvailable() && trade.TradeInfo() != nullptr);
  }
}

engine::Ref<engine::Transform> MapStagePanel::GetCharacterTransformInStage(int characterId) const {
  Character* character = CharacterService::Instance().FindCharacterById(characterId);
  if (!character || !character->IsUnlocked()) {
    return {};
  }
  for (const engine::Ref<CharacterContainer>& container : containers) {
    if (container && container->sceneObject().activeSelf() && container->CharacterId() == characterId) {
      return engine::Transform::Of(container->sceneObject());
    }
  }
  return {};
}

}  // namespace game
