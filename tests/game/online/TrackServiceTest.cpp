#include "game/online/TrackService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string_view>

#include "game/core/AppConfig.h"
#include "engine/storage/Files.h"
#include "engine/storage/KeyValueStore.h"
#include "game/core/SingletonRegistry.h"
#include "game/debug/ConsoleService.h"
#include "game/core/DebugManager.h"
#include "game/online/backend/LumoAPIBaseHelper.h"
#include "game/online/backend/LumoDeviceCommonInfoFetcher.h"
#include "game/online/backend/NetworkManager.h"
#include "game/online/backend/ShopPurchaseAPI.h"
#include "game/player/UserData.h"
#include "game/player/UserVariedData.h"
#include "tests/engine/net/LoopbackServer.h"
#include "game/online/analytics/KoEventTestHost.h"
#include "game/online/analytics/KoEventTracker.h"
#include "platform/analytics/AnalyticsStandIn.h"
#include "platform/attribution/AttributionStandIn.h"
#include "platform/social/SocialAppEventsStandIn.h"
#include "tests/game/online/backend/BackendTestSetup.h"
#include "tests/platform/TempDataFolder.h"

namespace game {
namespace {

using KoEventSystem::KoEventTracker;

// Holds when no character falls outside the alphabet. Empty text passes too, so callers check the
// length as well.
bool AllOf(std::string_view text, std::string_view alphabet) {
  return text.find_first_not_of(alphabet) == std::string_view::npos;
}

// "tycoon_android_" + 13 digits of Unix milliseconds + "_" + 8 of 0-9a-z.
bool IsCustomerUserId(std::string_view id) {
  // The prefix has 15 characters, so a valid id has 15 + 13 + 1 + 8 = 37, with the separator at
  // index 28 and the random part from 29. The size is compared first, and the short-circuit keeps
  // the later index and substr calls within the text.
  constexpr std::string_view prefix = "tycoon_android_";
  return id.size() == prefix.size() + 13 + 1 + 8 && id.substr(0, prefix.size()) == prefix &&
         AllOf(id.substr(prefix.size(), 13), "0123456789") && id[prefix.size() + 13] == '_' &&
         AllOf(id.substr(prefix.size() + 14), "0123456789abcdefghijklmnopqrstuvwxyz");
}

class TrackServiceTest : public ::testing::Test {
 protected:
  TrackServiceTest() {
    deviceInfo = std::make_shared<tests::FakeDevice>();
    LumoDeviceCommonInfoFetcher::SetCommonInfo(deviceInfo);
    LumoAPIBaseHelper::app_version = "1.2.0";
    attribution.Reset();
    analytics.Journal().Clear();
    social.Journal().Clear();
    social.SetInitialized(true);
    senders.AnswerAll(true);
    ForgetDebugSwitches();
    Launch();
  }

  // A new process on the same device.
  void Launch() {
    // The service was built on the tracker, and both on the device, so they go in this order
    // before the relaunch and are made again in the reverse order.
    service.reset();
    tracker.reset();
    device.Relaunch();
    tracker = std::make_unique<KoEventTracker>(device.Host(), senders.Channels());
    service = std::make_unique<TrackService>(
        TrackService::Services{*device.store, *tracker, attribution, analytics, social});
  }

  ~TrackServiceTest() override {
    LumoDeviceCommonInfoFetcher::SetCommonInfo(nullptr);
    ForgetDebugSwitches();
  }

  // The debug switches live in the device's default store.
  static void ForgetDebugSwitches() {
    // The store is emptied before the singletons are reset, so one created afterwards finds no
    // earlier switch to read.
    engine::KeyValueStore::Default().DeleteAll();
    SingletonRegistry::ResetAllForTests();
  }

  TrackSetupInfo Info() const {
    TrackSetupInfo info;
    info.bundleId = "com.example.tycoon";
    return info;
  }

  std::vector<std::string> AttributionEvents() const {
    std::vector<std::string> events;
    for (const auto& line : attribution.Journal().Lines()) {
      if (line.rfind("Event ", 0) == 0) {
        // Takes the word after "Event ": in "Event launch_30 ..." the next space is at 15, and 15
        // - 6 = 9 characters give "launch_30". When no space follows, the count becomes huge and
        // substr stops at the end of the line.
        events.push_back(line.substr(6, line.find(' ', 6) - 6));
      }
    }
    return events;
  }

  platform::testing::TempDataFolder folder;
  std::shared_ptr<tests::FakeDevice> deviceInfo;
  KoEventSystem::testing::FakeDevice device;
  KoEventSystem::testing::RecordingSenders senders;
  // Declared after the device and the senders and before the service, so destruction takes the
  // service first, then the tracker, then what both were built on.
  std::unique_ptr<KoEventTracker> tracker;
  std::unique_ptr<TrackService> service;
  platform::AttributionStandIn& attribution = platform::AttributionStandIn::Instance();
  platform::AnalyticsStandIn& analytics = platform::AnalyticsStandIn::Instance();
  platform::SocialAppEventsStandIn& social = platform::SocialAppEventsStandIn::Instance();
};

TEST_F(TrackServiceTest, ThirtiethLaunchSendsItsMilestoneOnceAcrossRestarts) {
  // Stops one short of the milestone, so the restart falls between launches 29 and 30 and only a
  // stored count can make the next call the thirtieth.
  for (int i = 1; i <= 29; ++i) {
    service->LogAppLaunch();
  }
  EXPECT_TRUE(AttributionEvents().empty());
  Launch();  // the count lives in the device store
  service->LogAppLaunch();
  EXPECT_EQ(AttributionEvents(), std::vector<std::string>{"launch_30"});
  service->LogAppLaunch();
  EXPECT_EQ(AttributionEvents(), std::vector<std::string>{"launch_30"});
  // 31 launches are done by now (29, one after the restart and one more), so the loop goes on with
  // 32 and ends exactly on 50.
  for (int i = 32; i <= 50; ++i) {
    service->LogAppLaunch();
  }
  EXPECT_EQ(AttributionEvents(), (std::vector<std::string>{"launch_30", "launch_50"}));
  EXPECT_EQ(device.store->GetInt("key_lifetime_app_launch"), 50);
}

TEST_F(TrackServiceTest, FirstHighValueVideoIsReportedOnce) {
  // Only ids in this list count as high value. "low-1" is outside it, and the second "high-1" view
  // comes too late to be the first, although its place differs.
  service->ConfigHighVideoPlacementIds(std::vector<std::string>{"high-1"});
  service->LogVideoImp("vungle", "global", "low-1", "DoubleCash");
  service->LogVideoImp("vungle", "global", "high-1", "DoubleCash");
  service->LogVideoImp("vungle", "global", "high-1", "FreeBonus");
  EXPECT_EQ(AttributionEvents(), std::vector<std::string>{"watch_video_high"});
  EXPECT_EQ(social.Journal().Lines(),
            std::vector<std::string>{"AppEvent fb_mobile_content_view value=none {fb_description=watch_video_high}"});
  // Still 1 after two high-value views, so it marks that the milestone was reached and is no
  // running total.
  EXPECT_EQ(device.store->GetInt("key_lifetime_watch_video_high"), 1);
}

TEST_F(TrackServiceTest, VideoCountMilestonesAndTheFiftiethAchievement) {
  // One run passes both milestones: attribution gets 30 and 50, the social journal only 50. "unit"
  // was never configured as a high placement, so no watch_video_high appears among them.
  for (int i = 1; i <= 50; ++i) {
    service->LogVideoImp("admob", "global", "unit", "DoubleCash");
  }
  EXPECT_EQ(AttributionEvents(), (std::vector<std::string>{"watch_video_30", "watch_video_50"}));
  EXPECT_EQ(social.Journal().Lines(), std::vector<std::string>{
                                          "AppEvent fb_mobile_achievement_unlocked value=none "
                                          "{fb_description=watch_video_50}"});
}

TEST_F(TrackServiceTest, VideoImpressionGoesToTheEventSystemWithItsPlatform) {
  service->Setup(Info());
  // After Setup, monetization events leave in pairs. An interval of 1 sends each impression in a
  // batch of its own, which is why both checks below read index 0 of separate batches.
  tracker->ConfigMonetizationEventsSendingInterval(1);
  service->LogVideoImp("ironsource", "global", "is-1", "FreeBonus");
  service->LogVideoImp("adcolony", "global", "ac-1", "DoubleCash");
  ASSERT_EQ(senders.monetization->sent.size(), 2u);
  const auto first = KoEventSystem::testing::ParseJson(senders.monetization->sent[0].json)["events"][0];
  EXPECT_EQ(first["event_name"], "video_imp");
  EXPECT_EQ(first["ad_platform"], "ironsource");
  EXPECT_EQ(first["placement_key"], "global");
  EXPECT_EQ(first["placement_id"], "is-1");
  EXPECT_EQ(first["place"], "FreeBonus");
  // A network without a platform value is still reported, under the name "count", and not dropped.
  EXPECT_EQ(KoEventSystem::testing::ParseJson(senders.monetization->sent[1].json)["events"][0]["ad_platform"],
            "count");
}

TEST_F(TrackServiceTest, ChapterUnlocksStartTheLevelAndSendTheirMilestones) {
  struct Case {
    int season;
    std::vector<std::string> attribution;
    std::size_t socialLines;
  };
  // Seasons 1 and 11 reach no milestone, 5 reaches the attribution service only, and 10 reaches
  // both it and the social journal.
  const Case cases[] = {{1, {}, 0}, {5, {"unlock_chapter5"}, 0}, {10, {"unlock_chapter10"}, 1}, {11, {}, 0}};
  for (const Case& c : cases) {
    // Emptied for each case, so the expected lists hold that case's lines alone.
    attribution.Journal().Clear();
    analytics.Journal().Clear();
    social.Journal().Clear();
    service->LogNewChapterUnlocked(c.season);
    EXPECT_EQ(analytics.Journal().Lines(), std::vector<std::string>{"StartLevel chapter" + std::to_string(c.season) + "-1"});
    EXPECT_EQ(AttributionEvents(), c.attribution) << c.season;
    EXPECT_EQ(social.Journal().Lines().size(), c.socialLines) << c.season;
  }
  EXPECT_EQ(social.Journal().Lines().size(), 0u);
  // Case 11 left the social journal empty, so season 10 is unlocked again to read its line. Unlike
  // the launch milestones, this one is sent each time it is asked for.
  service->LogNewChapterUnlocked(10);
  EXPECT_EQ(social.Journal().Lines().back(),
            "AppEvent fb_mobile_level_achieved value=none {fb_description=unlock_chapter10}");
}

TEST_F(TrackServiceTest, EventsReachTheAnalyticsServiceAndTheConsoleWhileEventLoggingIsOn) {
  DebugManager& debug = DebugManager::Instance();
  // The service only raises its console lines. This link is what carries them into the log files
  // read below.
  service->OnConsoleLine.Add([](const std::string& line) { ConsoleService::Log(line); });
  service->LogEvent("open_shop", "main", "icon");
  debug.SetIsLogEvent(true);  // reads as off outside debug mode
  service->LogEvent("open_shop", "main", "coins");
  debug.SetIsDebug(true);
  service->LogEvent("buy_boxes", "main", "gold_box");
  service->StartLevel("chapter2-1");
  service->FinishLevel("chapter2-1");
  debug.SetIsLogEvent(false);
  service->LogEvent("open_shop", "main", "cash");
  ConsoleService::FinishLog();
  std::string console;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
    if (entry.path().filename().string().rfind("track_", 0) == 0) {
      // A file that cannot be read counts as empty text and so shows up as missing lines in the
      // comparison.
      console += engine::Files::ReadAll(entry.path()).value_or("");
    }
  }
  EXPECT_EQ(console, "buy_boxes:main-gold_box\n\nStartLevel:chapter2-1\n\nFinishLevel:chapter2-1\n\n");
  // Analytics gets all six calls whatever the switches say, while the console got only the three
  // made with both switches on.
  EXPECT_EQ(analytics.Journal().Lines(),
            (std::vector<std::string>{"Event open_shop {main=icon}", "Event open_shop {main=coins}",
                                      "Event buy_boxes {main=gold_box}", "StartLevel chapter2-1",
                                      "FinishLevel chapter2-1", "Event open_shop {main=cash}"}));
}

TEST_F(TrackServiceTest, SocialPurchaseOnlyOnceTheSdkIsInitialised) {
  social.SetInitialized(false);
  service->LogFacebookParchase("coins_1", 0.99f, "USD");
  EXPECT_TRUE(social.Journal().Lines().empty());
  social.SetInitialized(true);
  // Only this purchase appears, so the one made before initialisation is dropped and not kept for
  // later.
  service->LogFacebookParchase("coins_1", 0.99f, "USD");
  EXPECT_EQ(social.Journal().Lines(), std::vector<std::string>{"Purchase 0.99 USD {fb_content_id=coins_1}"});
}

TEST_F(TrackServiceTest, SetupGroupsTheInstallOnceAndKeepsItsCustomerId) {
  service->Setup(Info());
  const std::string group = device.store->GetString("local_group");
  // The group may be any of the four, so the test accepts each and then follows the chosen one: it
  // must turn up as the analytics channel and in UmengChannelString.
  EXPECT_TRUE(group == "group_1" || group == "group_2" || group == "group_3" || group == "group_4") << group;
  const std::string customer = device.store->GetString("customer_user_id");
  EXPECT_TRUE(IsCustomerUserId(customer)) << customer;
  EXPECT_EQ(analytics.Journal().Lines().back(), "Start appKey=(set) channel=" + group + " log=False");

  // Null until Setup has run, hence the assertion before the fields are read. The bundle id comes
  // from Info and the app version from the fixture's constructor.
  const auto* common = tracker->CommonData();
  ASSERT_NE(common, nullptr);
  EXPECT_EQ(common->customer_user_id, customer);
  EXPECT_EQ(common->app_name, "Tycoon");
  EXPECT_EQ(common->platform, "Android");
  EXPECT_EQ(common->country_code, "DE");
  EXPECT_EQ(common->device_type, "Test Phone");
  EXPECT_EQ(common->os_version, "Linux 6");
  EXPECT_EQ(common->android_id, "device-1");
  EXPECT_EQ(common->app_version, "1.2.0");
  EXPECT_EQ(common->bundle_id, "com.example.tycoon");
  EXPECT_TRUE(common->wifi);
  EXPECT_EQ(LumoDeviceCommonInfoFetcher::UmengChannelString(), group);
  EXPECT_EQ(tracker->AdSDKHandler().Events_Sending_Trigger_Count(), 6);
  EXPECT_EQ(tracker->BehaviorHandler().Events_Sending_Trigger_Count(), 6);
  EXPECT_EQ(tracker->MonetizationHandler().Events_Sending_Trigger_Count(), 2);

  Launch();
  // Writes a known group over the stored one. Setup must leave it as it is and must also find the
  // customer id of the first run again.
  device.store->SetString("local_group", "group_3");
  service->Setup(Info());
  EXPECT_EQ(device.store->GetString("local_group"), "group_3");
  EXPECT_EQ(tracker->CommonData()->customer_user_id, customer);
}

TEST_F(TrackServiceTest, IdentifiersReachTheEventSystemOnlyAfterSetup) {
  // Identifiers given before Setup create no common data, so the same calls are repeated after it
  // and only the later values are expected.
  service->ConfigUserId("early");
  service->ConfigAdvertiseId("gaid-early");
  EXPECT_EQ(tracker->CommonData(), nullptr);
  service->Setup(Info());
  service->ConfigAdvertiseId("gaid-1");
  service->ConfigUserId("u-1");
  service->ConfigVideoConfig(R"({"video":[]})");
  EXPECT_EQ(tracker->CommonData()->gaid, "gaid-1");
  EXPECT_EQ(tracker->CommonData()->user_id, "u-1");
  // The first advertising id records the first launch and the launch, sent together.
  ASSERT_EQ(senders.monetization->sent.size(), 1u);
  // Two events meet the monetization trigger count of 2, so they leave as one batch.
  EXPECT_EQ(KoEventSystem::testing::ParseJson(senders.monetization->sent[0].json)["events"].size(), 2u);
}

// A checked purchase against a backend on loopback that accepts every receipt.
TEST_F(TrackServiceTest, AcceptedPurchasesSendTheirFirstTimeMilestonesOnce) {
  tests::LoopbackServer backend;
  backend.SetReply(200, "OK", "{}");
  tests::BackendTestSetup setup(backend.Url(""));
  service->Setup(Info());
  // Sends each purchase event by itself, so three purchases make three batches and the last one,
  // index 2, belongs to "coins_500".
  tracker->ConfigMonetizationEventsSendingInterval(1);
  auto purchase = [&](const std::string& productId, double usdPrice) {
    PurchasedProductInfo product;
    product.productId = productId;
    product.localizedTitle = "Coins";
    product.localizedPrice = usdPrice;
    product.isoCurrencyCode = "USD";
    const std::size_t before = backend.Requests().size();
    const std::size_t paid = analytics.Journal().Lines().size();
    service->LogIapPurchase(product, usdPrice);
    // Waits for at least two new analytics lines, the check event and the payment. With one line
    // before the purchase, the wait ends at three. The server answers only while it is polled, so
    // the second function has to keep running. A failed assertion here leaves the lambda, not the
    // test.
    ASSERT_TRUE(tests::BackendTestSetup::PumpUntil(
        [&] { return analytics.Journal().Lines().size() > paid + 1; }, [&] { backend.Poll(); }));
    EXPECT_EQ(backend.Requests().size(), before + 1);
    // rfind with position 0 can only match at the start, so a result of 0 means that the target
    // begins with this path.
    EXPECT_EQ(backend.Requests().back().target.rfind("/shop/purchase/iap_check_only/", 0), 0u);
  };
  purchase("coins_100", 0.99);
  // The same product again: its check event is counted twice, but neither "iap_user" nor the
  // milestone for 0.99 is repeated. The 4.99 purchase then adds only the milestone of its own
  // price.
  purchase("coins_100", 0.99);
  purchase("coins_500", 4.99);
  EXPECT_EQ(AttributionEvents(), (std::vector<std::string>{"iap_user", "buy_iap_0.99", "buy_iap_4.99"}));
  const auto& lines = analytics.Journal().Lines();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Event check_buy_iap {main=coins_100}"), 2);
  EXPECT_EQ(lines.back(), "Pay cash=4.99 source=1 item=coins_500 amount=1 price=4.99");
  EXPECT_EQ(social.Journal().Lines().back(), "Purchase 4.99 USD {fb_content_id=coins_500}");
  ASSERT_EQ(senders.monetization->sent.size(), 3u);
  const auto iap = KoEventSystem::testing::ParseJson(senders.monetization->sent[2].json)["events"][0];
  EXPECT_EQ(iap["event_name"], "iap");
  EXPECT_EQ(iap["product_id"], "coins_500");
  EXPECT_EQ(iap["price"], 4.99);
}

// Debug builds check their purchases in the sandbox and report them only while events are logged.
TEST_F(TrackServiceTest, DebugModePurchasesAreSandboxedAndReportedOnlyWhileEventsAreLogged) {
  tests::LoopbackServer backend;
  backend.SetReply(200, "OK", "{}");
  tests::BackendTestSetup setup(backend.Url(""));
  service->Setup(Info());
  struct Case {
    bool debug;
    bool logEvent;
    bool reported;
  };
  // Outside debug mode the purchase is reported. In debug mode the event switch decides, and the
  // check still reaches the server in the case that reports nothing.
  for (const Case c : {Case{false, true, true}, Case{true, false, false}, Case{true, true, true}}) {
    DebugManager::Instance().SetIsDebug(c.debug);
    DebugManager::Instance().SetIsLogEvent(c.logEvent);
    analytics.Journal().Clear();
    PurchasedProductInfo product;
    product.productId = "coins_100";
    const std::size_t before = backend.Requests().size();
    service->LogIapPurchase(product, 0.99);
    // The second case writes no journal line to wait for, so the wait watches the network instead.
    // The request count is needed as well, because nothing in flight is also true before the
    // request has started.
    ASSERT_TRUE(tests::BackendTestSetup::PumpUntil([&] { return NetworkManager::Instance().InFlightCount() == 0 &&
                                                               backend.Requests().size() > before; },
                                                   [&] { backend.Poll(); }));
    const std::string& body = backend.Requests().back().body;
    EXPECT_NE(body.find(c.debug ? R"("is_sandbox":"true")" : R"("is_sandbox":"false")"), std::string::npos) << body;
    const auto& lines = analytics.Journal().Lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Event check_buy_iap {main=coins_100}"), c.reported ? 1 : 0)
        << c.debug << c.logEvent;
  }
}

TEST_F(TrackServiceTest, RefusedPurchaseCheckReportsNothing) {
  tests::LoopbackServer backend;
  backend.SetReply(500, "Internal Server Error", "");
  tests::BackendTestSetup setup(backend.Url(""));
  service->Setup(Info());
  // Setup has already written its start line, which would spoil the check for an empty journal.
  analytics.Journal().Clear();
  PurchasedProductInfo product;
  product.productId = "coins_100";
  service->LogIapPurchase(product, 0.99);
  // First waits until the request has reached the server, then until nothing is in flight. In this
  // order the second condition means that the refusal was handled, not that the call had yet to
  // begin.
  ASSERT_TRUE(tests::BackendTestSetup::PumpUntil([&] { return !backend.Requests().empty(); }, [&] { backend.Poll(); }));
  ASSERT_TRUE(tests::BackendTestSetup::PumpUntil([] { return NetworkManager::Instance().InFlightCount() == 0; },
                                                 [&] { backend.Poll(); }));
  EXPECT_TRUE(analytics.Journal().Lines().empty());
  EXPECT_TRUE(AttributionEvents().empty());
}

TEST_F(TrackServiceTest, SeasonMoveReportsTheChapterPartyAndTheNewChapter) {
  UserData userData;
  service->Initialize(userData);
  // The season index is set by hand before each event because the handlers read it when the event
  // fires: the start reports chapter 4 as finished, the finish reports chapter 5 as begun.
  userData.CurrentUserVariedData()->SetActiveSeasonIndex(4);
  userData.OnAscensionStarted.Invoke();
  userData.CurrentUserVariedData()->SetActiveSeasonIndex(5);
  userData.OnAscensionFinished.Invoke();
  EXPECT_EQ(analytics.Journal().Lines(),
            (std::vector<std::string>{"Event complete_chapters {main=chapter4-party}", "FinishLevel chapter4-party",
                                      "StartLevel chapter5-1"}));
  EXPECT_EQ(AttributionEvents(), std::vector<std::string>{"unlock_chapter5"});
}

TEST(TrackServiceStatic, GameInstanceStartsOnTheDefaultServices) {
  platform::testing::TempDataFolder folder;
  KoEventSystem::testing::FakeDevice device;  // a clean engine for the scheduler object
  TrackService::Instance().Setup(TrackSetupInfo{});
  EXPECT_NE(KoEventTracker::Instance().CommonData(), nullptr);
  EXPECT_TRUE(KoEventTracker::Instance().Scheduler());
  // Drops the game's instances, so the next call to Instance makes a tracker without common data.
  // That call leaves a new instance behind, which the second reset removes.
  SingletonRegistry::ResetAllForTests();
  EXPECT_EQ(KoEventTracker::Instance().CommonData(), nullptr);
  SingletonRegistry::ResetAllForTests();
}

TEST(TrackServiceStatic, KeysOfTheBuildHaveTheirShapes) {
  EXPECT_EQ(AppConfig::Model().UmengAppKey.size(), 24u);
  EXPECT_TRUE(AllOf(AppConfig::Model().UmengAppKey, "0123456789abcdef"));
  EXPECT_EQ(AppConfig::Model().KoEventKey.size(), 16u);
  EXPECT_FALSE(AppConfig::Model().KoEventDevHost.empty());
  EXPECT_FALSE(AppConfig::Model().KoEventProductionHost.empty());
}

TEST(TrackServiceStatic, CustomerUserIdHasClientTimeAndRandomPart) {
  const std::string first = TrackService::GenerateCustomerUserId();
  EXPECT_TRUE(IsCustomerUserId(first)) << first;
  // Two ids made within the same millisecond share their time part, so the 8 random characters
  // have to tell them apart.
  EXPECT_NE(first, TrackService::GenerateCustomerUserId());
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST(TrackServiceReceipt, ReadsSignatureAndTokenFromTheNestedPayload) {
  PurchasedProductInfo product;
  product.productId = "coins_100";
  product.transactionId = "GPA.1";
  product.localizedPriceString = "$0.99";
  // JSON nested three deep: Payload is a string holding an object, and its "json" member is again
  // a string holding the object with the token. Each level needs a parse of its own. The signature
  // sits in the middle level and becomes base64Receipt.
  product.receipt =
      R"({"Store":"GooglePlay","Payload":"{\"json\":\"{\\\"purchaseToken\\\":\\\"tok-1\\\"}\",\"signature\":\"c2ln\"}"})";
  const LumoIAPProductInfo info = TrackService::BuildIAPProductInfo(product, "com.example.tycoon");
  EXPECT_EQ(info.productId, "coins_100");
  EXPECT_EQ(info.transactionId, "GPA.1");
  EXPECT_EQ(info.price, "$0.99");
  EXPECT_EQ(info.packageName, "com.example.tycoon");
  EXPECT_EQ(info.base64Receipt, "c2ln");
  EXPECT_EQ(info.purchaseToken, "tok-1");
  // Each text breaks the chain at another point: nothing to parse, no JSON, a Payload that is a
  // number, and an innermost text that is an array without a signature beside it. Both fields must
  // come out empty, with no error raised.
  for (const char* bad : {"", "not json", R"({"Payload":5})", R"({"Payload":"{\"json\":\"[1]\"}"})"}) {
    product.receipt = bad;
    const LumoIAPProductInfo empty = TrackService::BuildIAPProductInfo(product, "p");
    EXPECT_EQ(empty.base64Receipt, "") << bad;
    EXPECT_EQ(empty.purchaseToken, "") << bad;
  }
}

}  // namespace
}  // namespace game
