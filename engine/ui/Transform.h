#pragma once

#include <string_view>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class SceneObject;

// Place, rotation and scale of an object relative to its parent's transform (an object
// without one counts as the identity). Rotation is kept as Euler degrees (see Quaternion),
// so a tween can turn past 360 and a y of 180 mirrors. An object has at most one transform;
// a RectTransform is one.
class Transform : public Component {
 public:
  // The object's transform, a plain one added when it has none.
  static Ref<Transform> Of(SceneObject& object);
  // The object's transform, or null.
  static Transform* Find(const SceneObject& object);

  void CopyStateFrom(const Component& original) override;

  virtual Vector3 localPosition() const { return localPosition_; }
  virtual void SetLocalPosition(const Vector3& position) { localPosition_ = position; }
  const Vector3& localEulerAngles() const { return localEuler_; }
  void SetLocalEulerAngles(const Vector3& degrees) { localEuler_ = degrees; }
  Quaternion localRotation() const { return Quaternion::Euler(localEuler_); }
  void SetLocalRotation(const Quaternion& rotation) { localEuler_ = rotation.eulerAngles(); }
  const Vector3& localScale() const { return localScale_; }
  void SetLocalScale(const Vector3& scale) { localScale_ = scale; }

  Matrix4x4 localMatrix() const;
  Matrix4x4 localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().Inverse(); }

  Vector3 position() const { return localToWorldMatrix().GetPosition(); }
  void SetPosition(const Vector3& world);
  Quaternion rotation() const;
  void SetRotation(const Quaternion& world);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  // World scale as the product of the scales up the tree (rotations ignored).
  Vector3 lossyScale() const;

  Vector3 TransformPoint(const Vector3& local) const { return localToWorldMatrix().MultiplyPoint(local); }
  Vector3 InverseTransformPoint(const Vector3& world) const { return worldToLocalMatrix().MultiplyPoint(world); }
  Vector3 TransformVector(const Vector3& local) const { return localToWorldMatrix().MultiplyVector(local); }
  Vector3 InverseTransformVector(const Vector3& world) const { return worldToLocalMatrix().MultiplyVector(world); }

  // The parent object's transform, or null.
  Transform* parentTransform() const;
  // Re-parents the object; with worldPositionStays the world position, rotation and scale
  // are kept, otherwise the local values are. False when the move is refused.
  bool SetParent(const Ref<SceneObject>& parent, bool worldPositionStays = true);
  std::size_t childCount() const;
  // The child's transform (added when it has none), null past the end.
  Ref<Transform> GetChild(std::size_t index) const;
  // A descendant by a path of names ("Content/Icon"), or null.
  Ref<Transform> Find(std::string_view path) const;
  std::size_t GetSiblingIndex() const;
  void SetSiblingIndex(std::size_t index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

 protected:
  Vector3 localPosition_;
  Vector3 localEuler_;
  Vector3 localScale_{1.0f, 1.0f, 1.0f};
};

}  // namespace engine
