#pragma once

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

namespace game {

// Building blocks and the placeholder look shared by the map's view templates.
class MapTemplateParts {
 public:
  using ObjectRef = engine::Ref<engine::SceneObject>;

  static constexpr const char* SpritesPath = "Sprites/Map/MapSprites";
  static constexpr engine::Color SkyColor{0.55f, 0.8f, 0.95f, 1.0f};
  static constexpr engine::Color GrassColor{0.52f, 0.78f, 0.38f, 1.0f};
  static constexpr engine::Color RoadColor{0.42f, 0.42f, 0.46f, 1.0f};
  static constexpr engine::Color StageColor{0.78f, 0.62f, 0.42f, 1.0f};
  static constexpr engine::Color CoverColor{0.2f, 0.2f, 0.22f, 0.55f};
  static constexpr engine::Color BuildColor{0.98f, 0.66f, 0.16f, 1.0f};
  static constexpr engine::Color BuyColor{0.3f, 0.7f, 0.28f, 1.0f};
  static constexpr engine::Color CollectColor{1.0f, 0.85f, 0.2f, 1.0f};
  static constexpr engine::Color TradeColor{0.35f, 0.55f, 0.95f, 1.0f};
  static constexpr engine::Color BarBackColor{0.15f, 0.2f, 0.3f, 1.0f};
  static constexpr engine::Color BarFillColor{0.45f, 0.85f, 1.0f, 1.0f};
  static constexpr engine::Color ArrowColor{1.0f, 0.5f, 0.2f, 1.0f};
  static constexpr engine::Color RoofColor{0.75f, 0.25f, 0.2f, 1.0f};
  static constexpr engine::Color ShadowColor{0.0f, 0.0f, 0.0f, 0.25f};
  static constexpr engine::Color InkColor{0.15f, 0.15f, 0.15f, 1.0f};

  // A plain coloured rectangle that takes no taps.
  static engine::Ref<engine::Image> Panel(engine::SceneObject& parent, const std::string& name, engine::Vector2 position,
                                          engine::Vector2 size, const engine::Color& color);
  // A picture of the map's sprite sheet fitted into the rectangle.
  static engine::Ref<engine::Image> Picture(engine::SceneObject& parent, const std::string& name, const std::string& sprite,
                                            engine::Vector2 position, engine::Vector2 size);
  static std::shared_ptr<const engine::Sprite> Sprite(const std::string& name);
  // An empty object marking a place.
  static ObjectRef Anchor(engine::SceneObject& parent, const std::string& name, engine::Vector2 position);
  // Gives the object its own canvas on that sorting layer.
  static void OnLayer(engine::SceneObject& object, const char* layer, int order = 0);

  template <class T>
  static ObjectRef ObjectOf(const engine::Ref<T>& component) {
    return ObjectRef(&component->sceneObject());
  }
};

}  // namespace game
