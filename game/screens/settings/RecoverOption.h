#pragma once

#include <cstdint>

namespace game {

// Which progress a save conflict keeps: this device's or the server's.
enum class RecoverOption : std::int32_t {
  UseLocal = 0,
  UseRemote = 1,
};

}  // namespace game
