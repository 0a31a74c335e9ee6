#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/services/RewardItem.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

namespace game {

// The small card of the next breakpoint's reward on the event progress HUD, also animated by
// the unlock dialog.
class EventRewardCard : public engine::Component {
 public:
  engine::Ref<engine::Image> background;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Image> light;
  engine::Ref<engine::Image> lockItem;
  engine::Ref<engine::Image> lockLight;

  void Setup(const RewardItem& item, float scale);

  void CopyStateFrom(const engine::Component& original) override;
  void MapReferences(const engine::CloneMap& copies) override;

  static constexpr const char* TemplatePath = "Prefabs/UI/EventRewardCard";
  static void BuildTemplate(engine::SceneObject& root);
};

}  // namespace game
