#pragma once

#include <cstdint>

namespace game {

// The stored debug switches, written by number.
enum class DebugName : std::int32_t { IsDebug = 0, DevServer = 1, LogEvent = 2, Count = 3 };

}  // namespace game
