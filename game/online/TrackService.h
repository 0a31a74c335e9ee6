#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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

class BossFightMode;
class CashCollectionMode;
class GoalSubItem;
class IGoalAssociate;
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
  // Once the goals and the player data are ready: finished goals, the season goal modes'
  // breakpoints and the season moves report their tasks, chapters and levels. A second call (a
  // soft restart) replaces the subscriptions of the first.
  void Initialize(UserData& userData);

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

 private:
  void GroupUser();
  void InitKoEventTrack(const TrackSetupInfo& info);
  void InitUmengTrack(bool isDebug);
  // While event logging is on, every report is also a line of the tracking console.
  static bool EchoesToConsole();
  void LogSocialEvent(const std::string& eventName, const std::string& description);
  void OnIapPurchaseChecked(const PurchasedProductInfo& product, double usdPrice);
  std::string CommonEventKey() const;
  void TrackGoalsFinished(const std::vector<GoalSubItem*>& goals);
  void TrackGoalAssociate(IGoalAssociate& mode);
  void LogOnGoalFinished();
  void OnBossFightBreakpointReached(const BossFightMode& mode);
  void OnCashRequirementBreakpointReached(const CashCollectionMode& mode);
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
