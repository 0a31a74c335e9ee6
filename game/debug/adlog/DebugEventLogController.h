#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace game {

// Opens and closes the ad debug log's overlay; at most one is open.
class DebugEventLogController {
 public:
  // Switches the log on and opens the overlay, unless one is open.
  static void ShowDebugView();
  static void DismissDebugView();
  static engine::Ref<engine::SceneObject> DebugView();
  static void ProvidePrettyPrintVideoConfigJson(const std::string& json);
  static void ProvidePrettyPrintInterstitialConfigJson(const std::string& json);
};

}  // namespace game
