#pragma once

#include <optional>
#include <string>

#include "game/ads/config/JxInterstitialAdPlatform.h"
#include "game/ads/config/LumoVideoAdType.h"

namespace game {

// The ad SDK's on-device event log as the mediation cores write it: one call per adapter report
// and per refused play. There is none until the debug tools install theirs. Main thread only.
class ILumoAdEventLog {
 public:
  virtual ~ILumoAdEventLog() = default;

  // An empty error is none.
  virtual void videoEvent_didRequest(LumoVideoAdType platform, const std::string& placementId) = 0;
  virtual void videoEvent_didResponse(LumoVideoAdType platform, const std::string& placementId, const std::string& error) = 0;
  virtual void videoEvent_didPlay(LumoVideoAdType platform, const std::string& placementId, const std::string& error) = 0;
  virtual void videoEvent_didImpression(LumoVideoAdType platform, const std::string& placementId) = 0;
  virtual void videoEvent_didClick(LumoVideoAdType platform, const std::string& placementId) = 0;
  virtual void videoEvent_didClose(LumoVideoAdType platform, const std::string& placementId, bool receivedReward) = 0;

  virtual void InterstitialEvent_AdDidRequest(JxInterstitialAdPlatform platform, const std::string& placementId) = 0;
  virtual void InterstitialEvent_AdLoaded(JxInterstitialAdPlatform platform, const std::string& placementId,
                                          const std::optional<std::string>& error) = 0;
  virtual void InterstitialEvent_AdWillShow(JxInterstitialAdPlatform platform, const std::string& placementId,
                                            const std::optional<std::string>& error) = 0;
  virtual void InterstitialEvent_AdDidImpression(JxInterstitialAdPlatform platform, const std::string& placementId) = 0;
  virtual void InterstitialEvent_AdDidClick(JxInterstitialAdPlatform platform, const std::string& placementId) = 0;
  virtual void InterstitialEvent_AdDidClose(JxInterstitialAdPlatform platform, const std::string& placementId) = 0;

  // A play the core refused (one under way, or nothing ready): no network or unit to name.
  virtual void PlayRefused(const std::string& error, bool isVideo) = 0;

  static ILumoAdEventLog* Current() { return current_; }
  // Runs the write on the installed log, when there is one.
  template <class Writer>
  static void Write(Writer&& write) {
    if (current_) {
      write(*current_);
    }
  }
  static void SetCurrent(ILumoAdEventLog* log) { current_ = log; }

 private:
  static inline ILumoAdEventLog* current_ = nullptr;
};

}  // namespace game
