/*
 * Sends bodies by HTTP POST and turns each outcome into a call of one of two handlers: the reply
 * text for a 2xx status, a NetworkError for everything else. Post files the request in
 * _HttpRequests under a counter-based id and hands it to the client; when the client reports the
 * end, Complete takes it out again and picks the handler. The completion captures this, so it must
 * not run once the manager is gone.
 */
#include "game/online/analytics/KoEventNetworkManager.h"

#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"
#include "game/online/analytics/KoEventNetworkConst.h"

namespace game::KoEventSystem {
namespace {

engine::HttpClientSettings Limits() {
  engine::HttpClientSettings settings;
  settings.maxConnectionsPerHost = KoEventNetworkConst::MaxConnectionPerServer;
  settings.requestTimeout = KoEventNetworkConst::RequestTimeout;
  settings.connectTimeout = KoEventNetworkConst::ConnectionTimeout;
  settings.maxReplyBytes = KoEventNetworkConst::MaxReplyBytes;
  return settings;
}

// The address without its query, for the log.
std::string WithoutQuery(const std::string& uri) { return uri.substr(0, uri.find('?')); }

NetworkError FailureOf(const engine::HttpRequest& request) {
  NetworkError error;
  const auto& response = request.Response();
  // Zero means that no response arrived at all; otherwise the HTTP status is kept, whatever the
  // request state.
  error.code = response ? response->statusCode : 0;
  switch (request.State()) {
    case engine::HttpRequestState::Error:
      error.state = NetworkError::ErrorState::Error;
      error.message = "Request Finished with Error! " +
                      (request.ErrorMessage().empty() ? std::string("No Exception") : request.ErrorMessage());
      break;
    case engine::HttpRequestState::Aborted:
      error.state = NetworkError::ErrorState::Aborted;
      error.message = "Request Aborted!";
      break;
    case engine::HttpRequestState::ConnectionTimedOut:
      error.state = NetworkError::ErrorState::ConnectionTimedOut;
      error.message = "Connection Timed Out!";
      break;
    case engine::HttpRequestState::TimedOut:
      error.state = NetworkError::ErrorState::TimedOut;
      error.message = "Processing the request Timed Out!";
      break;
    // Takes in a request that did finish but with a status outside 200 to 299. A status message
    // "Not Found" with the text "no route" gives "Not Found:no route"; without a response the
    // message is just ":".
    default:
      error.state = NetworkError::ErrorState::Error;
      error.message = response ? engine::Format("{0}:{1}", response->statusMessage, response->text) : ":";
      break;
  }
  return error;
}

}  // namespace

KoEventNetworkManager::KoEventNetworkManager() : mClient(Limits()) {
  _HttpHeaders["Content-Type"] = "application/json";
}

std::string KoEventNetworkManager::Post(const std::string& uri, const std::string& body, OnSuccess onSuccess,
                                        OnFail onFail) {
  // A counter, not the clock: two posts in the same millisecond must not share an id.
  const std::string id = "postid_" + std::to_string(++mLastRequestNumber);
  auto request = std::make_shared<engine::HttpRequest>(
      KoEventNetworkConst::POST, uri,
      [this, id, onSuccess = std::move(onSuccess), onFail = std::move(onFail)](const engine::HttpRequest& done) {
        Complete(id, done, onSuccess, onFail);
      });
  request->SetBody(body);
  for (const auto& [name, value] : _HttpHeaders) {
    request->SetHeader(name, value);
  }
  // Filed before Send, so Complete finds the entry however early the completion comes. The map
  // holds its own shared reference, because the local one is moved into the client.
  _HttpRequests[id] = request;
  engine::Log::Debug("【KoEvent】:[POST]:" + WithoutQuery(uri) + " " + id);
  mClient.Send(std::move(request));
  return id;
}

void KoEventNetworkManager::Complete(const std::string& id, const engine::HttpRequest& request,
                                     const OnSuccess& onSuccess, const OnFail& onFail) {
  // Keeps the request alive while its handlers run.
  const auto running = _HttpRequests.extract(id);
  const auto& response = request.Response();
  // Finished only says that the exchange ended: a 404 or 500 reply is finished too, so the status
  // range decides what counts as success.
  if (request.State() == engine::HttpRequestState::Finished && response && response->statusCode >= 200 &&
      response->statusCode <= 299) {
    if (onSuccess) {
      onSuccess(response->text);
    }
    return;
  }
  const NetworkError error = FailureOf(request);
  engine::Log::Warning("【KoEvent】:" + WithoutQuery(request.Url()) + " " + error.ToString());
  // Either handler may be empty; the failure is logged even when nobody listens for it.
  if (onFail) {
    onFail(error);
  }
}

}  // namespace game::KoEventSystem
