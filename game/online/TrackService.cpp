/*
 * Receives the game's reports and passes each on to the services that want it, counting lifetime
 * milestones in the device store on the way. Setup prepares the user group, the event system and
 * the analytics; Initialize later attaches the player data, from which event keys and season
 * numbers are read. Season and boss fight reports keep a chain of levels going, where finishing
 * one step starts the next. Purchases take a detour through the backend and are reported from its
 * success reply. Weak tokens keep late replies and outdated subscriptions from acting.
 */
#include "game/online/TrackService.h"

#include <algorithm>
#include <array>

#include "engine/core/StringFormat.h"
#include "engine/storage/KeyValueStore.h"
#include "game/core/AppConfig.h"
#include "game/core/FormatUtils.h"
#include "game/core/RandomSource.h"
#include "game/core/RandomUtils.h"
#include "game/core/DebugManager.h"
#include "game/online/EventNameConstant.h"
#include "game/online/TrackHelper.h"
#include "engine/json/JsonRecord.h"
#include "game/online/backend/Client.h"
#include "game/online/backend/LumoAPIBaseHelper.h"
#include "game/online/backend/LumoDeviceCommonInfoFetcher.h"
#include "game/online/backend/LumoUserInfoCache.h"
#include "game/online/analytics/KoEventApiOperation.h"
#include "game/online/analytics/KoEventTracker.h"
#include "game/online/analytics/SimpleEncryption.h"
#include "game/online/backend/ShopPurchaseAPI.h"
#include "game/player/UserData.h"
#include "platform/analytics/AnalyticsSdk.h"
#include "platform/attribution/AttributionSdk.h"
#include "platform/social/SocialAppEvents.h"

namespace game {
namespace {

// These keys name values that persist on the device. Renaming one makes its counter start again at
// 1, or lets a once-only event go out a second time.
constexpr const char* KEY_LIFETIME_APP_LAUNCH = "key_lifetime_app_launch";
constexpr const char* KEY_LIFETIME_WATCHED_VIDEO = "key_lifetime_watched_video";
constexpr const char* KEY_LIFETIME_WATCH_VIDEO_HIGH = "key_lifetime_watch_video_high";
constexpr const char* KEY_LIFETIME_PURCHASED_IAP = "key_lifetime_purchased_iap";
constexpr const char* KEY_LIFETIME_IAP_INFO = "key_lifetime_buy_iap_{0}";
constexpr const char* LocalGroupKey = "local_group";
constexpr const char* CustomerUserIdKey = "customer_user_id";

// Milestones that send an attribution event.
constexpr std::array<int, 6> _logChapters = {5, 10, 15, 20, 25, 30};
// A milestone is sent when the count equals an entry, not when it passes one: launch 30 sends
// "launch_30", launch 31 sends nothing.
constexpr std::array<int, 6> _logAppLaunchTimes = {30, 50, 100, 200, 300, 500};
constexpr std::array<int, 6> _logWatchVideoTimes = {30, 50, 100, 200, 300, 500};

// Batch sizes of the event system's channels.
constexpr int AdSDKBatchSize = 6;
constexpr int BehaviorBatchSize = 6;
constexpr int MonetizationBatchSize = 2;

// The chapter whose unlock is also a social level event.
constexpr int SocialLevelChapter = 10;
// The video count that is also a social achievement.
constexpr int SocialAchievementVideoCount = 50;

// Payment source of the analytics service: the app store.
constexpr int AppStorePaySource = 1;

// A text member of a JSON object text; empty when the text or the member is missing.
std::string TextMember(const std::string& json, const char* key) {
  engine::json::Json parsed;
  // Unreadable text gives an empty string rather than an error, and an empty result can be fed
  // straight back in, so nested lookups can be chained without checks in between.
  if (!engine::json::Parse(json, parsed) || !parsed.is_object()) {
    return {};
  }
  const auto it = parsed.find(key);
  return it != parsed.end() && it->is_string() ? it->get<std::string>() : std::string();
}

template <std::size_t N>
bool Contains(const std::array<int, N>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

// Services holds references, so the objects passed in must outlive this service.
TrackService::TrackService(Services services) : mServices(services) {}

TrackService::TrackService()
    : TrackService(Services{engine::KeyValueStore::Default(), KoEventSystem::KoEventTracker::Instance(),
                            platform::AttributionSdk::Instance(), platform::AnalyticsSdk::Instance(),
                            platform::SocialAppEvents::Instance()}) {}

// The order matters: GroupUser must store the group before InitUmengTrack reads it back. The
// bundle id is kept because LogIapPurchase needs it long after the setup.
void TrackService::Setup(const TrackSetupInfo& info) {
  mBundleId = info.bundleId;
  GroupUser();
  InitKoEventTrack(info);
  InitUmengTrack(info.isDebug);
}

// The group is drawn once per device store and then kept, so a player stays in the same group over
// all later launches.
void TrackService::GroupUser() {
  if (mServices.store.Has(LocalGroupKey)) {
    return;
  }
  const std::string group = engine::Format("group_{0}", RandomSource::Shared().NextInt(1, 5));
  mServices.store.SetString(LocalGroupKey, group);
  mServices.store.Flush();
  LumoDeviceCommonInfoFetcher::SetUmengChannelString(group);
}

std::string TrackService::GenerateCustomerUserId() {
  return engine::Format("{0}_{1}_{2}", AppConfig::ClientName(), FormatUtils::GetTimestamp(),
                        RandomUtils::GenerateRandomString(8));
}

// Fills the data common to all events of the event system, from the app configuration, the device
// information and the cached user. The encryption key and the host are set before the tracker is
// configured.
void TrackService::InitKoEventTrack(const TrackSetupInfo& info) {
  const AppConfigModel& config = AppConfig::Model();
  KoEventSystem::SimpleEncryption::SetKey(config.KoEventKey);
  KoEventSystem::KoEventApiOperation::ConfigHost(info.isDevelopmentBuild ? config.KoEventDevHost
                                                                         : config.KoEventProductionHost);
  KoEventSystem::KoEventBaseData data;
  data.app_name = config.AppName;
  data.platform = "Android";
  data.app_version = LumoAPIBaseHelper::app_version;
  data.country_code = LumoDeviceCommonInfoFetcher::CountryCode();
  data.os_version = LumoDeviceCommonInfoFetcher::OSTypeVersion();
  data.device_type = LumoDeviceCommonInfoFetcher::DeviceModel();
  data.android_id = LumoDeviceCommonInfoFetcher::DeviceId();
  data.bundle_id = info.bundleId;
  // Only a local network connection counts as wifi; any other reachability text gives false.
  data.wifi = LumoDeviceCommonInfoFetcher::NetworkReachability() == "ReachableViaLocalAreaNetwork";
  data.gaid = LumoDeviceCommonInfoFetcher::AdvertiseId();
  // Empty when no user is cached yet; ConfigUserId supplies the id later.
  data.user_id = LumoUserInfoCache::Instance().CurrentUser().user_id.value_or("");
  // The customer id is generated on the first run and stored at once, so later launches report the
  // same one.
  std::string customerUserId = mServices.store.GetString(CustomerUserIdKey);
  if (customerUserId.empty()) {
    customerUserId = GenerateCustomerUserId();
    mServices.store.SetString(CustomerUserIdKey, customerUserId);
    mServices.store.Flush();
  }
  data.customer_user_id = customerUserId;
  KoEventSystem::KoEventTracker& ko = mServices.koEvents;
  ko.ConfigCommonData(std::move(data));
  ko.ConfigADSDKEventsSendingInterval(AdSDKBatchSize);
  ko.ConfigBehaviorEventsSendingInterval(BehaviorBatchSize);
  ko.ConfigMonetizationEventsSendingInterval(MonetizationBatchSize);
  // From here on the Config methods below pass their values through.
  _hasKoEventCommonConfig = true;
}

// The stored group goes in as the second start argument, which is why GroupUser has to run first.
void TrackService::InitUmengTrack(bool isDebug) {
  mServices.analytics.Start(AppConfig::Model().UmengAppKey, mServices.store.GetString(LocalGroupKey), isDebug);
}

void TrackService::LogEvent(const std::string& eventName, const std::string& eventKey,
                            const std::string& eventValue) {
  if (EchoesToConsole()) {
    OnConsoleLine(engine::Format("{0}:{1}-{2}", eventName, eventKey, eventValue));
  }
  // The map is a member reused for each event. Without the clear, the keys of earlier events would
  // be sent along with this one.
  _cachedEventDic.clear();
  _cachedEventDic[eventKey] = eventValue;
  mServices.analytics.Event(eventName, _cachedEventDic);
}

// Callers ask this first, so that no line is formatted when nobody listens or event logging is
// off.
bool TrackService::EchoesToConsole() const { return !OnConsoleLine.Empty() && DebugManager::Instance().IsLogEvent(); }

void TrackService::StartLevel(const std::string& level) {
  if (EchoesToConsole()) {
    OnConsoleLine("StartLevel:" + level);
  }
  mServices.analytics.StartLevel(level);
}

void TrackService::FinishLevel(const std::string& level) {
  if (EchoesToConsole()) {
    OnConsoleLine("FinishLevel:" + level);
  }
  mServices.analytics.FinishLevel(level);
}

void TrackService::LogAppsflyerEvent(const std::string& eventName) { mServices.attribution.TrackEvent(eventName, {}); }

// Before the social SDK is initialised the purchase is dropped here, not queued for later.
void TrackService::LogFacebookParchase(const std::string& contentId, float price, const std::string& currency) {
  if (mServices.social.IsInitialized()) {
    mServices.social.LogPurchase(price, currency, {{"fb_content_id", contentId}});
  }
}

void TrackService::LogSocialEvent(const std::string& eventName, const std::string& description) {
  if (mServices.social.IsInitialized()) {
    mServices.social.LogAppEvent(eventName, std::nullopt, {{"fb_description", description}});
  }
}

// Season 10 starts level "chapter10-1", sends "unlock_chapter10" to attribution and logs the
// social level event. Season 7 only starts "chapter7-1", as 7 is not in the milestone list.
void TrackService::LogNewChapterUnlocked(int season) {
  StartLevel(engine::Format("chapter{0}-1", season));
  if (Contains(_logChapters, season)) {
    LogAppsflyerEvent(engine::Format(EventNameConstant::UNLOCK_CHAPTER, season));
  }
  if (season == SocialLevelChapter) {
    LogSocialEvent("fb_mobile_level_achieved", engine::Format(EventNameConstant::UNLOCK_CHAPTER, season));
  }
}

// A missing key counts as zero, so the first call returns 1. The new value is set but not flushed;
// the caller flushes once after all its changes.
int TrackService::CountLifetime(const char* key) {
  const int count = mServices.store.Has(key) ? mServices.store.GetInt(key) + 1 : 1;
  mServices.store.SetInt(key, count);
  return count;
}

void TrackService::LogAppLaunch() {
  const int launches = CountLifetime(KEY_LIFETIME_APP_LAUNCH);
  if (Contains(_logAppLaunchTimes, launches)) {
    LogAppsflyerEvent(engine::Format(EventNameConstant::LAUNCH_TIMES, launches));
  }
  mServices.store.Flush();
}

// Each shown video goes to the event system, then through two independent checks: the once-only
// event for a high placement, and the lifetime count. The single flush at the end covers both the
// flag and the counter.
void TrackService::LogVideoImp(const std::string& networkName, const std::string& placementKey,
                               const std::string& placementId, const std::string& scenario) {
  mServices.koEvents.TrackAdEvent(KoEventSystem::KoMonetizationEventEnum::video_imp,
                                  TrackHelper::ParsePlatformName(networkName), placementKey, placementId, scenario);
  // Without a configured placement list no video counts as high. The stored flag limits the event
  // to the first match, whichever placement it came from.
  if (_highVideoPlacementIds &&
      std::find(_highVideoPlacementIds->begin(), _highVideoPlacementIds->end(), placementId) !=
          _highVideoPlacementIds->end() &&
      !mServices.store.Has(KEY_LIFETIME_WATCH_VIDEO_HIGH)) {
    LogAppsflyerEvent(EventNameConstant::WATCH_VIDEO_HIGH);
    LogSocialEvent("fb_mobile_content_view", EventNameConstant::WATCH_VIDEO_HIGH);
    mServices.store.SetInt(KEY_LIFETIME_WATCH_VIDEO_HIGH, 1);
  }
  // On the 50th video both checks below hold: attribution gets "watch_video_50" and the social
  // achievement carries the same text. The 100th reaches attribution only.
  const int videos = CountLifetime(KEY_LIFETIME_WATCHED_VIDEO);
  if (Contains(_logWatchVideoTimes, videos)) {
    LogAppsflyerEvent(engine::Format(EventNameConstant::WATCH_VIDEO_TIMES, videos));
  }
  if (videos == SocialAchievementVideoCount) {
    LogSocialEvent("fb_mobile_achievement_unlocked", engine::Format(EventNameConstant::WATCH_VIDEO_TIMES, videos));
  }
  mServices.store.Flush();
}

void TrackService::Initialize(UserData& userData) {
  mUserData = &userData;
  // Replacing the token expires the weak pointers held by the handlers of an earlier call. Those
  // handlers stay subscribed but do nothing, so a soft restart does not report a season move
  // twice. The token also expires when the service is destroyed, before a handler could touch it.
  mLevelTracking = std::make_shared<int>(0);
  const std::weak_ptr<int> live = mLevelTracking;
  userData.OnAscensionStarted.Add([this, live] {
    if (!live.expired()) {
      OnAscensionStarted();
    }
  });
  userData.OnAscensionFinished.Add([this, live] {
    if (!live.expired()) {
      OnAscensionFinished();
    }
  });
}

void TrackService::LogOnGoalFinished() {
  LogEvent(EventNameConstant::COMPLETE_TASKS, CommonEventKey(), TrackHelper::CommonEventValue);
}

// With season 3 and 5 breakpoints, reaching 2 completes and finishes "chapter3-2" and starts
// "chapter3-3". Reaching 5 finishes "chapter3-5" and starts "chapter3-party". A report of 6 is
// beyond the last step and is ignored.
void TrackService::OnBossFightBreakpointReached(int reached, int required) {
  const int season = CurrentSeasonIndex();
  if (reached > required) {
    return;
  }
  const std::string level = engine::Format("chapter{0}-{1}", season, reached);
  LogEvent(EventNameConstant::COMPLETE_CHAPTERS, CommonEventKey(), level);
  FinishLevel(level);
  StartLevel(reached < required ? engine::Format("chapter{0}-{1}", season, reached + 1)
                                : engine::Format("chapter{0}-party", season));
}

void TrackService::OnCashRequirementBreakpointReached(int reachedCount) {
  // The event town is one chapter; its thresholds are the steps.
  LogEvent(EventNameConstant::COMPLETE_CHAPTERS, CommonEventKey(), engine::Format("chapter{0}-{1}", 1, reachedCount));
}

// Falls back to "main" so that events can be logged before Initialize has supplied the player
// data.
std::string TrackService::CommonEventKey() const {
  return mUserData ? TrackHelper::CommonEventKey(*mUserData) : std::string("main");
}

// Precondition: Initialize has run, since the season has no fallback value as the event key does.
int TrackService::CurrentSeasonIndex() const { return mUserData->CurrentUserVariedData()->ActiveSeasonIndex(); }

// Closes the "party" level that the last boss fight breakpoint started. The text must match the
// one built there, or the level would be finished under a name that was never started.
void TrackService::OnAscensionStarted() {
  const std::string level = engine::Format("chapter{0}-party", CurrentSeasonIndex());
  LogEvent(EventNameConstant::COMPLETE_CHAPTERS, CommonEventKey(), level);
  FinishLevel(level);
}

// The season is read when the event fires, so the chapter reported as unlocked is the one active
// at that moment.
void TrackService::OnAscensionFinished() { LogNewChapterUnlocked(CurrentSeasonIndex()); }

LumoIAPProductInfo TrackService::BuildIAPProductInfo(const PurchasedProductInfo& product,
                                                     const std::string& packageName) {
  LumoIAPProductInfo info;
  info.productId = product.productId;
  info.transactionId = product.transactionId;
  info.price = product.localizedPriceString;
  info.packageName = packageName;
  // The receipt nests JSON texts: Payload, then its "json" member.
  const std::string payload = TextMember(product.receipt, "Payload");
  // Payload is itself a JSON text inside the receipt, with the signature as a direct member. The
  // purchase token sits one text deeper, hence the nested call. A part missing at any depth leaves
  // just its own field empty.
  info.base64Receipt = TextMember(payload, "signature");
  info.purchaseToken = TextMember(TextMember(payload, "json"), "purchaseToken");
  return info;
}

// The product and price are copied into the reply handler because the answer arrives after this
// call has returned. The weak token is tested before the service is used. A network error ends the
// matter without a report.
void TrackService::LogIapPurchase(const PurchasedProductInfo& product, double usdPrice) {
  Client::CommitIAPPurchase(
      BuildIAPProductInfo(product, mBundleId), DebugManager::Instance().IsDebug(),
      [this, alive = std::weak_ptr<int>(mAlive), product, usdPrice](const LumoShopPurchaseAPIOutput&) {
        if (!alive.expired()) {
          OnIapPurchaseChecked(product, usdPrice);
        }
      },
      [](const NetworkError&) {}, true);
}

// Runs after the backend's reply and fans the purchase out. Two of the reports are limited by
// stored flags: the buyer event goes out for the first purchase on the device, the price event for
// the first purchase at each price. The others go out every time.
void TrackService::OnIapPurchaseChecked(const PurchasedProductInfo& product, double usdPrice) {
  // Test purchases of a debug build stay out of the analytics unless events are being logged.
  const DebugManager& debug = DebugManager::Instance();
  if (debug.IsDebug() && !debug.IsLogEvent()) {
    return;
  }
  LogEvent(EventNameConstant::CHECK_BUY_IAP, CommonEventKey(), product.productId);
  mServices.koEvents.TrackIAPEvent(KoEventSystem::KoMonetizationEventEnum::iap, product.productId,
                                   product.localizedTitle, product.localizedPrice, product.isoCurrencyCode, "");
  if (!mServices.store.Has(KEY_LIFETIME_PURCHASED_IAP)) {
    LogAppsflyerEvent(EventNameConstant::IAP_USER);
    mServices.store.SetInt(KEY_LIFETIME_PURCHASED_IAP, 1);
    mServices.store.Flush();
  }
  // The price is part of the store key, so each price has its own flag. Buying twice at one price
  // sends the event once; a second price sends another.
  const std::string priceKey = engine::Format(KEY_LIFETIME_IAP_INFO, usdPrice);
  if (!mServices.store.Has(priceKey)) {
    LogAppsflyerEvent(engine::Format(EventNameConstant::BUY_IAP, usdPrice));
    mServices.store.SetInt(priceKey, 1);
    mServices.store.Flush();
  }
  // The social event takes the price in the store's local currency together with its currency
  // code, while the analytics payment below takes the US dollar price.
  LogFacebookParchase(product.productId, static_cast<float>(product.localizedPrice), product.isoCurrencyCode);
  mServices.analytics.Pay(usdPrice, AppStorePaySource, product.productId, 1, usdPrice);
}

// Like the two methods after it, this ignores the value before Setup has configured the event
// system. Nothing is remembered, so the caller has to come after Setup.
void TrackService::ConfigAdvertiseId(const std::string& advertiseId) {
  if (_hasKoEventCommonConfig) {
    mServices.koEvents.ConfigAdvertiseId(advertiseId);
  }
}

void TrackService::ConfigUserId(const std::string& userId) {
  if (_hasKoEventCommonConfig) {
    mServices.koEvents.ConfigUserId(userId);
  }
}

void TrackService::ConfigVideoConfig(const std::string& videoConfigJson) {
  if (_hasKoEventCommonConfig) {
    mServices.koEvents.ConfigAdConfig(videoConfigJson);
  }
}

// Replaces the whole list; nullopt switches the high placement check in LogVideoImp off.
void TrackService::ConfigHighVideoPlacementIds(std::optional<std::vector<std::string>> placementIds) {
  _highVideoPlacementIds = std::move(placementIds);
}

}  // namespace game
