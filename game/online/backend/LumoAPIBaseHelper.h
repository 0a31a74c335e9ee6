#pragma once

#include <optional>
#include <string>

#include "game/online/backend/LumoAPIBaseInfo.h"

namespace game {

// The backend client's base settings, filled once at start-up before any call.
class LumoAPIBaseHelper {
 public:
  static void ConfigAPIBaseInfo(const LumoAPIBaseInfo& info);

  static inline std::string lumo_domain_development;
  static inline std::string lumo_domain_production;
  static inline std::optional<std::string> lumo_client_name;

  // Sent as "Client-Version" and in every body.
  static inline std::string app_version;
};

}  // namespace game
