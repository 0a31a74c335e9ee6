#pragma once

#include "engine/math/Vector2.h"

namespace game {

// The view templates of the map: the map screen over the screen table's empty one and the road
// pieces; the sites' come with them (MapSiteTemplates).
class MapTemplates {
 public:
  static constexpr const char* OutMapTopPath = "Prefabs/Map/OutMapTop";
  static constexpr const char* RoadTopPath = "Prefabs/Map/RoadTop";
  static constexpr const char* FirstRoadPath = "Prefabs/Map/FirstRoad";
  static constexpr const char* LeftRoadPath = "Prefabs/Map/LeftRoad";
  static constexpr const char* RightRoadPath = "Prefabs/Map/RightRoad";
  static constexpr const char* RoadBottomPath = "Prefabs/Map/RoadBottom";
  static constexpr const char* OutMapBottomPath = "Prefabs/Map/OutMapBottom";

  // Heights of the road pieces in canvas pixels; the two off-map pieces match so the road stays
  // centred on the scroll content.
  static constexpr float OutOfMapHeight = 480.0f;
  static constexpr float RoadTopHeight = 320.0f;
  static constexpr float FirstRoadHeight = 240.0f;
  static constexpr float BusinessRoadHeight = 460.0f;
  static constexpr float RoadBottomHeight = 640.0f;
  static constexpr float RoadWidth = 1080.0f;
  // The buy-mode switch's place on the screen, from its middle.
  static constexpr engine::Vector2 MultiButtonAt{400.0f, -600.0f};

  // Registers the templates (again), the map screen in place of the empty one.
  static void Register();
};

}  // namespace game
