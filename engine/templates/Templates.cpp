/*
 * Builds object trees from builder functions registered under text paths, and clones such trees.
 * Instantiate marks the root with its path; Clone reads that marker, builds a fresh instance from
 * the same path and then copies the original's state onto it. Cloning therefore needs the template
 * to be registered still, and works only on an object that carries the marker.
 */
#include "engine/templates/Templates.h"

#include <algorithm>
#include <map>
#include <typeinfo>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/ObjectBuildScope.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/TemplateInstance.h"

namespace engine {

namespace {
std::map<std::string, Templates::Builder, std::less<>>& Registry() {
  static std::map<std::string, Templates::Builder, std::less<>> registry;
  return registry;
}

// The template built both alike: children pair up by position, components by type in order.
// What was added to the original after it was made has no counterpart and is not copied.
void CopyHierarchyState(const SceneObject& from, SceneObject& to, CloneMap& copies,
                        std::vector<Ref<Component>>& copied) {
  // Each matched pair is recorded in copies, so that Clone can redirect references afterwards.
  copies.Add(from, to);
  to.SetName(from.name());
  // Each counterpart is used once: with two components of one type on both sides, the first pairs
  // with the first and the second with the second.
  std::vector<bool> taken(to.componentCount(), false);
  for (std::size_t i = 0; i < from.componentCount(); ++i) {
    const Component* original = from.GetComponentAt(i).Get();
    for (std::size_t j = 0; original != nullptr && j < to.componentCount(); ++j) {
      Component* counterpart = to.GetComponentAt(j).Get();
      if (!taken[j] && counterpart != nullptr && typeid(*counterpart) == typeid(*original)) {
        taken[j] = true;
        counterpart->CopyStateFrom(*original);
        copies.Add(*original, *counterpart);
        copied.emplace_back(counterpart);
        break;
      }
    }
  }
  const std::size_t children = std::min(from.childCount(), to.childCount());
  for (std::size_t i = 0; i < children; ++i) {
    const Ref<SceneObject> child = from.GetChild(i);
    const Ref<SceneObject> childCopy = to.GetChild(i);
    if (child && childCopy) {
      CopyHierarchyState(*child, *childCopy, copies, copied);
    }
  }
  to.SetActive(from.activeSelf());
}

// The text after the last slash names the new root: "a/b/Row" gives "Row", and a path without a
// slash is used whole.
std::string LastPart(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}
}  // namespace

// An empty builder is ignored, and registering a path again replaces its builder.
void Templates::Register(const std::string& path, Builder builder) {
  if (!builder) {
    return;
  }
  Registry()[path] = std::move(builder);
}

bool Templates::IsRegistered(std::string_view path) { return Registry().find(path) != Registry().end(); }

Ref<SceneObject> Templates::Instantiate(std::string_view path, const Ref<SceneObject>& parent) {
  const auto it = Registry().find(path);
  if (it == Registry().end()) {
    Log::Error(Format("[Templates] no template at {0}", path));
    return {};
  }
  Builder builder = it->second;  // a copy: the builder may register templates
  Ref<SceneObject> root;
  {
    ObjectBuildScope scope;
    root = SceneObject::Create(LastPart(path), parent);
    root->AddComponent<TemplateInstance>(std::string(path));
    builder(*root);
  }
  return root;
}

std::string Templates::PathOf(const SceneObject& object) {
  const Ref<TemplateInstance> marker = object.GetComponent<TemplateInstance>();
  return marker ? marker->path() : std::string();
}

Ref<SceneObject> Templates::Clone(const SceneObject& original, const Ref<SceneObject>& parent) {
  const std::string path = PathOf(original);
  if (path.empty()) {
    Log::Error(Format("[Templates] \"{0}\" is not a template instance and cannot be cloned", original.name()));
    return {};
  }
  // The copy's hooks run once it holds the original's state, so a hidden child stays unwoken.
  ObjectBuildScope scope;
  Ref<SceneObject> copy = Instantiate(path, parent);
  if (copy) {
    CloneMap copies;
    std::vector<Ref<Component>> copied;
    CopyHierarchyState(original, *copy, copies, copied);
    // A second pass, because a component may refer to an object that is copied later in the walk;
    // the map is complete only now.
    for (const Ref<Component>& component : copied) {
      if (component) {
        component->MapReferences(copies);
      }
    }
  }
  return copy;
}

void Templates::ResetForTests() { Registry().clear(); }

}  // namespace engine
