/*
 * Turns one ad event or free line into finished, colour-tagged text while the model is
 * constructed. Both constructors fill their fields first and then call BulidLogString, which picks
 * the body and colour by stage; a free line keeps the default DEBUG stage. The text does not
 * follow later field changes: a new hasRewardAfterClosed shows only after another BulidLogString,
 * which also stamps a new time.
 */
#include "game/debug/adlog/DebugLogModel.h"

#include <chrono>
#include <ctime>
#include <utility>

#include "engine/app/DeviceClock.h"
#include "engine/core/StringFormat.h"
#include "game/core/DateTime.h"

namespace game {
namespace {

// "2019-03-05 14:07:09:042" in the device's local time.
std::string LocalTimeText() {
  const auto now = engine::DeviceClock::Now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const DateTime utc = DateTime::FromTimePoint(now);
  // localtime_r serves only to get the zone's offset, since std::tm has no milliseconds. An offset
  // of 28800 seconds moves 06:07:09 UTC to 14:07:09 and keeps the milliseconds of now.
  const DateTime::Civil t = (utc + TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff))).ToCivil();
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d:%03d", t.year, t.month, t.day, t.hour, t.minute,
                t.second, t.millisecond);
  return text;
}

}  // namespace

DebugLogModel::DebugLogModel(std::string platform, std::string placementId, AdLogStage status,
                             std::optional<std::string> error, bool isVideo)
    : platform(std::move(platform)),
      placementId(std::move(placementId)),
      status(status),
      error(std::move(error)),
      adType(isVideo ? "Video" : "Interstitial") {
  BulidLogString();
}

DebugLogModel::DebugLogModel(std::string debugInfo, bool isVideo)
    : adType(isVideo ? "Video" : "Interstitial"), debugInfo(std::move(debugInfo)) {
  BulidLogString();
}

void DebugLogModel::BulidLogString() {
  const std::string head = LocalTimeText() + ": " + adType + ": ";
  const std::string where = platform + ", " + placementId;
  std::string body;
  textColor = "White";
  switch (status) {
    case AdLogStage::LoadOK:
      body = head + "LoadOK, " + where;
      textColor = "Green";
      break;
    case AdLogStage::LoadFailed:
    case AdLogStage::PlayFailed:
      // A failure without an error still gets the line break, followed by nothing.
      body = head + std::string(ToName(status)) + ", " + where + "\n" + error.value_or("");
      textColor = "Red";
      break;
    case AdLogStage::Close:
      body = head + "Close, " + where + " reward:" + (hasRewardAfterClosed ? "True" : "False");
      break;
    case AdLogStage::DEBUG:
      body = head + debugInfo;
      break;
    default:
      body = head + std::string(ToName(status)) + ", " + where;
      break;
  }
  log = engine::Format("<color={0}>{1}</color>", textColor, body);
}

}  // namespace game
