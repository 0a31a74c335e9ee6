/*
 * Takes encrypted analytics batches over HTTP and keeps their decrypted text in memory, one queue
 * per channel. Add registers the routes; a posted batch then goes through Receive, which checks
 * its size, any ordered failure, its shape and its key before storing it. The queues and the
 * failure count are shared between handlers, which touch them under mutex_.
 */
#include "AnalyticsRoutes.h"

#include "engine/crypto/Aes.h"
#include "engine/json/JsonRecord.h"

namespace devserver {
namespace {

using engine::json::Json;

// Each name is both the last part of the URL and the key of its queue in batches_.
constexpr const char* Channels[] = {"in-app-liquidate", "in-app-behavior", "in-app-ad"};

void Reply(httplib::Response& response, int status, int code, const std::string& message) {
  response.status = status;
  response.set_content(engine::json::Dump(Json{{"status", code}, {"msg", message}}), "application/json");
}

}  // namespace

void AnalyticsRoutes::Add(httplib::Server& server) {
  for (const char* channel : Channels) {
    const std::string name = channel;
    // The handler holds this and its own copy of the name, so the object must outlive the server's
    // use of its routes.
    server.Post("/v2/" + name, [this, name](const httplib::Request& q, httplib::Response& r) { Receive(name, q, r); });
  }
  if (settings_.testControls) {
    AddTestControls(server);
  }
}

void AnalyticsRoutes::AddTestControls(httplib::Server& server) {
  for (const char* channel : Channels) {
    const std::string name = channel;
    server.Get("/dev/analytics/" + name, [this, name](const httplib::Request&, httplib::Response& r) {
      std::lock_guard lock(mutex_);
      Json batches = Json::array();
      for (const auto& text : batches_[name]) {
        Json batch;
        engine::json::Parse(text, batch);
        batches.push_back(std::move(batch));
      }
      r.set_content(engine::json::Dump(Json{{"batches", std::move(batches)}}), "application/json");
    });
  }
  server.Post("/dev/analytics/fail", [this](const httplib::Request& q, httplib::Response& r) {
    Json body;
    if (!engine::json::Parse(q.body, body) || !body.is_object() || !body.value("count", Json()).is_number_integer()) {
      Reply(r, 400, 1, "expected {\"count\": n}");
      return;
    }
    std::lock_guard lock(mutex_);
    // Replaces the count and does not add to it: 3 and then 1 leaves 1. Zero or less turns failing
    // off.
    failuresToAnswer_ = body["count"].get<int>();
    Reply(r, 200, 0, "ok");
  });
}

void AnalyticsRoutes::Receive(const std::string& channel, const httplib::Request& request,
                              httplib::Response& response) {
  if (request.body.size() > settings_.bodyLimit) {
    Reply(response, 413, 1, "batch larger than " + std::to_string(settings_.bodyLimit) + " bytes");
    return;
  }
  std::lock_guard lock(mutex_);
  // Counted before the body is parsed, so a malformed batch uses up a failure too, on whichever
  // channel it comes; one over the size limit does not.
  if (failuresToAnswer_ > 0) {
    --failuresToAnswer_;
    Reply(response, 500, 1, "failing on request");
    return;
  }
  Json body;
  const auto data = engine::json::Parse(request.body, body) && body.is_object() && body.size() == 1
                        ? body.find("data")
                        : body.end();
  if (!body.is_object() || data == body.end() || !data->is_string()) {
    Reply(response, 400, 1, "expected {\"data\": ...}");
    return;
  }
  const engine::CryptoResult plain = engine::Aes::DecryptFromBase64(data->get<std::string>(), settings_.key);
  Json batch;
  if (!plain || !engine::json::Parse(plain.value, batch) || !batch.is_object() || !batch.contains("events") ||
      !batch["events"].is_array()) {
    Reply(response, 400, 1, "not a batch of this key");
    return;
  }
  auto& kept = batches_[channel];
  kept.push_back(plain.value);
  // With a limit of 2, a third batch pushes out the first; a limit of 0 keeps none, yet the batch
  // is still answered ok.
  while (kept.size() > settings_.batchesPerChannel) {
    kept.pop_front();
  }
  Reply(response, 200, 0, "ok");
}

}  // namespace devserver
