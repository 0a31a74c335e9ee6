#pragma once

#include <chrono>
#include <cstddef>
#include <memory>

#include "engine/net/HttpClientSettings.h"
#include "engine/net/HttpRequest.h"

namespace engine {

// HTTP over libcurl's multi interface. Transfers move on a worker thread of the client, between
// frames as well as during them; Update only runs the completion handlers of the ones that ended,
// so completions run on the thread that calls Update. The frame loop updates every live client
// once per frame, at its input stage. Every member is for the main thread.
class HttpClient {
 public:
  explicit HttpClient(HttpClientSettings settings = {});
  ~HttpClient();  // drops every request without running its completion
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Applies to requests sent from now on.
  void SetSettings(const HttpClientSettings& settings);
  const HttpClientSettings& Settings() const;

  // Queues the request; it starts at once on the worker when its host has a free connection.
  // A request that is already in flight is ignored.
  void Send(std::shared_ptr<HttpRequest> request);
  // Stops a request in flight; its completion runs with Aborted at the next Update.
  void Abort(const std::shared_ptr<HttpRequest>& request);
  void AbortAll();

  // Completes the requests that ended since the last call, in the order they ended.
  void Update();

  // Blocks until a request has ended and waits for Update, or the limit passes; true when one
  // has. For tools and tests without a frame loop.
  bool WaitForCompletion(std::chrono::milliseconds limit);

  // Requests sent and not yet completed (queued, transferring, or ended and not yet reported).
  std::size_t InFlightCount() const;

  // Updates every live client (the frame hook; tools without a frame loop call it themselves).
  static void UpdateAll();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
