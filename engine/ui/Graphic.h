#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class Material;
class Renderer;
class RectTransform;

struct UiDrawContext {
  Renderer& renderer;
  Matrix4x4 localToDevice;
  float alpha = 1.0f;  // the canvas groups' product
  Rect visible;        // device pixels that can show: the target, cut by the masks
};

// Something a canvas draws in its rect transform's rectangle, and a pointer target when
// raycastTarget is set. enabled switches drawing and hits off without touching the object.
class Graphic : public Component {
 public:
  Color color = Color::white();
  bool raycastTarget = true;
  bool enabled = true;
  std::shared_ptr<Material> material;

  // Materials stay shared as they were set; a picture that wants its own copy makes it.
  void CopyStateFrom(const Component& original) override;

  // Null only when the object was given a plain transform, which a graphic cannot use. Kept
  // once found, so drawing does not search the components every frame.
  RectTransform* rectTransform() const;
  // Whether a point of the graphic's local space hits it (its rectangle by default).
  virtual bool HitsLocalPoint(Vector2 local) const;
  virtual void Draw(const UiDrawContext& context) = 0;
  // Alpha of the colour, for fades.
  float alpha() const { return color.a; }
  void SetAlpha(float a) { color.a = a; }

 protected:
  void OnCreate() override;

 private:
  mutable Ref<RectTransform> rectTransform_;
};

}  // namespace engine
