#pragma once

#include <optional>
#include <string>

namespace game {

// Where the backend lives and who we are to it. Domains carry scheme, host and optional port,
// with no "/" at the end (routes begin with one).
struct LumoAPIBaseInfo {
  std::string lumo_domain_development;
  std::string lumo_domain_production;
  std::optional<std::string> lumo_client_name;
};

}  // namespace game
