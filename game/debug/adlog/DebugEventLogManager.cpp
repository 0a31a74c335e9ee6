/*
 * Receives ad events from the mediation cores, turns them into log lines and keeps them in
 * separate bounded logs for video and interstitials. The event callbacks end in AddEvent, which
 * records the filter names, stores the line and then notifies that format's listeners. Developer
 * text takes a shorter path into a list of its own. The reading methods build filtered text on
 * demand from the stored lines. The on/off switch is shared by the whole class and mirrored in the
 * key-value store.
 */
#include "game/debug/adlog/DebugEventLogManager.h"

#include <algorithm>

#include "engine/json/JsonRecord.h"
#include "engine/storage/KeyValueStore.h"
#include "game/ads/config/LumoAdNetworkName.h"
#include "game/ads/facade/LumoInterstitialHelper.h"
#include "game/ads/facade/LumoVideoAdsHelper.h"

namespace game {
namespace {

// Returns a reference, so that enabling and disabling change the cached value directly. They write
// the store themselves, because this never reads it again.
bool& Enabled() {
  // Read once, when the log is first used.
  static bool enabled = engine::KeyValueStore::Default().GetInt(DebugEventLogManager::EnableKey, 0) != 0;
  return enabled;
}

// Adds first and trims afterwards: with 500 lines held, the next one makes 501 and the oldest is
// dropped.
template <class T>
void PushBounded(std::deque<T>& ring, T line) {
  ring.push_back(std::move(line));
  while (ring.size() > DebugEventLogManager::MaxLines) {
    ring.pop_front();
  }
}

std::string Key(LumoVideoAdType platform) { return std::string(ToName(platform)); }
std::string Key(JxInterstitialAdPlatform platform) { return std::string(ToName(platform)); }

}  // namespace

DebugEventLogManager::DebugEventLogManager() { ILumoAdEventLog::SetCurrent(this); }

DebugEventLogManager::~DebugEventLogManager() {
  // Only its own registration is withdrawn; a log that was made current later stays in place.
  if (ILumoAdEventLog::Current() == this) {
    ILumoAdEventLog::SetCurrent(nullptr);
  }
}

bool DebugEventLogManager::isDebugLogEnabled() { return Enabled(); }

void DebugEventLogManager::EnableDebugLog() {
  // Called for its effect: creating the instance registers it as the current log in the
  // constructor. With the switch alone, the cores would have no log of this class to write to.
  Instance();
  Enabled() = true;
  engine::KeyValueStore::Default().SetInt(EnableKey, 1);
}

// The instance stays registered and its lines are kept. Events still arrive, but they are dropped
// at the check of the switch.
void DebugEventLogManager::DisableDebugLog() {
  Enabled() = false;
  engine::KeyValueStore::Default().SetInt(EnableKey, 0);
}

// [Video]

void DebugEventLogManager::videoEvent_didRequest(LumoVideoAdType platform, const std::string& placementId) {
  LogDebugInfo(Key(platform), placementId, AdLogStage::DidRequest, std::nullopt, true);
}

void DebugEventLogManager::videoEvent_didResponse(LumoVideoAdType platform, const std::string& placementId,
                                                  const std::string& error) {
  // For video an empty error text means success, so "" is logged as LoadOK without an error, while
  // "timeout" is logged as LoadFailed with that text.
  LogDebugInfo(Key(platform), placementId, error.empty() ? AdLogStage::LoadOK : AdLogStage::LoadFailed,
               error.empty() ? std::nullopt : std::optional(error), true);
}

void DebugEventLogManager::videoEvent_didPlay(LumoVideoAdType platform, const std::string& placementId,
                                              const std::string& error) {
  // The same rule as for the response: empty text gives PlayOK, other text PlayFailed.
  LogDebugInfo(Key(platform), placementId, error.empty() ? AdLogStage::PlayOK : AdLogStage::PlayFailed,
               error.empty() ? std::nullopt : std::optional(error), true);
}

void DebugEventLogManager::videoEvent_didImpression(LumoVideoAdType platform, const std::string& placementId) {
  LogDebugInfo(Key(platform), placementId, AdLogStage::Impression, std::nullopt, true);
}

void DebugEventLogManager::videoEvent_didClick(LumoVideoAdType platform, const std::string& placementId) {
  LogDebugInfo(Key(platform), placementId, AdLogStage::Click, std::nullopt, true);
}

void DebugEventLogManager::videoEvent_didClose(LumoVideoAdType platform, const std::string& placementId,
                                               bool receivedReward) {
  if (!Enabled()) {
    return;
  }
  // The line is built here and not through LogDebugInfo because the reward flag has to be set on
  // it first. The log text is then composed again to include the flag. This path skips
  // LogDebugInfo, which is why it checks the switch itself.
  DebugLogModel line(Key(platform), placementId, AdLogStage::Close, std::nullopt, true);
  line.hasRewardAfterClosed = receivedReward;
  line.BulidLogString();
  AddEvent(std::move(line), true);
}

// [Interstitial]

void DebugEventLogManager::InterstitialEvent_AdDidRequest(JxInterstitialAdPlatform platform,
                                                          const std::string& placementId) {
  LogDebugInfo(Key(platform), placementId, AdLogStage::DidRequest, std::nullopt, false);
}

void DebugEventLogManager::InterstitialEvent_AdLoaded(JxInterstitialAdPlatform platform, const std::string& placementId,
                                                      const std::optional<std::string>& error) {
  // Here the presence of the optional decides, not its content, so the error can be passed on
  // unchanged.
  LogDebugInfo(Key(platform), placementId, error ? AdLogStage::LoadFailed : AdLogStage::LoadOK, error, false);
}

void DebugEventLogManager::InterstitialEvent_AdWillShow(JxInterstitialAdPlatform platform,
                                                        const std::string& placementId,
                                                        const std::optional<std::string>& error) {
  LogDebugInfo(Key(platform), placementId, error ? AdLogStage::PlayFailed : AdLogStage::PlayOK, error, false);
}

void DebugEventLogManager::InterstitialEvent_AdDidImpression(JxInterstitialAdPlatform platform,
                                                             const std::string& placementId) {
  LogDebugInfo(Key(platform), placementId, AdLogStage::Impression, std::nullopt, false);
}

void DebugEventLogManager::InterstitialEvent_AdDidClick(JxInterstitialAdPlatform platform,
                                                        const std::string& placementId) {
  LogDebugInfo(Key(platform), placementId, AdLogStage::Click, std::nullopt, false);
}

void DebugEventLogManager::InterstitialEvent_AdDidClose(JxInterstitialAdPlatform platform,
                                                        const std::string& placementId) {
  LogDebugInfo(Key(platform), placementId, AdLogStage::Close, std::nullopt, false);
}

// [Lines]

void DebugEventLogManager::PlayRefused(const std::string& error, bool isVideo) {
  // "unknown" is remembered like a network name, so refused plays can be filtered by it in the
  // platform list.
  LogDebugInfo("unknown", "unknown", AdLogStage::PlayFailed, error, isVideo);
}

void DebugEventLogManager::LogDebugInfo(const std::string& platform, const std::string& placementId, AdLogStage status,
                                        const std::optional<std::string>& error, bool isVideo) {
  if (Enabled()) {
    AddEvent(DebugLogModel(platform, placementId, status, error, isVideo), isVideo);
  }
}

void DebugEventLogManager::LogDebugInfo(const std::string& debugInfo, bool isVideo) {
  if (!Enabled()) {
    return;
  }
  // The model serves only to format the text; the line is stored as a plain string, without a
  // stage or network to filter by. DEBUG is added to the stage names so that the view can offer
  // these lines.
  PushBounded((isVideo ? video : interstitial).developerLines, DebugLogModel(debugInfo, isVideo).log);
  Remember(statusList, std::string(ToName(AdLogStage::DEBUG)));
}

// The names are remembered before the line is stored, as storing moves it away. Listeners are
// called last, so one that reads the log in its handler already finds the new line and its filter
// names.
void DebugEventLogManager::AddEvent(DebugLogModel line, bool isVideo) {
  Remember(statusList, std::string(ToName(line.status)));
  if (!line.platform.empty()) {
    Remember(platformList, line.platform);
  }
  PushBounded((isVideo ? video : interstitial).events, std::move(line));
  DebugEventLogUpdate& update = isVideo ? VideoLogUpdateEvents : InterstitialLogUpdateEvents;
  update();
}

// Keeps the names unique and in the order they first appeared. The linear search is enough for a
// handful of stages and networks.
void DebugEventLogManager::Remember(std::vector<std::string>& names, const std::string& name) {
  if (std::find(names.begin(), names.end(), name) == names.end()) {
    names.push_back(name);
  }
}

// [Reading]

namespace {

template <class Model>
std::string Indented(const std::optional<Model>& model) {
  return model ? engine::json::ToJson(*model).dump(2) : std::string();
}

}  // namespace

// A text set from outside takes precedence for as long as it is not empty; setting an empty one
// brings back the helper's configuration.
std::string DebugEventLogManager::GetVideoConfig() const {
  return !videoConfig.empty() ? videoConfig : Indented(LumoVideoAdsHelper::Instance().ConfigModel());
}

std::string DebugEventLogManager::GetInterstitialConfig() const {
  return !interstitialConfig.empty() ? interstitialConfig : Indented(LumoInterstitialHelper::Instance().ConfigModel());
}

// DEBUG selects the developer lines and ignores the platform. Any other status works on the event
// lines, where both conditions must hold and "all" satisfies either: "LoadFailed" with "all" gives
// the failed loads of every network. Developer lines are therefore not part of "all". A blank line
// follows each entry.
std::string DebugEventLogManager::FormatLog::Filtered(const std::string& status, const std::string& platform) const {
  std::string text;
  if (status == ToName(AdLogStage::DEBUG)) {
    for (const std::string& line : developerLines) {
      text += line + "\n\n";
    }
    return text;
  }
  for (const DebugLogModel& line : events) {
    if ((status == kAllItemKey || ToName(line.status) == status) && (platform == kAllItemKey || line.platform == platform)) {
      text += line.log + "\n\n";
    }
  }
  return text;
}

void DebugEventLogManager::FormatLog::Clear() {
  events.clear();
  developerLines.clear();
}

std::string DebugEventLogManager::GetVideoLogs(const std::string& status, const std::string& platform) const {
  return video.Filtered(status, platform);
}

std::string DebugEventLogManager::GetInterstitialLogs(const std::string& status, const std::string& platform) const {
  return interstitial.Filtered(status, platform);
}

// "all" is put in front on each call and is not stored. The names are shared by both formats, so a
// stage seen only for video is offered for interstitials too.
std::vector<std::string> DebugEventLogManager::GetStatusList() const {
  std::vector<std::string> list{kAllItemKey};
  list.insert(list.end(), statusList.begin(), statusList.end());
  return list;
}

std::vector<std::string> DebugEventLogManager::GetPlatformList() const {
  std::vector<std::string> list{kAllItemKey};
  list.insert(list.end(), platformList.begin(), platformList.end());
  return list;
}

// Empties event and developer lines but leaves the filter names, which the other format may still
// need. The notification lets an open view redraw itself empty.
void DebugEventLogManager::ClearVideoLogs() {
  video.Clear();
  VideoLogUpdateEvents();
}

void DebugEventLogManager::ClearIntersLogs() {
  interstitial.Clear();
  InterstitialLogUpdateEvents();
}

}  // namespace game
