#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Ref.h"

namespace engine {

class SceneObject;

// View templates: builder functions registered under their resource path
// ("Prefabs/Dialogs/ToastDialog"). Instantiate makes the root object (named after the last
// part of the path) and lets the builder fill it; the builder's objects get their hooks only
// once it has finished wiring them.
class Templates {
 public:
  using Builder = std::function<void(SceneObject& root)>;

  static void Register(const std::string& path, Builder builder);
  static bool IsRegistered(std::string_view path);
  // Null (with a log line) for an unknown path.
  static Ref<SceneObject> Instantiate(std::string_view path, const Ref<SceneObject>& parent = {});
  // A new instance of the template an object was made from, under a parent, carrying what
  // was set on the original since: every object's name and active flag, and each component's
  // own state (placement, colours, texts, pictures, groups). Null (with a log line) for an
  // object that is not a template instance.
  static Ref<SceneObject> Clone(const SceneObject& original, const Ref<SceneObject>& parent = {});
  // The template path an instance root was made from; empty for other objects.
  static std::string PathOf(const SceneObject& object);
  static void ResetForTests();
};

}  // namespace engine
