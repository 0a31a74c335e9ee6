#pragma once

#include <chrono>
#include <cstddef>

namespace engine {

// Limits of one HttpClient; each client keeps its own.
struct HttpClientSettings {
  // Parallel transfers per host and port; further requests wait their turn in order.
  int maxConnectionsPerHost = 4;
  // Whole request, from the moment it gets its connection.
  std::chrono::milliseconds requestTimeout{60000};
  // Opening the connection.
  std::chrono::milliseconds connectTimeout{20000};
  // A longer reply body ends the request as an Error and none of it is kept.
  std::size_t maxReplyBytes = 4 * 1024 * 1024;
};

}  // namespace engine
