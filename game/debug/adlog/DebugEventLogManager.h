#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/ads/config/JxInterstitialAdPlatform.h"
#include "game/ads/config/LumoVideoAdType.h"
#include "game/ads/foundation/ILumoAdEventLog.h"
#include "game/ads/foundation/LumoAdsHelper.h"
#include "game/debug/adlog/DebugLogModel.h"

namespace game {

// The ad SDK's on-device event log, per format, for the debug view: event lines with their
// stage and network for filtering, and free developer lines. Each log keeps its last
// MaxLines lines. Nothing is written while the stored switch is off. While it exists it is the
// log the mediation cores write to. Main thread only.
class DebugEventLogManager : public LumoAdsHelper::Singleton<DebugEventLogManager>, public ILumoAdEventLog {
 public:
  using DebugEventLogUpdate = engine::Event<>;

  static constexpr const char* kAllItemKey = "all";
  static constexpr const char* EnableKey = "lumo_ads_debug_log_enable";
  static constexpr std::size_t MaxLines = 500;

  DebugEventLogManager();
  ~DebugEventLogManager() override;

  static bool isDebugLogEnabled();
  // Also makes the log, so that the cores write to it from now on.
  static void EnableDebugLog();
  // The view's switch: the log stops taking lines, and stays off after a restart.
  static void DisableDebugLog();

  void videoEvent_didRequest(LumoVideoAdType platform, const std::string& placementId) override;
  void videoEvent_didResponse(LumoVideoAdType platform, const std::string& placementId, const std::string& error) override;
  void videoEvent_didPlay(LumoVideoAdType platform, const std::string& placementId, const std::string& error) override;
  void videoEvent_didImpression(LumoVideoAdType platform, const std::string& placementId) override;
  void videoEvent_didClick(LumoVideoAdType platform, const std::string& placementId) override;
  void videoEvent_didClose(LumoVideoAdType platform, const std::string& placementId, bool receivedReward) override;

  void InterstitialEvent_AdDidRequest(JxInterstitialAdPlatform platform, const std::string& placementId) override;
  // Any error text given, empty or not, is a failure.
  void InterstitialEvent_AdLoaded(JxInterstitialAdPlatform platform, const std::string& placementId,
                                  const std::optional<std::string>& error) override;
  void InterstitialEvent_AdWillShow(JxInterstitialAdPlatform platform, const std::string& placementId,
                                    const std::optional<std::string>& error) override;
  void InterstitialEvent_AdDidImpression(JxInterstitialAdPlatform platform, const std::string& placementId) override;
  void InterstitialEvent_AdDidClick(JxInterstitialAdPlatform platform, const std::string& placementId) override;
  void InterstitialEvent_AdDidClose(JxInterstitialAdPlatform platform, const std::string& placementId) override;

  // A PlayFailed line for network and unit "unknown".
  void PlayRefused(const std::string& error, bool isVideo) override;

  void LogDebugInfo(const std::string& platform, const std::string& placementId, AdLogStage status,
                    const std::optional<std::string>& error, bool isVideo);
  void LogDebugInfo(const std::string& debugInfo, bool isVideo);

  std::string GetVideoLogs(const std::string& status, const std::string& platform) const;
  std::string GetInterstitialLogs(const std::string& status, const std::string& platform) const;
  std::vector<std::string> GetStatusList() const;
  std::vector<std::string> GetPlatformList() const;

  // The text given, else the facade's current configuration as indented JSON ("" without one).
  std::string GetVideoConfig() const;
  std::string GetInterstitialConfig() const;
  void SetVideoConfigWithPrettyPrintJson(std::string json) { videoConfig = std::move(json); }
  void SetInterstitialConfigWithPrettyPrintJson(std::string json) { interstitialConfig = std::move(json); }

  void ClearVideoLogs();
  void ClearIntersLogs();

  DebugEventLogUpdate VideoLogUpdateEvents;
  DebugEventLogUpdate InterstitialLogUpdateEvents;

 private:
  // One format's log: the event lines and the developer lines, each a ring of MaxLines.
  struct FormatLog {
    std::deque<DebugLogModel> events;
    std::deque<std::string> developerLines;
    std::string Filtered(const std::string& status, const std::string& platform) const;
    void Clear();
  };

  void AddEvent(DebugLogModel line, bool isVideo);
  static void Remember(std::vector<std::string>& names, const std::string& name);

  std::vector<std::string> statusList;
  std::vector<std::string> platformList;
  FormatLog video;
  FormatLog interstitial;
  std::string videoConfig;
  std::string interstitialConfig;
};

}  // namespace game
