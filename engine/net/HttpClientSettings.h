#pragma once

#include <chrono>

namespace engine {

// Limits of one HttpClient; each client keeps its own.
struct HttpClientSettings {
  // Parallel transfers per host and port; further requests wait their turn in order.
  int maxConnectionsPerHost = 4;
  // Whole request, from the moment it gets its connection.
  std::chrono::milliseconds requestTimeout{60000};
  // Opening the connection.
  std::chrono::milliseconds connectTimeout{20000};
};

}  // namespace engine
