#pragma once

#include <string_view>

#include "game/ui/DialogID.h"

namespace engine {
class SceneObject;
}

namespace game {

// One row of the dialog table: the dialog's id, the path of its view template and the builder
// of that template (none while the dialog's view is not built yet).
struct DialogRow {
  DialogID id = DialogID_Invaild;
  std::string_view path;
  void (*build)(engine::SceneObject& root) = nullptr;
};

}  // namespace game
