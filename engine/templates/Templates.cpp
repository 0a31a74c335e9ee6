#include "engine/templates/Templates.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"
#include "engine/scene/ObjectBuildScope.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/TemplateInstance.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
std::map<std::string, Templates::Builder, std::less<>>& Registry() {
  static std::map<std::string, Templates::Builder, std::less<>> registry;
  return registry;
}

std::string LastPart(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}
}  // namespace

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
  Ref<SceneObject> copy = Instantiate(path, parent);
  if (!copy) {
    return {};
  }
  copy->SetName(original.name());
  const Transform* from = Transform::Find(original);
  Transform* to = Transform::Find(*copy);
  if (from && to) {
    const auto* fromRect = dynamic_cast<const RectTransform*>(from);
    auto* toRect = dynamic_cast<RectTransform*>(to);
    if (fromRect && toRect) {
      toRect->anchorMin = fromRect->anchorMin;
      toRect->anchorMax = fromRect->anchorMax;
      toRect->pivot = fromRect->pivot;
      toRect->sizeDelta = fromRect->sizeDelta;
      toRect->anchoredPosition = fromRect->anchoredPosition;
    }
    to->SetLocalPosition(from->localPosition());
    to->SetLocalEulerAngles(from->localEulerAngles());
    to->SetLocalScale(from->localScale());
  }
  copy->SetActive(original.activeSelf());
  return copy;
}

void Templates::ResetForTests() { Registry().clear(); }

}  // namespace engine
