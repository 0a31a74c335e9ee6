#pragma once

#include <vector>

#include "game/core/Singleton.h"
#include "game/core/DebugConfigModel.h"
#include "game/core/DebugName.h"

namespace game {

// The developer switches kept on the device: debug mode, the development server and event
// logging. The last two read as off while debug mode is off. Main thread.
class DebugManager : public Singleton<DebugManager> {
 public:
  static constexpr const char* DEBUG_SAVE_MODEL_KEY = "key_debug_save_model";

  // Reads the stored list; absent, empty or unreadable text gives an empty one.
  DebugManager();

  // Sets the first record of that name (or appends one), then writes and flushes the list.
  void SetConfig(DebugName name, bool value);
  bool IsDebugModelEnable(DebugName name) const;

  bool IsDebug() const { return IsDebugModelEnable(DebugName::IsDebug); }
  void SetIsDebug(bool value) { SetConfig(DebugName::IsDebug, value); }
  bool IsDevServer() const { return IsDebug() && IsDebugModelEnable(DebugName::DevServer); }
  void SetIsDevServer(bool value) { SetConfig(DebugName::DevServer, value); }
  bool IsLogEvent() const { return IsDebug() && IsDebugModelEnable(DebugName::LogEvent); }
  void SetIsLogEvent(bool value) { SetConfig(DebugName::LogEvent, value); }

  std::vector<DebugConfigModel> debugConfigList;
};

}  // namespace game
