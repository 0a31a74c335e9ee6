#pragma once

#include "engine/net/HttpClientSettings.h"

namespace game {

// Limits of the backend client's HTTP connection (the analytics transport has its own).
struct NetworkConst {
  static constexpr int MaxConnectionPerServer = 3;
  static constexpr std::chrono::milliseconds RequestTimeout{10000};
  static constexpr std::chrono::milliseconds ConnectionTimeout{10000};
  // The largest reply: the sign-in with the remote configuration and a cloud save fit many times.
  static constexpr std::size_t MaxReplyBytes = 4 * 1024 * 1024;

  static engine::HttpClientSettings Settings() {
    return {MaxConnectionPerServer, RequestTimeout, ConnectionTimeout, MaxReplyBytes};
  }
};

}  // namespace game
