#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/guide/GuideNodeGraph.h"

namespace game {

// Guide graphs from their JSON files:
//   {"_guideId": 101, "_originGuideNode": "build",
//    "steps": [{"id": "build", "kind": "GuideClickUiNode", "_nextGuideNode": "collect",
//               "_guideTriggers": [{"kind": "GuideTriggerScreenBuildCompleted", "_seasonIndex": 1}],
//               "_guideConditions": [{"kind": "GuideConditionBusinessCanBuild", "_businessId": 1}],
//               "_guideUiGameObjectPath": "...", ...}, ...]}
// Steps, triggers and conditions are named by their class in "kind" and carry their fields
// under the fields' own names; enumerations are numbers. Steps link to the next by id. A file
// with an unknown kind or field, a value of the wrong type, a duplicate or unknown step id is
// refused whole.
class GuideGraphLoader {
 public:
  // None, with the reason in error, when the text is not a valid graph.
  static std::unique_ptr<GuideNodeGraph> FromText(std::string_view text, std::string& error);

  // Every graph file (".json") in a resource folder, in file-name order; a file that does not
  // load is left out with a log line. An empty or missing folder gives none.
  static std::vector<std::unique_ptr<GuideNodeGraph>> LoadFolder(std::string_view resourceFolder);
};

}  // namespace game
