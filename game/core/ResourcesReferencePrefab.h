#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace game {

// A reference to a view template by its resource path. Its asset is the template object: one
// instance per path, built at first use and kept inactive across scene loads, for the pool and
// the views to copy.
class ResourcesReferencePrefab {
 public:
  // The template object; none (with a log line from the templates) for an unknown path.
  engine::Ref<engine::SceneObject> asset() const;
  const std::string& path() const { return _path; }
  bool IsAssetPathAssigned() const { return !_path.empty(); }

  template <class V>
  void Fields(V& v) {
    v("_guid", _guid);
    v("_path", _path);
  }

  std::string _guid;
  std::string _path;
};

}  // namespace game
