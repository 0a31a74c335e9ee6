/*
 * Makes the images and marker objects that the map templates are put together from, so that they
 * share one sprite sheet and one way of handling taps. Picture builds on Panel, which switches
 * raycasts off, and takes its sprite through Sprite.
 */
#include "game/map/MapTemplateParts.h"

#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "game/ui/ViewBuilder.h"

namespace game {

engine::Ref<engine::Image> MapTemplateParts::Panel(engine::SceneObject& parent, const std::string& name,
                                                   engine::Vector2 position, engine::Vector2 size,
                                                   const engine::Color& color) {
  engine::Ref<engine::Image> image = ViewBuilder::Picture(parent, name, position, size, color);
  image->raycastTarget = false;
  return image;
}

std::shared_ptr<const engine::Sprite> MapTemplateParts::Sprite(const std::string& name) {
  return engine::Resources::LoadSubAsset<engine::Sprite>(SpritesPath, name);
}

engine::Ref<engine::Image> MapTemplateParts::Picture(engine::SceneObject& parent, const std::string& name,
                                                     const std::string& sprite, engine::Vector2 position,
                                                     engine::Vector2 size) {
  // White as the tint leaves the sprite's own colours unchanged.
  engine::Ref<engine::Image> image = Panel(parent, name, position, size, engine::Color::white());
  image->sprite = Sprite(sprite);
  image->preserveAspect = true;
  return image;
}

MapTemplateParts::ObjectRef MapTemplateParts::Anchor(engine::SceneObject& parent, const std::string& name,
                                                     engine::Vector2 position) {
  // Zero size, as only the position of the object is of use.
  return ViewBuilder::Child(parent, name, position, {0, 0});
}

void MapTemplateParts::OnLayer(engine::SceneObject& object, const char* layer, int order) {
  engine::Ref<engine::Canvas> canvas = object.AddComponent<engine::Canvas>();
  // Without the override a nested canvas sorts with its parent, and the layer and order set below
  // would have no effect.
  canvas->overrideSorting = true;
  canvas->sortingLayerName = layer;
  canvas->sortingOrder = order;
}

}  // namespace game
