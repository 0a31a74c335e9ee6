#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

namespace game {

// A character's head on a coloured disc, with the "new" marker while the character is locked:
// the characters a store box may give.
class SmallCharacterHead : public engine::Component {
 public:
  static constexpr const char* EventUnlockedColorKey = "bg_breakpoint_award_character_icon";

  engine::Ref<engine::Image> _background;
  engine::Ref<engine::Image> _icon;
  engine::Ref<engine::SceneObject> _newMarker;

  void StepUp(int characterId, float sizeX, float sizeY, float iconScale, bool raycast);
  int CharacterId() const { return _characterId; }

 private:
  int _characterId = 0;
};

}  // namespace game
