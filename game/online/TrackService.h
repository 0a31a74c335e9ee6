#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/core/Singleton.h"
#include "game/online/ITrackConfig.h"
#include "game/online/PurchasedProductInfo.h"
#include "game/online/TrackSetupInfo.h"

namespace engine {
class KeyValueStore;
}
namespace platform {
class AnalyticsSdk;
class AttributionSdk;
class SocialAppEvents;
}  // namespace platform

namespace game {

class UserData;
struct LumoIAPProductInfo;

namespace KoEventSystem {
class KoEventTracker;
}

// The analytics facade every service calls. It fans each report out to the analytics and
// attribution services, the social app events, the makers' event system and, while event
// logging is on, the tracking console; lifetime milestones are counted in the device store.
class TrackService : public Singleton<TrackService>, public ITrackConfig {
 public:
  struct Services {
    engine::KeyValueStore& store;
    KoEventSystem::KoEventTracker& koEvents;
    platform::AttributionSdk& attribution;
    platform::AnalyticsSdk& analytics;
    platform::SocialAppEvents& social;
  };

  // The game's: the device store, the event system and the platform's services.
  TrackService();
  explicit TrackService(Services services);

  // At the game manager's start, before the sign-in: user group, event system, analytics.
  void Setup(const TrackSetupInfo& info);
  // Once the player data is ready: the season moves report their chapters and levels. A second
  // call (a soft restart) replaces the subscriptions of the first.
  void Initialize(UserData& userData);
  // Goal progress, reported by the goals' reporter: a finished goal is a task; the boss fight's
  // breakpoints are the steps of the season's chapter, its last one the party; the event
  // town's thresholds are the steps of its one chapter.
  void LogOnGoalFinished();
  void OnBossFightBreakpointReached(int reached, int required);
  void OnCashRequirementBreakpointReached(int reachedCount);

  void LogEvent(const std::string& eventName, const std::string& eventKey, const std::string& eventValue);
  void StartLevel(const std::string& level);
  void FinishLevel(const std::string& level);
  void LogAppsflyerEvent(const std::string& eventName);
  void LogFacebookParchase(const std::string& contentId, float price, const std::string& currency);
  void LogNewChapterUnlocked(int season);
  // One more launch or resume.
  void LogAppLaunch();
  // A rewarded video was shown.
  void LogVideoImp(const std::string& networkName, const std::string& placementKey, const std::string& placementId,
                   const std::string& scenario);
  // A store purchase the caller has already credited: checked with the backend, and reported
  // once the backend accepts its receipt.
  void LogIapPurchase(const PurchasedProductInfo& product, double usdPrice);
  // The backend purchase record of a store purchase; receipt parts that cannot be read stay empty.
  static LumoIAPProductInfo BuildIAPProductInfo(const PurchasedProductInfo& product, const std::string& packageName);

  void ConfigAdvertiseId(const std::string& advertiseId) override;
  void ConfigUserId(const std::string& userId) override;
  void ConfigVideoConfig(const std::string& videoConfigJson) override;
  void ConfigHighVideoPlacementIds(std::optional<std::vector<std::string>> placementIds);

  // "{client name}_{Unix ms}_{8 of 0-9a-z}"
  static std::string GenerateCustomerUserId();

  // Every report as a console line, while event logging is on.
  engine::Event<const std::string&> OnConsoleLine;

 private:
  void GroupUser();
  void InitKoEventTrack(const TrackSetupInfo& info);
  void InitUmengTrack(bool isDebug);
  bool EchoesToConsole() const;
  void LogSocialEvent(const std::string& eventName, const std::string& description);
  void OnIapPurchaseChecked(const PurchasedProductInfo& product, double usdPrice);
  std::string CommonEventKey() const;
  void OnAscensionStarted();
  void OnAscensionFinished();
  int CurrentSeasonIndex() const;
  // Adds one to a lifetime counter and returns the new count.
  int CountLifetime(const char* key);

  Services mServices;
  bool _hasKoEventCommonConfig = false;
  std::map<std::string, std::string> _cachedEventDic;
  std::optional<std::vector<std::string>> _highVideoPlacementIds;
  std::string mBundleId;
  UserData* mUserData = nullptr;
  // Replies that arrive after the service is gone are dropped.
  std::shared_ptr<int> mAlive = std::make_shared<int>(0);
  // Renewed by each Initialize: handlers of an earlier start stay on their sources but go quiet.
  std::shared_ptr<int> mLevelTracking;
};

}  // namespace game
