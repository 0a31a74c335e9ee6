#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/HttpRequestState.h"
#include "engine/net/HttpResponse.h"

namespace engine {

// One HTTP request: filled by the caller, sent through an HttpClient, completed once on the
// main thread from the client's Update.
class HttpRequest {
 public:
  using Completion = std::function<void(const HttpRequest&)>;

  HttpRequest(std::string method, std::string url, Completion onCompleted = {});

  const std::string& Method() const { return method_; }
  const std::string& Url() const { return url_; }

  const std::string& Body() const { return body_; }
  void SetBody(std::string bytes) { body_ = std::move(bytes); }

  // Headers are sent in the order they were first set; setting a name again replaces its value.
  void SetHeader(const std::string& name, const std::string& value);
  const std::vector<std::pair<std::string, std::string>>& Headers() const { return headers_; }

  HttpRequestState State() const { return state_; }
  // Present once a reply arrived (Finished), absent otherwise.
  const std::optional<HttpResponse>& Response() const { return response_; }
  // What went wrong for the Error state; empty otherwise.
  const std::string& ErrorMessage() const { return errorMessage_; }

 private:
  friend class HttpClient;

  std::string method_;
  std::string url_;
  std::string body_;
  std::vector<std::pair<std::string, std::string>> headers_;
  Completion onCompleted_;
  HttpRequestState state_ = HttpRequestState::Initial;
  std::optional<HttpResponse> response_;
  std::string errorMessage_;
};

}  // namespace engine
