/*
 * Loads the guide graphs from the common folder and the folders of seasons 1 to 6, and checks a
 * list of graphs for faults. The two functions are separate, so the check can also be given graphs
 * built by hand. Faults come back as text, which leaves it to the caller to assert on them.
 */
#pragma once

// The guides the game ships, and what the runner and the dialog expect of a guide.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/guide/GuideGraphLoader.h"
#include "game/guide/GuideNodeGraph.h"
#include "game/guide/GuideService.h"

namespace game::testing {

// If folders is given, it gets one entry per graph, so index i in both lists belongs together
// provided the caller passes an empty vector; entries are appended, never cleared.
inline std::vector<std::unique_ptr<GuideNodeGraph>> ShippedGraphs(std::vector<std::string>* folders = nullptr) {
  std::vector<std::unique_ptr<GuideNodeGraph>> all;
  std::vector<std::string> names{GuideService::CommonGuideConfigPathFormat};
  for (int season = 1; season <= 6; ++season) {
    names.push_back("GameData/GuideConfig/Season" + std::to_string(season) + "/");
  }
  for (const std::string& folder : names) {
    for (auto& graph : GuideGraphLoader::LoadFolder(folder)) {
      all.push_back(std::move(graph));
      if (folders) {
        folders->push_back(folder);
      }
    }
  }
  return all;
}

// What the runner and the dialog expect of a graph; the faults found, one line each.
inline std::vector<std::string> ContentFaults(const std::vector<std::unique_ptr<GuideNodeGraph>>& graphs) {
  std::vector<std::string> faults;
  std::set<int> ids;
  for (const auto& graph : graphs) {
    const std::string name = "guide " + std::to_string(graph->GuideId());
    // The set spans all graphs passed in, so an id used in two different season folders is a fault
    // too.
    if (!ids.insert(graph->GuideId()).second) {
      faults.push_back(name + ": the id is taken");
    }
    // The null test comes first and guards the call after it. A graph without a first step gets
    // this one fault, and the chain loop below then does not run.
    if (graph->_originGuideNode == nullptr || graph->_originGuideNode->GuideTriggers().empty()) {
      faults.push_back(name + ": its first step has no trigger");
    }
    std::set<const GuideNodeBase*> seen;
    for (const GuideNodeBase* step = graph->_originGuideNode; step != nullptr; step = step->NextGuideNode()) {
      // A chain such as A, B, A reports once and stops at the second A; without the break the walk
      // would never end.
      if (!seen.insert(step).second) {
        faults.push_back(name + ": its chain comes back on itself");
        break;
      }
      if (!IsPlayedGuideNodeType(step->GuideNodeType())) {
        faults.push_back(name + ": a step of kind " + std::to_string(static_cast<int>(step->GuideNodeType())) +
                         " that the dialog cannot play");
      }
    }
  }
  return faults;
}

}  // namespace game::testing
