/*
 * Stores local position, Euler angles and scale, and derives world values on demand by going up
 * the object tree, with nothing cached. World setters convert into the parent's space and store
 * the local result. The hierarchy itself belongs to the scene objects, so parent, child and
 * sibling calls pass through to them.
 */
#include "engine/ui/Transform.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/CopyMembers.h"

namespace engine {

Ref<Transform> Transform::Of(SceneObject& object) {
  if (Transform* existing = Find(object)) {
    return Ref<Transform>(existing);
  }
  return object.AddComponent<Transform>();
}

Transform* Transform::Find(const SceneObject& object) { return object.GetComponent<Transform>().Get(); }

// Position is read through the virtual getter, so a subclass that computes its place is respected.
Matrix4x4 Transform::localMatrix() const { return Matrix4x4::TRS(localPosition(), localRotation(), localScale_); }

Transform* Transform::parentTransform() const {
  const Ref<SceneObject> parent = sceneObject().parent();
  return parent ? Find(*parent) : nullptr;
}

Matrix4x4 Transform::localToWorldMatrix() const {
  Matrix4x4 m = localMatrix();
  for (SceneObject* up = sceneObject().parent().Get(); up != nullptr; up = up->parent().Get()) {
    if (const Transform* t = Find(*up)) {
      // Each ancestor multiplies from the left, so the innermost transform applies to a point
      // first. Objects without a transform are skipped.
      m = t->localMatrix() * m;
    }
  }
  return m;
}

void Transform::SetPosition(const Vector3& world) {
  const Transform* parent = parentTransform();
  SetLocalPosition(parent ? parent->InverseTransformPoint(world) : world);
}

Quaternion Transform::rotation() const {
  const Transform* parent = parentTransform();
  return parent ? parent->rotation() * localRotation() : localRotation();
}

void Transform::SetRotation(const Quaternion& world) {
  const Transform* parent = parentTransform();
  // World rotation is parent * local, so the parent's inverse on the left yields the local part.
  SetLocalRotation(parent ? parent->rotation().Inverse() * world : world);
}

Vector3 Transform::lossyScale() const {
  const Transform* parent = parentTransform();
  return parent ? Vector3::Scale(parent->lossyScale(), localScale_) : localScale_;
}

bool Transform::SetParent(const Ref<SceneObject>& parent, bool worldPositionStays) {
  // World values depend on the current parent, so they must be read before the object moves.
  const Vector3 worldPosition = position();
  const Quaternion worldRotation = rotation();
  const Vector3 worldScale = lossyScale();
  if (!sceneObject().SetParent(parent)) {
    return false;
  }
  if (worldPositionStays) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    const Transform* p = parentTransform();
    const Vector3 ps = p ? p->lossyScale() : Vector3::one();
    // A world scale of 2 under a parent scale of 4 becomes 0.5 locally. No local scale can restore
    // the size under a parent scale of 0, so the world value is stored instead.
    auto divide = [](float a, float b) { return b != 0.0f ? a / b : a; };
    localScale_ = {divide(worldScale.x, ps.x), divide(worldScale.y, ps.y), divide(worldScale.z, ps.z)};
  }
  return true;
}

std::size_t Transform::childCount() const { return sceneObject().childCount(); }

Ref<Transform> Transform::GetChild(std::size_t index) const {
  const Ref<SceneObject> child = sceneObject().GetChild(index);
  // Of may add a transform, so this const call can still change the child object.
  return child ? Of(*child) : Ref<Transform>();
}

// Each step takes the first child with a matching name and never turns back, so among siblings of
// the same name only the first one's descendants are searched. "Content/Icon" looks for Content
// among the direct children, then for Icon among its children.
Ref<Transform> Transform::Find(std::string_view path) const {
  const SceneObject* at = &sceneObject();
  while (!path.empty() && at != nullptr) {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const SceneObject* next = nullptr;
    for (std::size_t i = 0; i < at->childCount() && next == nullptr; ++i) {
      const Ref<SceneObject> child = at->GetChild(i);
      if (child && child->name() == name) {
        next = child.Get();
      }
    }
    // A missing name makes this null, which ends the loop.
    at = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  // An empty path leaves the search at its starting object and gives null. The const_cast is
  // needed because Of may add a transform to the object found.
  return at != nullptr && at != &sceneObject() ? Of(const_cast<SceneObject&>(*at)) : Ref<Transform>();
}

std::size_t Transform::GetSiblingIndex() const { return sceneObject().siblingIndex(); }
void Transform::SetSiblingIndex(std::size_t index) { sceneObject().SetSiblingIndex(index); }
void Transform::SetAsLastSibling() { sceneObject().SetSiblingIndex(static_cast<std::size_t>(-1)); }

void Transform::CopyStateFrom(const Component& original) {
  CopyMembers(*this, original, &Transform::localPosition_, &Transform::localEuler_, &Transform::localScale_);
}

}  // namespace engine
