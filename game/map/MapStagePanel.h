#pragma once

#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Transform.h"
#include "game/economy/UpgradeBonusInfo.h"
#include "game/map/CharacterContainer.h"

namespace game {

class Character;
class MapBusinessIndicator;

// The boss stage at the bottom of the road: the special characters in slots 0 to 2, the unlocked
// fight characters from slot 3 on, and the trade indicator.
class MapStagePanel : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> _stage;
  engine::Ref<MapBusinessIndicator> _fightIndicator;
  engine::Ref<engine::SceneObject> _cardTradeColaIndicator;

  static constexpr int FirstFightSlot = 3;
  static constexpr const char* ShadowName = "Shadow_";

  void StepUp();
  void RefreshCardTradeColaIndicatorState();
  void OnFightCharacterUnlocked(Character& character);
  // The fight indicator shows the tap-power bonus growing, in place of the trade indicator.
  engine::Routine ShowFightUpgrade(UpgradeBonusInfo upgradeBonusInfo);
  // None for an id without a character, a locked one or one not on the stage.
  engine::Ref<engine::Transform> GetCharacterTransformInStage(int characterId) const;

  const std::vector<engine::Ref<CharacterContainer>>& Containers() const { return containers; }
  const std::vector<engine::Ref<engine::SceneObject>>& Shadows() const { return _characterShadows; }

 private:
  void ShowSlot(std::size_t slot, bool shown);

  std::vector<engine::Ref<CharacterContainer>> containers;
  std::vector<engine::Ref<engine::SceneObject>> _characterShadows;
};

}  // namespace game
