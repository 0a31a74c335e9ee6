#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/player/IUpgradeable.h"
#include "game/ui/widgets/ProgressBar.h"

namespace game {

// A card item's level and how many of the cards its next level needs are owned.
class CharacterProgressBar : public engine::Component {
 public:
  static constexpr const char* MaxInfo = "MAX";

  void Setup(IUpgradeable& item) { LoadProgressDisplay(item); }
  // A next level that needs no cards counts as fully collected.
  void LoadProgressDisplay(IUpgradeable& item);

  engine::Ref<ProgressBar> _cardProgress;
  engine::Ref<engine::Image> _progressBackground;
  engine::Ref<engine::Text> _numProgressText;
  engine::Ref<engine::Text> _levelText;
  engine::Ref<engine::SceneObject> _upgradeIndicator;
};

}  // namespace game
