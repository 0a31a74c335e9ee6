#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/ui/MiniLayoutGroup.h"

namespace game {

// The subtitle row of a store section; the top section's has no space above it.
class StoreTitle : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> topSpace;
  engine::Ref<engine::SceneObject> bottomSpace;
  engine::Ref<engine::Text> titleTMP;
  engine::Ref<MiniVerticalLayoutGroup> _miniVerticalLayoutGroup;

  void Setup(const std::string& title, bool isTopItem);
};

}  // namespace game
