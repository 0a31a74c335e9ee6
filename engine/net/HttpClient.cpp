/*
 * Moves HTTP requests between the main thread and one libcurl worker thread per client. Send
 * copies a request into a Transfer and hands it over through toStart; the worker queues it, runs
 * it on the multi handle and gives it back through ended, where Update matches it to the caller's
 * request by id. What the two threads exchange passes under one mutex, except for the
 * curl_multi_wakeup call that ends the worker's sleep. The worker collects its results in lists of
 * its own first, so it holds the lock only briefly.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/Application.h"

namespace engine {
namespace {

// The worker's longest sleep without news; libcurl wakes it sooner for its own timers and
// the main thread wakes it for every request sent or aborted.
constexpr int IdlePollMs = 1000;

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
  // A URL that libcurl cannot parse keeps its whole text as the key, so it is counted apart from
  // the parsed hosts.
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

// One request as the worker sees it: a copy of what was sent, so the worker never touches the
// caller's HttpRequest. Made on the main thread, owned by the worker while it moves, handed back
// under the client's lock.
struct Transfer {
  // Ids count up and are not reused within a client, so a request sent again after an abort is
  // never confused with its earlier transfer.
  std::uint64_t id = 0;
  std::string method;
  std::string url;
  std::string body;
  std::vector<std::string> headerLines;
  std::string hostKey;
  // A snapshot taken in Send: a later SetSettings on the main thread does not reach a transfer the
  // worker is using.
  HttpClientSettings settings;

  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  HttpResponse response;
  bool replyTooLarge = false;
  HttpRequestState outcome = HttpRequestState::Initial;
  std::string errorMessage;
  // libcurl keeps raw pointers to this buffer and to the Transfer itself, so the object must stay
  // at one address while easy exists. The lists move the unique_ptr, not the object.
  char errorBuffer[CURL_ERROR_SIZE] = {};

  void Release() {
    // The easy handle goes first because it still refers to the header list. Both pointers are
    // cleared, so the destructor can run after an earlier Release.
    if (easy) {
      curl_easy_cleanup(easy);
      easy = nullptr;
    }
    curl_slist_free_all(headers);
    headers = nullptr;
  }
  ~Transfer() { Release(); }
};

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  const size_t bytes = size * count;
  // The limit is inclusive: with 10 bytes allowed and 8 held, a piece of 2 is kept and a piece of
  // 3 ends the transfer. The flag lets Classify tell this from any other write error.
  if (transfer.response.text.size() + bytes > transfer.settings.maxReplyBytes) {
    transfer.replyTooLarge = true;
    return 0;  // ends the transfer with a write error
  }
  transfer.response.text.append(data, bytes);
  return bytes;
}

// Keeps the reason phrase of the last status line ("HTTP/1.1 404 Not Found").
size_t ReadHeader(char* data, size_t size, size_t count, void* user) {
  const std::string line(data, size * count);
  // One reply can bring several status lines, such as an interim 100 before the 200. Each clears
  // the phrase, so a last line without one leaves it empty.
  if (line.rfind("HTTP/", 0) == 0) {
    auto& response = static_cast<Transfer*>(user)->response;
    response.statusMessage.clear();
    const auto codeStart = line.find(' ');
    const auto reasonStart = codeStart == std::string::npos ? std::string::npos : line.find(' ', codeStart + 1);
    if (reasonStart != std::string::npos) {
      auto reasonEnd = line.find_last_not_of("\r\n");
      // In "HTTP/1.1 404 Not Found" the second space is at 12 and the last letter at 21, so 9
      // characters are taken from 13. In "HTTP/2 200 " the line ends at its second space, both
      // positions are 10 and the phrase stays empty.
      if (reasonEnd != std::string::npos && reasonEnd > reasonStart) {
        response.statusMessage = line.substr(reasonStart + 1, reasonEnd - reasonStart);
      }
    }
  }
  return size * count;
}

}  // namespace

struct HttpClient::Impl {
  // [Main thread]
  struct Pending {
    // The shared pointer keeps the request alive until it is reported, even if the caller lets go
    // of it.
    std::uint64_t id;
    std::shared_ptr<HttpRequest> request;
  };
  HttpClientSettings settings;
  std::uint64_t lastId = 0;
  std::vector<Pending> pending;                          // handed to the worker, not yet reported
  std::vector<std::shared_ptr<HttpRequest>> abortedRequests;  // reported Aborted at the next Update

  // [Shared, under mutex]
  std::mutex mutex;
  std::condition_variable endedChanged;
  std::vector<std::unique_ptr<Transfer>> toStart;
  std::vector<std::uint64_t> toAbort;
  std::vector<std::uint64_t> started;
  std::vector<std::unique_ptr<Transfer>> ended;
  bool stopping = false;

  // [Worker thread]; the multi handle is the worker's except for curl_multi_wakeup.
  CURLM* multi = nullptr;
  std::thread worker;
  std::deque<std::unique_ptr<Transfer>> queued;
  std::vector<std::unique_ptr<Transfer>> active;
  // Number of transfers in active per host key. StartQueued raises it and TakeActive lowers it; a
  // transfer leaving active any other way would take up a slot for good.
  std::map<std::string, int> activePerHost;
  std::vector<std::uint64_t> startedHere;
  std::vector<std::unique_ptr<Transfer>> endedHere;

  // [Worker]

  void Run() {
    for (;;) {
      std::vector<std::unique_ptr<Transfer>> incoming;
      std::vector<std::uint64_t> aborts;
      {
        std::lock_guard lock(mutex);
        if (stopping) {
          return;
        }
        // Both lists are taken under one lock, and new transfers are queued before aborts are
        // applied. A request sent and aborted between two passes is therefore found by Drop; in
        // the other order the abort would miss it and the request would still run.
        incoming.swap(toStart);
        aborts.swap(toAbort);
      }
      for (auto& transfer : incoming) {
        queued.push_back(std::move(transfer));
      }
      for (const std::uint64_t id : aborts) {
        Drop(id);
      }
      bool startedAny = StartQueued();
      if (!active.empty()) {
        int running = 0;
        curl_multi_perform(multi, &running);
        CollectDone();
        // Transfers that just ended have freed slots, so waiting ones can start in this pass
        // instead of after the sleep.
        startedAny = StartQueued() || startedAny;
      }
      Publish();
      // A transfer just added needs another curl_multi_perform to get going, so the sleep is
      // skipped. A wake that arrives before the poll is not lost: libcurl makes the next poll
      // return at once.
      if (!startedAny) {
        curl_multi_poll(multi, nullptr, 0, IdlePollMs, nullptr);
      }
    }
  }

  void Publish() {
    if (startedHere.empty() && endedHere.empty()) {
      return;
    }
    std::lock_guard lock(mutex);
    started.insert(started.end(), startedHere.begin(), startedHere.end());
    for (auto& transfer : endedHere) {
      ended.push_back(std::move(transfer));
    }
    const bool anyEnded = !endedHere.empty();
    startedHere.clear();
    endedHere.clear();
    if (anyEnded) {
      endedChanged.notify_all();
    }
  }

  // On false the easy handle may exist half set up, and the caller must Release it.
  bool Start(Transfer& transfer) {
    transfer.easy = curl_easy_init();
    if (!transfer.easy) {
      return false;
    }
    CURL* easy = transfer.easy;
    curl_easy_setopt(easy, CURLOPT_URL, transfer.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
    // Without this libcurl may use signals for time-outs, which does not suit a process with
    // several threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorBuffer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WriteBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &ReadHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer);
    // Time spent in queued does not count, because the handle is made only when a slot is free.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(transfer.settings.requestTimeout.count()));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(transfer.settings.connectTimeout.count()));
    // A reply that announces its length is refused before its body arrives.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(transfer.settings.maxReplyBytes));
    // Web requests only: a configured domain can never make this read files or other schemes.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // Loopback traffic never goes through a proxy named in the environment.
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    if (transfer.method == "POST") {
      curl_easy_setopt(easy, CURLOPT_POST, 1L);
    } else if (transfer.method != "GET") {
      curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, transfer.method.c_str());
    }
    // A GET goes out without its body. For other methods the size is given explicitly, so a body
    // may contain zero bytes. libcurl keeps only the pointer, so transfer.body must not change
    // until the handle is gone.
    if (transfer.method != "GET") {
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer.body.size()));
      curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer.body.data());
    }
    for (const auto& line : transfer.headerLines) {
      transfer.headers = curl_slist_append(transfer.headers, line.c_str());
    }
    // The body goes with the headers; waiting for "100 Continue" only adds a round trip.
    transfer.headers = curl_slist_append(transfer.headers, "Expect:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers);
    return curl_multi_add_handle(multi, easy) == CURLM_OK;
  }

  // Walks the queue in sending order and passes over requests whose host is full, so one busy host
  // does not hold up others. With a limit of 4, six requests to one host and then one to another,
  // it starts the first four and the seventh.
  bool StartQueued() {
    bool startedAny = false;
    for (auto it = queued.begin(); it != queued.end();) {
      Transfer& transfer = **it;
      int& used = activePerHost[transfer.hostKey];
      if (used >= transfer.settings.maxConnectionsPerHost) {
        ++it;
        continue;
      }
      if (!Start(transfer)) {
        // The failure travels the same way as a finished transfer, so the request still gets its
        // completion. No slot was counted for it yet.
        transfer.Release();
        transfer.outcome = HttpRequestState::Error;
        transfer.errorMessage = "could not start the transfer";
        endedHere.push_back(std::move(*it));
        it = queued.erase(it);
        continue;
      }
      ++used;
      startedAny = true;
      startedHere.push_back(transfer.id);
      active.push_back(std::move(*it));
      it = queued.erase(it);
    }
    return startedAny;
  }

  // Detaches the handle from the multi handle before anyone can clean it up, and frees the host's
  // slot. The iterator is invalid afterwards.
  std::unique_ptr<Transfer> TakeActive(const std::vector<std::unique_ptr<Transfer>>::iterator& it) {
    std::unique_ptr<Transfer> transfer = std::move(*it);
    active.erase(it);
    curl_multi_remove_handle(multi, transfer->easy);
    --activePerHost[transfer->hostKey];
    return transfer;
  }

  // An aborted request: the main thread has reported it already, so it only goes away. One that
  // ended meanwhile is skipped by the main thread.
  void Drop(std::uint64_t id) {
    const auto inQueue = std::find_if(queued.begin(), queued.end(), [id](const auto& t) { return t->id == id; });
    if (inQueue != queued.end()) {
      queued.erase(inQueue);
      return;
    }
    const auto inActive = std::find_if(active.begin(), active.end(), [id](const auto& t) { return t->id == id; });
    if (inActive != active.end()) {
      // The returned pointer is dropped, which destroys the transfer and its easy handle here on
      // the worker.
      TakeActive(inActive);
    }
  }

  static void Classify(Transfer& transfer, CURLcode result) {
    // Tested before the result code, because a refusal by WriteBody arrives as an ordinary write
    // error.
    if (transfer.replyTooLarge || result == CURLE_FILESIZE_EXCEEDED) {
      transfer.outcome = HttpRequestState::Error;
      transfer.errorMessage = "the reply is larger than " + std::to_string(transfer.settings.maxReplyBytes) + " bytes";
      transfer.response = HttpResponse{};
      return;
    }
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
    // libcurl does not fill the buffer for every failure; the general text for the code then
    // stands in.
    transfer.errorMessage = transfer.errorBuffer[0] != '\0' ? transfer.errorBuffer : curl_easy_strerror(result);
  }

  void CollectDone() {
    int pendingMessages = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &pendingMessages)) {
      if (message->msg != CURLMSG_DONE) {
        continue;
      }
      // Copied out now, because removing the handle in TakeActive invalidates the message.
      const CURLcode result = message->data.result;
      CURL* easy = message->easy_handle;
      const auto it = std::find_if(active.begin(), active.end(), [easy](const auto& t) { return t->easy == easy; });
      if (it == active.end()) {
        continue;
      }
      std::unique_ptr<Transfer> transfer = TakeActive(it);
      // Classify still queries the easy handle, so Release has to come after it. The main thread
      // then receives a transfer with no libcurl handle left.
      Classify(*transfer, result);
      transfer->Release();
      endedHere.push_back(std::move(transfer));
    }
  }

  // [Main thread]

  void Wake() { curl_multi_wakeup(multi); }

  void Report(const std::shared_ptr<HttpRequest>& request, HttpRequestState outcome, std::string errorMessage,
              std::optional<HttpResponse> response) {
    request->state_ = outcome;
    request->errorMessage_ = std::move(errorMessage);
    request->response_ = std::move(response);
    // The handler reads the request itself, so state, message and response are set before it runs.
    // The state is final by then, so the handler may send the same request again.
    if (request->onCompleted_) {
      request->onCompleted_(*request);
    }
  }

  std::vector<Pending>::iterator FindPending(std::uint64_t id) {
    return std::find_if(pending.begin(), pending.end(), [id](const Pending& p) { return p.id == id; });
  }
};

HttpClient::HttpClient(HttpClientSettings settings) : impl_(std::make_unique<Impl>()) {
  EnsureCurlInitialised();
  // Every live client reports at the start of each frame, with input.
  static const bool hooked = (Application::AddFrameHook(FrameStage::Input, [] { UpdateAll(); }), true);
  (void)hooked;
  impl_->settings = settings;
  impl_->multi = curl_multi_init();
  LiveClients().push_back(this);
}

HttpClient::~HttpClient() {
  auto& clients = LiveClients();
  clients.erase(std::remove(clients.begin(), clients.end(), this), clients.end());
  if (impl_->worker.joinable()) {
    {
      // The worker looks at the flag at the top of its loop; without the wake that follows, join
      // could wait out a whole poll.
      std::lock_guard lock(impl_->mutex);
      impl_->stopping = true;
    }
    impl_->Wake();
    impl_->worker.join();
  }
  // After the join this thread may use the multi handle. Easy handles must leave it before clear()
  // destroys the transfers, and the multi handle goes last.
  for (auto& transfer : impl_->active) {
    curl_multi_remove_handle(impl_->multi, transfer->easy);
  }
  impl_->active.clear();
  curl_multi_cleanup(impl_->multi);
}

void HttpClient::SetSettings(const HttpClientSettings& settings) { impl_->settings = settings; }

const HttpClientSettings& HttpClient::Settings() const { return impl_->settings; }

void HttpClient::Send(std::shared_ptr<HttpRequest> request) {
  // An aborted or ended request keeps its Queued or Processing state until Update reports it, so
  // sending it again before that does nothing.
  if (!request || request->state_ == HttpRequestState::Queued || request->state_ == HttpRequestState::Processing) {
    return;
  }
  auto transfer = std::make_unique<Transfer>();
  transfer->id = ++impl_->lastId;
  transfer->method = request->Method();
  transfer->url = request->Url();
  transfer->body = request->Body();
  for (const auto& [name, value] : request->Headers()) {
    transfer->headerLines.push_back(name + ": " + value);
  }
  transfer->hostKey = HostKey(request->Url());
  transfer->settings = impl_->settings;
  request->state_ = HttpRequestState::Queued;
  request->response_.reset();
  request->errorMessage_.clear();
  // The request is moved from here, so everything read from it has to come earlier.
  impl_->pending.push_back({transfer->id, std::move(request)});
  {
    std::lock_guard lock(impl_->mutex);
    impl_->toStart.push_back(std::move(transfer));
  }
  // The thread starts with the first request; a client that sends nothing has none.
  if (!impl_->worker.joinable()) {
    impl_->worker = std::thread([impl = impl_.get()] { impl->Run(); });
  }
  impl_->Wake();
}

void HttpClient::Abort(const std::shared_ptr<HttpRequest>& request) {
  auto& pending = impl_->pending;
  const auto it = std::find_if(pending.begin(), pending.end(), [&](const Impl::Pending& p) { return p.request == request; });
  if (!request || it == pending.end()) {
    return;
  }
  {
    std::lock_guard lock(impl_->mutex);
    impl_->toAbort.push_back(it->id);
  }
  // Leaving pending at once makes Update skip the transfer even if it ended meanwhile. The handler
  // runs from Update, not inside this call.
  impl_->abortedRequests.push_back(std::move(it->request));
  pending.erase(it);
  impl_->Wake();
}

void HttpClient::AbortAll() {
  // Abort erases from pending, so the loop walks a copy.
  std::vector<std::shared_ptr<HttpRequest>> requests;
  for (const auto& entry : impl_->pending) {
    requests.push_back(entry.request);
  }
  for (const auto& request : requests) {
    Abort(request);
  }
}

void HttpClient::Update() {
  std::vector<std::uint64_t> started;
  std::vector<std::unique_ptr<Transfer>> ended;
  {
    // The lists are swapped out so that no handler runs under the lock; a handler may call Send or
    // Abort, which lock the same mutex.
    std::lock_guard lock(impl_->mutex);
    started.swap(impl_->started);
    ended.swap(impl_->ended);
  }
  for (const std::uint64_t id : started) {
    if (const auto it = impl_->FindPending(id); it != impl_->pending.end()) {
      it->request->state_ = HttpRequestState::Processing;
    }
  }
  std::vector<std::shared_ptr<HttpRequest>> aborted;
  // A handler may abort further requests. They land in the emptied member list and wait for the
  // next Update, while this loop's list stays fixed.
  aborted.swap(impl_->abortedRequests);
  for (const auto& request : aborted) {
    impl_->Report(request, HttpRequestState::Aborted, "", std::nullopt);
  }
  for (auto& transfer : ended) {
    const auto it = impl_->FindPending(transfer->id);
    if (it == impl_->pending.end()) {
      continue;  // aborted after it ended, and reported as such
    }
    // Taken out before the handler runs, because a Send or Abort in it changes pending and would
    // invalidate the iterator.
    const std::shared_ptr<HttpRequest> request = std::move(it->request);
    impl_->pending.erase(it);
    std::optional<HttpResponse> response;
    if (transfer->outcome == HttpRequestState::Finished) {
      response = std::move(transfer->response);
    }
    impl_->Report(request, transfer->outcome, std::move(transfer->errorMessage), std::move(response));
  }
}

bool HttpClient::WaitForCompletion(std::chrono::milliseconds limit) {
  // Aborts are reported without news from the worker, so there is nothing to wait for.
  if (!impl_->abortedRequests.empty()) {
    return true;
  }
  std::unique_lock lock(impl_->mutex);
  // The condition is checked before sleeping, so a transfer that ended earlier returns at once.
  // Nothing is completed here; that takes an Update.
  return impl_->endedChanged.wait_for(lock, limit, [this] { return !impl_->ended.empty(); });
}

std::size_t HttpClient::InFlightCount() const { return impl_->pending.size() + impl_->abortedRequests.size(); }

void HttpClient::UpdateAll() {
  // A completion handler may create or destroy clients; update the ones alive at the start.
  const std::vector<HttpClient*> clients = LiveClients();
  for (HttpClient* client : clients) {
    // Looked up afresh for each client, since the handlers of the one before may have destroyed
    // it.
    const auto& live = LiveClients();
    if (std::find(live.begin(), live.end(), client) != live.end()) {
      client->Update();
    }
  }
}

}  // namespace engine
