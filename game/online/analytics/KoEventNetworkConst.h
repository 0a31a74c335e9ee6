#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>

namespace game::KoEventSystem {

// Limits of the analytics transport, separate from those of the backend client.
struct KoEventNetworkConst {
  static constexpr std::uint8_t MaxConnectionPerServer = 5;
  static constexpr std::chrono::milliseconds RequestTimeout{30'000};
  static constexpr std::chrono::milliseconds ConnectionTimeout{10'000};
  // The channels answer with a status and a message only.
  static constexpr std::size_t MaxReplyBytes = 16 * 1024;
  static constexpr const char* POST = "POST";
};

}  // namespace game::KoEventSystem
