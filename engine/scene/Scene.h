#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace engine {

class SceneObject;

// A loaded scene: the root objects one builder made, plus what was created in it later.
// The persistent scene holds the objects kept across scene loads and is never unloaded.
class Scene final : public Object {
 public:
  ~Scene() override;

  const std::string& name() const { return name_; }
  bool isPersistent() const { return persistent_; }
  std::size_t rootCount() const { return roots_.size(); }
  Ref<SceneObject> GetRoot(std::size_t index) const;

 private:
  friend class SceneFactory;
  friend class SceneObject;
  friend class SceneRuntime;

  Scene(std::string name, bool persistent);

  std::string name_;
  bool persistent_ = false;
  std::vector<std::unique_ptr<SceneObject>> roots_;
};

}  // namespace engine
