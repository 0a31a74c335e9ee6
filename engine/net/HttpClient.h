#pragma once

#include <cstddef>
#include <memory>

#include "engine/net/HttpClientSettings.h"
#include "engine/net/HttpRequest.h"

namespace engine {

// HTTP over libcurl's multi interface. Nothing blocks: Update advances every transfer a little
// and runs the completion handlers of the ones that ended, so completions run on the thread
// that calls Update. The frame loop updates every live client once per frame, at its input
// stage. Main thread only.
class HttpClient {
 public:
  explicit HttpClient(HttpClientSettings settings = {});
  ~HttpClient();  // drops every request without running its completion
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Applies to requests sent from now on.
  void SetSettings(const HttpClientSettings& settings);
  const HttpClientSettings& Settings() const;

  // Queues the request; it starts once its host has a free connection. A request that is
  // already in flight is ignored.
  void Send(std::shared_ptr<HttpRequest> request);
  // Stops a request in flight; its completion runs with Aborted at the next Update.
  void Abort(const std::shared_ptr<HttpRequest>& request);
  void AbortAll();

  // Advances the transfers and completes the ended ones. Requests sent by a completion
  // handler start within the same call.
  void Update();

  // Requests sent and not yet completed (queued, transferring, or ended and not yet reported).
  std::size_t InFlightCount() const;

  // Updates every live client (the frame hook; tools without a frame loop call it themselves).
  static void UpdateAll();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
