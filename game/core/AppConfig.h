#pragma once

#include <string>
#include <string_view>

#include "game/core/AppConfigModel.h"

namespace game {

// The app configuration asset, read once at the first use of any member and kept for the
// process. A missing or broken asset leaves every setting empty, with a log line. Main thread.
class AppConfig {
 public:
  static constexpr const char* kResourcePath = "GameData/Config/AppConfig/Android_AppConfig";

  static const std::string& AppName() { return Model().AppName; }
  static const std::string& ClientName() { return Model().ClientName; }
  static const std::string& DevDomain() { return Model().DevDomain; }
  static const std::string& ProductionDomain() { return Model().ProductionDomain; }
  // Every setting, for those without an accessor of their own.
  static const AppConfigModel& Model();

  // Replaces one text setting by its field name for this run (the command line's
  // --set Field=Value); false, with a log line, for a name that is not a text setting.
  static bool Override(std::string_view field, std::string_view value);
};

}  // namespace game
