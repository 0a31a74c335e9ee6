#pragma once

#include <functional>
#include <string>

#include "game/core/DateTime.h"

namespace game::KoEventSystem {

// What the event system reads from the engine and the device. Tests hand in their own.
struct KoEventHost {
  std::function<double()> unscaledTime;  // seconds of unscaled engine time
  std::function<DateTime()> utcNow;      // the device clock
  std::function<bool()> isInternetReachable;
  // Persistent key-value store; a missing key reads as empty text or 0.
  std::function<std::string(const std::string&)> getString;
  std::function<void(const std::string&, const std::string&)> setString;
  std::function<int(const std::string&)> getInt;
  std::function<void(const std::string&, int)> setInt;
  std::function<void(const std::string&)> deleteKey;
  std::function<void()> flush;
};

}  // namespace game::KoEventSystem
