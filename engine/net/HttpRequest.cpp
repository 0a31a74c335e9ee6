/*
 * Names the request states and holds the parts of a request that are not inline: its construction
 * and its ordered header list, which HttpClient::Send turns into header lines.
 */
#include "engine/net/HttpRequest.h"

namespace engine {

const char* HttpRequestStateName(HttpRequestState state) {
  switch (state) {
    case HttpRequestState::Initial: return "Initial";
    case HttpRequestState::Queued: return "Queued";
    case HttpRequestState::Processing: return "Processing";
    case HttpRequestState::Finished: return "Finished";
    case HttpRequestState::Error: return "Error";
    case HttpRequestState::Aborted: return "Aborted";
    case HttpRequestState::ConnectionTimedOut: return "ConnectionTimedOut";
    case HttpRequestState::TimedOut: return "TimedOut";
  }
  // The switch has no default, so a compiler can warn about a state without a name; only a value
  // outside the enumeration gets here.
  return "Unknown";
}

HttpRequest::HttpRequest(std::string method, std::string url, Completion onCompleted)
    : method_(std::move(method)), url_(std::move(url)), onCompleted_(std::move(onCompleted)) {}

void HttpRequest::SetHeader(const std::string& name, const std::string& value) {
  for (auto& [key, existing] : headers_) {
    if (key == name) {
      existing = value;
      return;
    }
  }
  headers_.emplace_back(name, value);
}

}  // namespace engine
