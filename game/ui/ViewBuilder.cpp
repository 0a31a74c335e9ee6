#include "game/ui/ViewBuilder.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/UIButtonPro.h"

namespace game {

engine::Ref<engine::Canvas> ViewBuilder::DialogRoot(engine::SceneObject& root) {
  engine::RectTransform::Of(root)->Stretch();
  engine::Ref<engine::Canvas> canvas = root.AddComponent<engine::Canvas>();
  canvas->overrideSorting = true;
  canvas->sortingLayerName = ScreenManager::DialogLayerName;
  return canvas;
}

engine::Ref<engine::SceneObject> ViewBuilder::Child(engine::SceneObject& parent, const std::string& name, engine::Vector2 position,
                                                    engine::Vector2 size) {
  engine::Ref<engine::SceneObject> child = engine::SceneObject::Create(name, engine::Ref<engine::SceneObject>(&parent));
  engine::Ref<engine::RectTransform> rect = engine::RectTransform::Of(*child);
  rect->anchoredPosition = position;
  rect->sizeDelta = size;
  return child;
}

engine::Ref<engine::Text> ViewBuilder::Label(engine::SceneObject& parent, const std::string& name, engine::Vector2 position,
                                             engine::Vector2 size, float fontSize, const engine::Color& color) {
  engine::Ref<engine::Text> text = Child(parent, name, position, size)->AddComponent<engine::Text>();
  text->fontSize = fontSize;
  text->color = color;
  text->alignment = engine::TextAnchor::MiddleCenter;
  return text;
}

engine::Ref<engine::Image> ViewBuilder::Picture(engine::SceneObject& parent, const std::string& name,
                                               engine::Vector2 position, engine::Vector2 size, const engine::Color& color) {
  engine::Ref<engine::Image> image = Child(parent, name, position, size)->AddComponent<engine::Image>();
  image->color = color;
  return image;
}

engine::Ref<UIButtonPro> ViewBuilder::Button(engine::SceneObject& parent, const std::string& name, engine::Vector2 position,
                                             engine::Vector2 size, const engine::Color& color) {
  engine::Ref<engine::Image> image = Picture(parent, name, position, size, color);
  engine::Ref<UIButtonPro> button = image->sceneObject().AddComponent<UIButtonPro>();
  button->_graphicImage = image;
  return button;
}

}  // namespace game
