/*
 * Builds small pieces of a view in code. Label and Button both start from Child, which creates the
 * object under its parent and sets its rectangle, and then add their components to it. They return
 * the component, from which the caller can reach the object.
 */
#include "game/screens/ads/AdViewParts.h"

#include <utility>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

engine::Ref<engine::SceneObject> AdViewParts::Child(engine::SceneObject& parent, const char* name, engine::Vector2 position,
                                                    engine::Vector2 size) {
  engine::Ref<engine::SceneObject> child = engine::SceneObject::Create(name, engine::Ref<engine::SceneObject>(&parent));
  engine::Ref<engine::RectTransform> rect = engine::RectTransform::Of(*child);
  rect->anchoredPosition = position;
  rect->sizeDelta = size;
  return child;
}

engine::Ref<engine::Text> AdViewParts::Label(engine::SceneObject& parent, const char* name, engine::Vector2 position,
                                             engine::Vector2 size, float fontSize, const engine::Color& color,
                                             std::string text) {
  // The new object is not returned separately; its parent was set when Child created it.
  engine::Ref<engine::Text> label = Child(parent, name, position, size)->AddComponent<engine::Text>();
  label->fontSize = fontSize;
  label->color = color;
  label->alignment = engine::TextAnchor::MiddleCenter;
  label->text = std::move(text);
  return label;
}

// The button comes without a caption; a caller that wants one adds a label beneath the button's
// object.
engine::Ref<UIButtonPro> AdViewParts::Button(engine::SceneObject& parent, const char* name, engine::Vector2 position,
                                             engine::Vector2 size, const engine::Color& color) {
  engine::Ref<engine::SceneObject> object = Child(parent, name, position, size);
  engine::Ref<engine::Image> image = object->AddComponent<engine::Image>();
  image->color = color;
  engine::Ref<UIButtonPro> button = object->AddComponent<UIButtonPro>();
  // The image has to exist before this, since the button is given it as its graphic.
  button->_graphicImage = image;
  return button;
}

}  // namespace game
