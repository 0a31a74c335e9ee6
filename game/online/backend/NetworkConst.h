#pragma once

#include "engine/net/HttpClientSettings.h"

namespace game {

// Limits of the backend client's HTTP connection (the analytics transport has its own).
struct NetworkConst {
  static constexpr int MaxConnectionPerServer = 3;
  static constexpr std::chrono::milliseconds RequestTimeout{10000};
  static constexpr std::chrono::milliseconds ConnectionTimeout{10000};

  static engine::HttpClientSettings Settings() { return {MaxConnectionPerServer, RequestTimeout, ConnectionTimeout}; }
};

}  // namespace game
