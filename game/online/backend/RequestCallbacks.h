#pragma once

#include <functional>

#include "game/online/backend/NetworkError.h"

namespace game {

// Callbacks of one backend call; either may be empty.
template <class Output>
using RequestSuccess = std::function<void(const Output&)>;
using RequestFail = std::function<void(const NetworkError&)>;

}  // namespace game
