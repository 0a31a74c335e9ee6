/*
 * Keeps the debug switches as a JSON list under one key of the key-value store. The constructor
 * fills the list, look-ups read only memory, and SetConfig changes memory first and then rewrites
 * the whole list.
 */
#include "game/core/DebugManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/json/JsonRecord.h"
#include "engine/storage/KeyValueStore.h"

namespace game {

DebugManager::DebugManager() {
  const std::string text = engine::KeyValueStore::Default().GetString(DEBUG_SAVE_MODEL_KEY);
  if (text.empty()) {
    return;
  }
  if (!engine::json::FromText(text, debugConfigList)) {
    engine::Log::Warning("[DebugManager] the stored debug switches cannot be read; all are off");
    // Drops whatever the failed read may have left, so every look-up falls through to false.
    debugConfigList.clear();
  }
}

void DebugManager::SetConfig(DebugName name, bool value) {
  auto found = std::find_if(debugConfigList.begin(), debugConfigList.end(),
                            [name](const DebugConfigModel& model) { return model.debugName == name; });
  if (found != debugConfigList.end()) {
    found->isDebug = value;
  } else {
    debugConfigList.push_back({std::nullopt, name, value});
  }
  engine::KeyValueStore& store = engine::KeyValueStore::Default();
  // Written on each call, even when the value is unchanged.
  store.SetString(DEBUG_SAVE_MODEL_KEY, engine::json::ToText(debugConfigList, true));
  store.Flush();
}

bool DebugManager::IsDebugModelEnable(DebugName name) const {
  for (const DebugConfigModel& model : debugConfigList) {
    if (model.debugName == name) {
      return model.isDebug;
    }
  }
  // A switch that was never stored counts as off.
  return false;
}

}  // namespace game
