#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace game {

// Base of every request body: the three members every body starts with. The driver stamps
// them right before it writes the body.
struct LumoAPIInput {
  std::optional<std::string> client_name;
  std::string client_version;
  std::int64_t timestamp = 0;  // Unix milliseconds when the body was written

  void Stamp();

  template <class V>
  void Fields(V& v) {
    v("client_name", client_name);
    v("client_version", client_version);
    v("timestamp", timestamp);
  }
};

}  // namespace game
