/*
 * Sends backend requests through one HTTP client and turns each completion into a success or
 * failure callback. Post and Get meet in Send, which assigns a tag, builds the request with the
 * shared headers and records it in _HttpRequests. The client later calls the request's lambda,
 * which leads to Complete, where the callback runs and the record is removed. Aborting drops the
 * record early.
 */
#include "game/online/backend/NetworkManager.h"

#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"
#include "game/online/backend/NetworkConst.h"
#include "game/online/backend/NetworkExtensions.h"

namespace game {

NetworkManager::NetworkManager() : http_(NetworkConst::Settings()) {}

void NetworkManager::ConfigHTTPHeader(const std::optional<Headers>& headers) {
  // A present but empty list does replace the headers, leaving later requests without shared ones;
  // requests already built keep theirs.
  if (headers) {
    _HttpHeaders = headers;
  }
}

std::string NetworkManager::Post(const std::string& url, const std::string& body, OnSuccess onSuccess, OnFail onFail) {
  return Send("POST", url, &body, std::move(onSuccess), std::move(onFail));
}

std::string NetworkManager::Get(const std::string& url, OnSuccess onSuccess, OnFail onFail) {
  return Send("GET", url, nullptr, std::move(onSuccess), std::move(onFail));
}

std::string NetworkManager::Send(const std::string& method, const std::string& url, const std::string* body,
                                 OnSuccess onSuccess, OnFail onFail) {
  ++lastRequestId;
  const std::string tag = std::to_string(lastRequestId);
  auto request = std::make_shared<engine::HttpRequest>(
      method, url,
      [this, tag, onSuccess = std::move(onSuccess), onFail = std::move(onFail)](const engine::HttpRequest& finished) {
        Complete(tag, finished, onSuccess, onFail);
      });
  // Tests the pointer, not the text: Get passes null, while a Post with an empty string still sets
  // a body.
  if (body) {
    request->SetBody(*body);
  }
  if (_HttpHeaders) {
    for (const auto& [name, value] : *_HttpHeaders) {
      request->SetHeader(name, value);
    }
  }
  // Recorded before sending, so that even a completion inside Send would find its entry to erase.
  _HttpRequests[tag] = request;
  http_.Send(request);
  engine::Log::Info("Did Send Request with tag: " + tag + " url: " + NetworkExtensions::WithoutQuery(url));
  if (body && engine::Log::Enabled(engine::LogLevel::Info)) {
    engine::Log::Info("Request Body: " + NetworkExtensions::ForLog(*body));
  }
  return tag;
}

void NetworkManager::AbortRequest(const std::string& tag) {
  const auto it = _HttpRequests.find(tag);
  if (it == _HttpRequests.end()) {
    return;
  }
  http_.Abort(it->second);
  _HttpRequests.erase(it);
}

void NetworkManager::AbortAll() {
  http_.AbortAll();
  _HttpRequests.clear();
}

void NetworkManager::Complete(const std::string& tag, const engine::HttpRequest& request, const OnSuccess& onSuccess,
                              const OnFail& onFail) {
  engine::Log::Info("Request Returned: " + NetworkExtensions::WithoutQuery(request.Url()));
  const auto& response = request.Response();
  if (request.State() == engine::HttpRequestState::Finished && response && response->IsSuccess()) {
    if (engine::Log::Enabled(engine::LogLevel::Info)) {
      engine::Log::Info("Request Succeed: " + NetworkExtensions::ForLog(response->text));
    }
    if (onSuccess) {
      onSuccess(response->text);
    } else {
      engine::Log::Info("With null successCallback.");
    }
  } else {
    NetworkError error;
    // Without a reply the code stays 0. The message set here survives only in the default case
    // below; the named states replace it but keep the code.
    if (response) {
      error.code = response->statusCode;
      error.message = engine::Format("{0}:{1}", response->statusMessage, response->text);
    }
    switch (request.State()) {
      case engine::HttpRequestState::Error:
        error.state = ErrorState::Error;
        error.message = "Request Finished with Error! " +
                        (request.ErrorMessage().empty() ? std::string("No Exception") : request.ErrorMessage());
        break;
      case engine::HttpRequestState::Aborted:
        error.state = ErrorState::Aborted;
        error.message = "Request Aborted!";
        break;
      case engine::HttpRequestState::ConnectionTimedOut:
        error.state = ErrorState::ConnectionTimedOut;
        error.message = "Connection Timed Out!";
        break;
      case engine::HttpRequestState::TimedOut:
        error.state = ErrorState::TimedOut;
        error.message = "Processing the request Timed Out!";
        break;
      // A finished reply that IsSuccess rejects lands here: status 404, "Not Found" and text "x"
      // give code 404 and message "Not Found:x".
      default:
        error.state = ErrorState::Error;
        break;
    }
    if (engine::Log::Enabled(engine::LogLevel::Info)) {
      // Masks a copy, so onFail still receives the full message. With the status text in front,
      // Not Found:{"token":"x"} is not valid JSON, and the log shows "[23 bytes]" for it.
      NetworkError logged = error;
      logged.message = NetworkExtensions::ForLog(error.message);
      engine::Log::Info("!!!Caution!!! Network Fail. " + logged.ToString());
    }
    if (onFail) {
      onFail(error);
    } else {
      engine::Log::Info("With null failCallback.");
    }
  }
  // Runs after the callback, so the request still counts as in flight there unless it was aborted;
  // erasing the absent tag of an aborted request does nothing.
  _HttpRequests.erase(tag);
}

}  // namespace game
