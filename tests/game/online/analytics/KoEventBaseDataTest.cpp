/*
 * Checks the text form of event times and the field order of a serialized batch, where the head
 * fields come first and the events array last.
 */
#include "game/online/analytics/KoEventBaseData.h"

#include <gtest/gtest.h>

#include "engine/json/JsonRecord.h"
#include "game/online/analytics/KoEventBatchedEventsModel.h"
#include "game/online/analytics/KoMonetizationEventModel.h"

namespace game::KoEventSystem {
namespace {

TEST(KoEventBaseData, FormatsTimesAsUtcWithMilliseconds) {
  EXPECT_EQ(KoEventBaseData::FormatTime(DateTime::FromCivil(2024, 5, 1, 12, 30, 5, 123)), "2024-05-01T12:30:05.123Z");
  // Every part has a fixed width: year 987 becomes 0987 and 6 milliseconds become 006.
  EXPECT_EQ(KoEventBaseData::FormatTime(DateTime::FromCivil(987, 1, 2, 3, 4, 5, 6)), "0987-01-02T03:04:05.006Z");
  EXPECT_EQ(KoEventBaseData::FormatTime(DateTime::FromCivil(2025, 12, 31, 23, 59, 59, 999)),
            "2025-12-31T23:59:59.999Z");
}

TEST(KoEventBaseData, BatchListsHeadFieldsFirstThenEventsWithBaseFieldsFirst) {
  KoEventBatchedEventsModel<KoMonetizationEventModel> batch;
  // One default event is enough, as the test reads only names, order and the text of unset fields.
  batch.events.emplace_back();
  const engine::json::Json json = engine::json::ToJson(batch);
  std::vector<std::string> keys;
  for (const auto& [key, value] : json.items()) {
    keys.push_back(key);
  }
  // Compared as a list, so a field that moves fails the test just as a missing one does.
  const std::vector<std::string> expected = {
      "ad_sdk_version", "country",    "bundle_id", "app_name", "platform",   "app_version", "os_version",
      "wifi",           "country_code", "user_id", "customer_user_id", "user_group", "device_type", "idfv",
      "idfa",           "android_id", "gaid",      "session",  "init_time",  "time",        "events"};
  EXPECT_EQ(keys, expected);
  const auto& event = json["events"][0];
  EXPECT_EQ(event.begin().key(), "event_name");
  // Four base fields, at positions 0 to 3, precede the first field of the monetization event
  // itself.
  EXPECT_EQ(std::next(event.begin(), 4).key(), "ad_platform");
  // Absent texts go out as empty strings, never as null.
  EXPECT_EQ(event["receipt"], "");
}

}  // namespace
}  // namespace game::KoEventSystem
