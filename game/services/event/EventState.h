#pragma once

#include <cstdint>

namespace game {

// Where a backend event stands for this player. The permanent event uses only None and Ongoing.
enum class EventState : std::int32_t { None = 0, Ongoing = 1, Waiting = 2, ReadyToClaim = 3 };

}  // namespace game
