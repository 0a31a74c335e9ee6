#include "game/online/analytics/KoEventChannelSender.h"

#include <memory>
#include <optional>

#include "engine/core/Log.h"
#include "engine/json/JsonRecord.h"
#include "game/online/analytics/KoEventRequest.h"
#include "game/online/analytics/SimpleEncryption.h"

namespace game::KoEventSystem {
namespace {

bool HasValue(const engine::json::Json& value) {
  if (value.is_boolean()) {
    return value.get<bool>();
  }
  if (value.is_string()) {
    return !value.get_ref<const std::string&>().empty();
  }
  if (value.is_number_integer()) {
    return value.get<std::int64_t>() != 0;
  }
  if (value.is_number_float()) {
    return value.get<double>() != 0.0;
  }
  return false;
}

}  // namespace

KoEventChannelSender::KoEventChannelSender(KoEventNetworkManager& manager, KoEventApiOperation operation,
                                           bool stripEmptyEventFields)
    : mManager(manager), mOperation(std::move(operation)), mStripEmptyEventFields(stripEmptyEventFields) {}

KoEventChannelSenders KoEventChannelSender::CreateAll(KoEventNetworkManager& manager) {
  return {std::make_shared<KoEventChannelSender>(manager, KoEventApiOperation::Monetization(), false),
          std::make_shared<KoEventChannelSender>(manager, KoEventApiOperation::Behavior(), true),
          std::make_shared<KoEventChannelSender>(manager, KoEventApiOperation::AdSDK(), false)};
}

std::string KoEventChannelSender::StripEmptyEventFields(const std::string& json) {
  engine::json::Json batch;
  if (!engine::json::Parse(json, batch) || !batch.is_object()) {
    return json;
  }
  const auto events = batch.find("events");
  if (events == batch.end() || !events->is_array()) {
    return json;
  }
  for (auto& event : *events) {
    if (!event.is_object()) {
      continue;
    }
    engine::json::Json kept = engine::json::Json::object();
    for (auto& [key, value] : event.items()) {
      if (HasValue(value)) {
        kept[key] = std::move(value);
      }
    }
    event = std::move(kept);
  }
  return engine::json::Dump(batch);
}

void KoEventChannelSender::SendEventsData(const std::string& json, std::function<void(bool)> resultHandler) {
  if (json.empty()) {
    resultHandler(true);
    return;
  }
  const std::optional<std::string> data =
      SimpleEncryption::EncryptString(mStripEmptyEventFields ? StripEmptyEventFields(json) : json);
  if (!data) {
    resultHandler(false);
    return;
  }
  KoEventRequest request(mOperation);
  request.API.input.data = *data;
  auto handler = std::make_shared<std::function<void(bool)>>(std::move(resultHandler));
  request.Request(
      mManager, [handler](const KoEventApiOutput&) { (*handler)(true); },
      [handler](const NetworkError&) { (*handler)(false); });
}

}  // namespace game::KoEventSystem
