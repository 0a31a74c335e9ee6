#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace game {

class MapBusinessIndicator;

// The view templates of a site: the site itself (Left and Right), each business's picture, the
// wall and floor piece behind it, the walking customers and the pooled empty image.
class MapSiteTemplates {
 public:
  static constexpr const char* LeftBusinessItemPath = "Prefabs/Map/LeftBusinessItem";
  static constexpr const char* RightBusinessItemPath = "Prefabs/Map/RightBusinessItem";
  static constexpr const char* WallFloorPath = "Prefabs/Map/BusinessWallFloor";
  static constexpr const char* EmptyImagePath = "Prefabs/Map/EmptyImage";
  static constexpr const char* StarEffectPath = "Prefabs/Effects/BusinessStarEffect";
  // Decorations a picture gains level by level, one container each.
  static constexpr int DecorationLevels = 8;
  static constexpr float WallFloorHeight = 330.0f;
  // Where a site's buttons stand: the build button, and the buy and collect buttons from it.
  static constexpr engine::Vector2 BuildButtonAt{0.0f, -150.0f};
  static constexpr engine::Vector2 BuyFromBuild{150.0f, 0.0f};
  static constexpr engine::Vector2 CollectFromBuild{0.0f, 260.0f};

  static void Register();
  // The indicator above a site, also the boss stage's fight indicator.
  static engine::Ref<MapBusinessIndicator> BuildIndicator(engine::SceneObject& parent, engine::Vector2 position);
};

}  // namespace game
