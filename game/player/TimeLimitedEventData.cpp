/*
 * Keeps the backend's event record as one JSON object beside two ordinary members. The getter, the
 * setter and the schema's hand-written member share one key, and the setter takes only objects, so
 * code such as EventId can search the record directly.
 */
#include "game/player/TimeLimitedEventData.h"

#include <nlohmann/json.hpp>

namespace game {
namespace {

constexpr const char* EventInfoKey = "EventInfo";

// The backend's event record with nothing filled in.
TimeLimitedEventData::Json EmptyEventInfo() {
  // Pairs that start with a string make a JSON object, and ordered_json keeps them in the order
  // given here.
  return TimeLimitedEventData::Json{{"event_id", nullptr},      {"start_timestamp", 0},
                                    {"deadline_timestamp", 0},  {"title", nullptr},
                                    {"desc", nullptr},          {"status", nullptr},
                                    {"reward_config", nullptr}, {"config", nullptr}};
}

}  // namespace

std::shared_ptr<TimeLimitedEventData::Json> TimeLimitedEventData::EventInfo() {
  return GetShared<Json>(EventInfoKey, [] { return std::make_shared<Json>(EmptyEventInfo()); });
}

void TimeLimitedEventData::SetEventInfo(std::shared_ptr<Json> value) {
  // A null pointer or a value that is not an object is ignored and the stored record stays.
  if (value && value->is_object()) {
    SetProperty(EventInfoKey, std::move(value));
  }
}

std::string TimeLimitedEventData::EventId() {
  const auto info = EventInfo();
  const auto it = info->find("event_id");
  // A new record has a null "event_id", which gives an empty string, so IsPending() is false for
  // it.
  return it != info->end() && it->is_string() ? it->get<std::string>() : std::string();
}

const GsonSchema& TimeLimitedEventData::Schema() {
  // Written by hand because the member is a whole JSON value. The casts hold only for
  // TimeLimitedEventData records, so this member must not go into another type's schema.
  static const GsonMember eventInfo{
      EventInfoKey, nullptr,
      [](GsonObject& record, const void*, SaveJsonWriter& out) {
        out.Value(*static_cast<TimeLimitedEventData&>(record).EventInfo());
      },
      [](GsonObject& record, const void*, const Json& in, std::string&) {
        // Null counts as read and changes nothing; any other value that is not an object is a
        // mismatch.
        if (in.is_null()) {
          return true;
        }
        if (!in.is_object()) {
          return false;
        }
        // Copied, so the record does not depend on the parsed document it came from.
        static_cast<TimeLimitedEventData&>(record).SetEventInfo(std::make_shared<Json>(in));
        return true;
      }};
  static const GsonSchema schema("TimeLimitedEventData",
                                 {eventInfo, GsonMember::Of(ReachedCashRequirementBreakpointCountProperty),
                                  GsonMember::Of(HasEngagedEventProperty)});
  return schema;
}

}  // namespace game
