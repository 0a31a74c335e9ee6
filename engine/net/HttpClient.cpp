#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/app/Application.h"

namespace engine {
namespace {

void EnsureCurlInitialised() {
  static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  (void)initialised;
}

// Never destroyed: clients owned by other statics unregister during exit, in any order.
std::vector<HttpClient*>& LiveClients() {
  static auto* clients = new std::vector<HttpClient*>();
  return *clients;
}

// Requests to one scheme, host and port share the host's connection limit.
std::string HostKey(const std::string& url) {
  CURLU* parsed = curl_url();
  std::string key = url;
  if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
    char* host = nullptr;
    char* port = nullptr;
    if (curl_url_get(parsed, CURLUPART_HOST, &host, 0) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_PORT, &port, CURLU_DEFAULT_PORT) == CURLUE_OK) {
      key = std::string(host) + ":" + port;
    }
    curl_free(host);
    curl_free(port);
  }
  curl_url_cleanup(parsed);
  return key;
}

struct Transfer {
  std::shared_ptr<HttpRequest> request;
  std::string hostKey;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  HttpResponse response;
  HttpRequestState outcome = HttpRequestState::Initial;
  std::string errorMessage;
  char errorBuffer[CURL_ERROR_SIZE] = {};

  ~Transfer() {
    if (easy) {
      curl_easy_cleanup(easy);
    }
    curl_slist_free_all(headers);
  }
};

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
  static_cast<Transfer*>(user)->response.text.append(data, size * count);
  return size * count;
}

// Keeps the reason phrase of the last status line ("HTTP/1.1 404 Not Found").
size_t ReadHeader(char* data, size_t size, size_t count, void* user) {
  const std::string line(data, size * count);
  if (line.rfind("HTTP/", 0) == 0) {
    auto& response = static_cast<Transfer*>(user)->response;
    response.statusMessage.clear();
    const auto codeStart = line.find(' ');
    const auto reasonStart = codeStart == std::string::npos ? std::string::npos : line.find(' ', codeStart + 1);
    if (reasonStart != std::string::npos) {
      auto reasonEnd = line.find_last_not_of("\r\n");
      if (reasonEnd != std::string::npos && reasonEnd > reasonStart) {
        response.statusMessage = line.substr(reasonStart + 1, reasonEnd - reasonStart);
      }
    }
  }
  return size * count;
}

}  // namespace

struct HttpClient::Impl {
  HttpClientSettings settings;
  CURLM* multi = nullptr;
  std::deque<std::unique_ptr<Transfer>> queued;
  std::vector<std::unique_ptr<Transfer>> active;
  std::vector<std::unique_ptr<Transfer>> ended;
  std::map<std::string, int> activePerHost;

  bool Start(Transfer& transfer) {
    const HttpRequest& request = *transfer.request;
    transfer.easy = curl_easy_init();
    if (!transfer.easy) {
      return false;
    }
    CURL* easy = transfer.easy;
    curl_easy_setopt(easy, CURLOPT_URL, request.Url().c_str());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorBuffer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WriteBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &ReadHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(settings.requestTimeout.count()));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(settings.connectTimeout.count()));
    // Web requests only: a configured domain can never make this read files or other schemes.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // Loopback traffic never goes through a proxy named in the environment.
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    if (request.Method() == "POST") {
      curl_easy_setopt(easy, CURLOPT_POST, 1L);
    } else if (request.Method() != "GET") {
      curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.Method().c_str());
    }
    if (request.Method() != "GET") {
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Body().size()));
      curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.Body().c_str());
    }
    for (const auto& [name, value] : request.Headers()) {
      transfer.headers = curl_slist_append(transfer.headers, (name + ": " + value).c_str());
    }
    // The body goes with the headers; waiting for "100 Continue" only adds a round trip.
    transfer.headers = curl_slist_append(transfer.headers, "Expect:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers);
    return curl_multi_add_handle(multi, easy) == CURLM_OK;
  }

  void StartQueued() {
    for (auto it = queued.begin(); it != queued.end();) {
      Transfer& transfer = **it;
      int& used = activePerHost[transfer.hostKey];
      if (used >= settings.maxConnectionsPerHost) {
        ++it;
        continue;
      }
      if (!Start(transfer)) {
        transfer.outcome = HttpRequestState::Error;
        transfer.errorMessage = "could not start the transfer";
        ended.push_back(std::move(*it));
        it = queued.erase(it);
        continue;
      }
      ++used;
      transfer.request->state_ = HttpRequestState::Processing;
      active.push_back(std::move(*it));
      it = queued.erase(it);
    }
  }

  std::unique_ptr<Transfer> TakeActive(CURL* easy) {
    const auto it = std::find_if(active.begin(), active.end(), [easy](const auto& t) { return t->easy == easy; });
    if (it == active.end()) {
      return nullptr;
    }
    std::unique_ptr<Transfer> transfer = std::move(*it);
    active.erase(it);
    curl_multi_remove_handle(multi, easy);
    --activePerHost[transfer->hostKey];
    return transfer;
  }

  void Classify(Transfer& transfer, CURLcode result) {
    if (result == CURLE_OK) {
      long code = 0;
      curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &code);
      transfer.response.statusCode = static_cast<int>(code);
      transfer.outcome = HttpRequestState::Finished;
      return;
    }
    if (result == CURLE_OPERATION_TIMEDOUT) {
      // A reused connection reports no connect time, but its request went out.
      curl_off_t connectTime = 0;
      long requestBytes = 0;
      curl_easy_getinfo(transfer.easy, CURLINFO_CONNECT_TIME_T, &connectTime);
      curl_easy_getinfo(transfer.easy, CURLINFO_REQUEST_SIZE, &requestBytes);
      const bool connected = connectTime > 0 || requestBytes > 0;
      transfer.outcome = connected ? HttpRequestState::TimedOut : HttpRequestState::ConnectionTimedOut;
      return;
    }
    transfer.outcome = HttpRequestState::Error;
    transfer.errorMessage = transfer.errorBuffer[0] != '\0' ? transfer.errorBuffer : curl_easy_strerror(result);
  }

  void CollectDone() {
    int pendingMessages = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &pendingMessages)) {
      if (message->msg != CURLMSG_DONE) {
        continue;
      }
      const CURLcode result = message->data.result;
      std::unique_ptr<Transfer> transfer = TakeActive(message->easy_handle);
      if (transfer) {
        Classify(*transfer, result);
        ended.push_back(std::move(transfer));
      }
    }
  }

  void Report() {
    std::vector<std::unique_ptr<Transfer>> reporting;
    reporting.swap(ended);
    for (auto& transfer : reporting) {
      HttpRequest& request = *transfer->request;
      request.state_ = transfer->outcome;
      request.errorMessage_ = transfer->errorMessage;
      if (transfer->outcome == HttpRequestState::Finished) {
        request.response_ = std::move(transfer->response);
      }
      if (request.onCompleted_) {
        request.onCompleted_(request);
      }
    }
  }
};

HttpClient::HttpClient(HttpClientSettings settings) : impl_(std::make_unique<Impl>()) {
  EnsureCurlInitialised();
  // Every live client moves at the start of each frame, with input.
  static const bool hooked = (Application::AddFrameHook(FrameStage::Input, [] { UpdateAll(); }), true);
  (void)hooked;
  impl_->settings = settings;
  impl_->multi = curl_multi_init();
  LiveClients().push_back(this);
}

HttpClient::~HttpClient() {
  auto& clients = LiveClients();
  clients.erase(std::remove(clients.begin(), clients.end(), this), clients.end());
  for (auto& transfer : impl_->active) {
    curl_multi_remove_handle(impl_->multi, transfer->easy);
  }
  impl_->active.clear();
  curl_multi_cleanup(impl_->multi);
}

void HttpClient::SetSettings(const HttpClientSettings& settings) { impl_->settings = settings; }

const HttpClientSettings& HttpClient::Settings() const { return impl_->settings; }

void HttpClient::Send(std::shared_ptr<HttpRequest> request) {
  if (!request || request->state_ == HttpRequestState::Queued || request->state_ == HttpRequestState::Processing) {
    return;
  }
  auto transfer = std::make_unique<Transfer>();
  transfer->hostKey = HostKey(request->Url());
  request->state_ = HttpRequestState::Queued;
  request->response_.reset();
  request->errorMessage_.clear();
  transfer->request = std::move(request);
  impl_->queued.push_back(std::move(transfer));
}

void HttpClient::Abort(const std::shared_ptr<HttpRequest>& request) {
  if (!request) {
    return;
  }
  auto& queued = impl_->queued;
  const auto inQueue = std::find_if(queued.begin(), queued.end(), [&](const auto& t) { return t->request == request; });
  std::unique_ptr<Transfer> transfer;
  if (inQueue != queued.end()) {
    transfer = std::move(*inQueue);
    queued.erase(inQueue);
  } else {
    const auto inActive = std::find_if(impl_->active.begin(), impl_->active.end(),
                                       [&](const auto& t) { return t->request == request; });
    if (inActive == impl_->active.end()) {
      return;
    }
    transfer = impl_->TakeActive((*inActive)->easy);
  }
  transfer->outcome = HttpRequestState::Aborted;
  impl_->ended.push_back(std::move(transfer));
}

void HttpClient::AbortAll() {
  std::vector<std::shared_ptr<HttpRequest>> requests;
  for (const auto& transfer : impl_->queued) {
    requests.push_back(transfer->request);
  }
  for (const auto& transfer : impl_->active) {
    requests.push_back(transfer->request);
  }
  for (const auto& request : requests) {
    Abort(request);
  }
}

void HttpClient::Update() {
  impl_->StartQueued();
  if (!impl_->active.empty()) {
    int running = 0;
    curl_multi_perform(impl_->multi, &running);
    impl_->CollectDone();
  }
  impl_->Report();
  // Slots freed above go to waiting requests now, so they move at the next Update.
  impl_->StartQueued();
}

std::size_t HttpClient::InFlightCount() const {
  return impl_->queued.size() + impl_->active.size() + impl_->ended.size();
}

void HttpClient::UpdateAll() {
  // A completion handler may create or destroy clients; update the ones alive at the start.
  const std::vector<HttpClient*> clients = LiveClients();
  for (HttpClient* client : clients) {
    const auto& live = LiveClients();
    if (std::find(live.begin(), live.end(), client) != live.end()) {
      client->Update();
    }
  }
}

}  // namespace engine
