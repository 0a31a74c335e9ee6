/*
 * Drives the static Client calls against a loopback HTTP server and checks both directions: the
 * requests that reach the wire and the callbacks that a scripted reply sets off. Each test builds
 * a ClientOnLoopback first, which points the client's settings at its own server. The calls return
 * before the exchange is over, so a test has to pump through AwaitRequest or Pump before it looks
 * at a request or a reply. Tests that expect no traffic read the in-flight count right after the
 * call instead. The user cache, the network manager and the client name are shared by the whole
 * process.
 */
#include "game/online/backend/Client.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/crypto/Md5.h"
#include "engine/json/JsonRecord.h"
#include "game/core/AppConfig.h"
#include "game/online/backend/EventAPI.h"
#include "game/online/backend/FeedbackAPI.h"
#include "game/online/backend/LeaderBoardAPI.h"
#include "game/online/backend/ShopPurchaseAPI.h"
#include "game/online/backend/SyncTimeAPI.h"
#include "game/online/backend/UserAccountAPI.h"
#include "game/online/backend/UserDataAPI.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/game/online/backend/BackendTestSetup.h"

namespace {

using game::Client;
using game::NetworkError;

// The client against a scripted loopback peer, for what goes on the wire.
struct ClientOnLoopback {
  // The server must stay declared before the setup: the setup's initialiser asks it for its URL,
  // and on destruction the setup goes first while the server still exists.
  tests::LoopbackServer server;
  tests::BackendTestSetup setup{server.Url("")};

  // The count is the total since the server started, not the number of new requests, so a test's
  // second call is awaited with 2. The latest request is returned, and asking again with a count
  // already reached gives it without waiting.
  const tests::LoopbackServer::Received& AwaitRequest(std::size_t count = 1) {
    // The server is polled inside the wait loop, since it only takes in the client's bytes when it
    // gets a turn.
    EXPECT_TRUE(tests::BackendTestSetup::PumpUntil([&] { return server.Requests().size() >= count; },
                                                   [&] { server.Poll(); }));
    return server.Requests().back();
  }
  void Pump(const std::function<bool()>& done) {
    EXPECT_TRUE(tests::BackendTestSetup::PumpUntil(done, [&] { server.Poll(); }));
  }
};

TEST(Client, PostIsSignedOverTheUtf8BodyItSends) {
  ClientOnLoopback peer;
  // Text outside ASCII makes the byte length differ from the character count, so a signature taken
  // over anything but the sent UTF-8 bytes would not match.
  Client::FeedbackMessage("Phone", "Grüße, 世界", {}, {});
  const auto& request = peer.AwaitRequest();
  EXPECT_EQ(request.method, "POST");
  // The access key is the MD5 of the body followed by the hex MD5 of the salt. It is computed here
  // from the bytes the server received, so signing one serialisation and sending another would
  // show.
  const std::string expected = engine::Md5::Hex(request.body + engine::Md5::Hex(game::AppConfig::Model().SigningSalt));
  EXPECT_EQ(request.target, "/qrv/user_feedback/input/?accesskey=" + expected);
  EXPECT_NE(request.body.find("Grüße, 世界"), std::string::npos);
  // Searching backwards from position 0 can only match at the start, so this is a prefix test. It
  // stops before the timestamp's value, which changes from run to run.
  EXPECT_EQ(request.body.rfind(R"({"client_name":"tycoon-test","client_version":"1.2.3","timestamp":)", 0), 0u);
  EXPECT_EQ(request.headers.at("client-name"), "tycoon-test");
  EXPECT_EQ(request.headers.at("client-version"), "1.2.3");
  EXPECT_EQ(request.headers.at("content-type"), "application/json");
}

TEST(Client, GetRoutesKeepTheirQueryAndCarryNoSignature) {
  ClientOnLoopback peer;
  // The space and the slash in the id must be escaped, giving e%201%2Fx; a bare slash would blur
  // the query value. The last argument leaves no trace in the target.
  Client::FetchSpecificEventInfo("e 1/x", {}, {}, std::string("ignored"));
  EXPECT_EQ(peer.AwaitRequest(1).target, "/qrv/game_event/specific_event/no_user_id?event_id=e%201%2Fx");
  Client::FetchLeaderBoardInfo("e1", {}, {});
  EXPECT_EQ(peer.AwaitRequest(2).target, "/qrv/game_event/leader_board/no_user_id?event_id=e1");
  // With a sub event the same route gains a second query parameter; the call above shows that it
  // is left out entirely when absent.
  Client::FetchLeaderBoardInfo("e1", {}, {}, std::string("s"));
  EXPECT_EQ(peer.AwaitRequest(3).target, "/qrv/game_event/leader_board/no_user_id?event_id=e1&sub_event_id=s");
  Client::FeedbackAllRecord({}, {});
  EXPECT_EQ(peer.AwaitRequest(4).target, "/qrv/user_feedback/all_record/");
  // The count is still 4, so this looks at the same request again.
  EXPECT_EQ(peer.AwaitRequest(4).method, "GET");
  EXPECT_TRUE(peer.AwaitRequest(4).body.empty());
}

TEST(Client, EmptyTokenOrSocialIdSendsNothingAndCallsNothing) {
  ClientOnLoopback peer;
  bool called = false;
  // Both callbacks set one flag, so a call to either would be noticed. Nothing is pumped here: a
  // request that had been started would already show in the in-flight count.
  Client::QueryUserSummaryData("n", "facebook", std::string(""), [&](const auto&) { called = true; },
                               [&](const NetworkError&) { called = true; });
  // An absent token is treated like an empty one.
  Client::QueryUserFullData("n", "facebook", std::nullopt, {}, [&](const NetworkError&) { called = true; });
  Client::UploadUserData(std::string(""), "n", game::UploadData{}, {}, [&](const NetworkError&) { called = true; });
  EXPECT_EQ(game::NetworkManager::Instance().InFlightCount(), 0u);
  EXPECT_FALSE(called);
}

TEST(Client, UnreadableSuccessReplyReachesTheFailureCallback) {
  ClientOnLoopback peer;
  // Three ways to be unreadable: no JSON at all, JSON that is not an object, and an object whose
  // member has the wrong type. The status is 200 each time, so the failure comes from reading the
  // reply and not from HTTP.
  for (const char* text : {"not json", "[1]", R"({"utc_time":"soon"})"}) {
    peer.server.SetReply(200, "OK", text);
    std::optional<NetworkError> error;
    bool succeeded = false;
    Client::SyncTime([&](const game::SyncTimeAPIOutput&) { succeeded = true; },
                     [&](const NetworkError& e) { error = e; });
    peer.Pump([&] { return error || succeeded; });
    EXPECT_FALSE(succeeded) << text;
    ASSERT_TRUE(error) << text;
    // The same state as for a failure status, so callers need no separate path for a malformed
    // reply.
    EXPECT_EQ(error->state, game::ErrorState::Error);
  }
}

TEST(Client, PurchaseCheckRouteAndSecret) {
  ClientOnLoopback peer;
  game::LumoIAPProductInfo product{"sku1", "coins_100", "t1", "$0.99", "UkVDRUlQVA==", "pkg", "ptoken"};
  Client::CommitIAPPurchase(product, true, {}, {}, false);
  const auto& plain = peer.AwaitRequest(1);
  EXPECT_EQ(plain.target.rfind("/shop/purchase/no_user_id?accesskey=", 0), 0u);
  // The digest covers prefix, receipt, udid and sandbox flag joined without separators, so their
  // order matters. The flag goes in as the word true, just as the body carries it as a string and
  // not as a JSON boolean.
  const std::string sec = engine::Md5::Hex(game::AppConfig::Model().PurchaseSecPrefix + "UkVDRUlQVA==coins_100true");
  EXPECT_NE(plain.body.find(R"("purchase_data":{"data":"UkVDRUlQVA==","udid":"coins_100","is_sandbox":"true","sec":")" + sec),
            std::string::npos);
  // The last argument alone selects the check-only route.
  Client::CommitIAPPurchase(product, false, {}, {}, true);
  EXPECT_EQ(peer.AwaitRequest(2).target.rfind("/shop/purchase/iap_check_only/no_user_id?accesskey=", 0), 0u);
  // The text form of the product must not contain the receipt.
  EXPECT_EQ(product.ToString().find("UkVDRUlQVA=="), std::string::npos);
}

TEST(Client, ProfileUpdateChangesTheCachedUserAtOnce) {
  ClientOnLoopback peer;
  Client::UpdateCurrentUserInfo("Ann", "ann@example.org", {}, {});
  // Read before any pumping, so the cache was changed by the call itself and not by the server's
  // answer.
  const auto& user = game::LumoUserInfoCache::Instance().CurrentUser();
  EXPECT_EQ(user.user_name, "Ann");
  EXPECT_EQ(user.email, "ann@example.org");
  const auto& request = peer.AwaitRequest();
  // The absent id is written as null instead of being dropped, and name keeps the device's value
  // while user_name takes the new one: they are separate members.
  EXPECT_NE(request.body.find(R"("action":"update_user","user":{"user_id":null,"name":"Player","user_name":"Ann")"),
            std::string::npos);
}

TEST(Client, MissingClientNameSendsNothing) {
  ClientOnLoopback peer;
  game::LumoAPIBaseHelper::lumo_client_name.reset();
  bool called = false;
  Client::SyncTime([&](const auto&) { called = true; }, [&](const NetworkError&) { called = true; });
  EXPECT_EQ(game::NetworkManager::Instance().InFlightCount(), 0u);
  EXPECT_FALSE(called);
  game::LumoAPIBaseHelper::lumo_client_name = "";  // an empty name is still a name
  Client::SyncTime({}, {});
  // Exactly one request is counted, before any pumping, so the refused call above left nothing
  // behind.
  EXPECT_EQ(game::NetworkManager::Instance().InFlightCount(), 1u);
}

TEST(Client, SignInBodyCarriesUserDeviceAndNetworkInfo) {
  ClientOnLoopback peer;
  Client::Login({}, {});
  const auto& request = peer.AwaitRequest();
  EXPECT_EQ(request.target.rfind("/user/no_user_id?accesskey=", 0), 0u);
  // The body is parsed instead of compared as text because some members, such as category and
  // custom_group, are only checked for their type or prefix.
  engine::json::Json body;
  ASSERT_TRUE(engine::json::Parse(request.body, body));
  EXPECT_EQ(body["action"], "sign_in");
  EXPECT_EQ(body["user"]["name"], "Player");
  EXPECT_EQ(body["user"]["country_code"], "DE");
  EXPECT_EQ(body["user"]["timezone"], 1);
  EXPECT_TRUE(body["user"]["ut"].is_null());
  EXPECT_TRUE(body["user"]["category"].is_string());
  EXPECT_EQ(body["user"]["custom_group"].get<std::string>().rfind("group_", 0), 0u);
  EXPECT_EQ(body["device_info"]["device_id"], "device-1");
  EXPECT_EQ(body["device_info"]["needWuPower"], "NO");
  EXPECT_EQ(body["device_info"]["platform"], "Linux");
  EXPECT_TRUE(body["device_info"]["message_name"].is_null());
  EXPECT_EQ(body["login_info"]["network_type"], "ReachableViaLocalAreaNetwork");
  EXPECT_EQ(body["login_info"]["device_model"], "Test Phone");
}

TEST(Client, SignInReplyWithoutItsUserOrOverTheLimitFailsAndStoresNothing) {
  // The name alone is as long as the limit, so the JSON around it pushes the reply over. The text
  // is well formed and has a user id, which leaves size as the only reason to fail.
  const std::string oversized =
      R"({"user":{"user_id":"u1","name":")" + std::string(game::NetworkConst::MaxReplyBytes, 'x') + R"("}})";
  struct Case {
    const char* name;
    std::string reply;
    bool succeeds;
  };
  // The last case is the counterpart: it shows that the checks below do notice a user that was
  // accepted.
  for (const Case& c : {Case{"no records", "{}", false}, Case{"a user without its id", R"({"user":{"name":"n"}})", false},
                        Case{"a null id", R"({"user":{"user_id":null}})", false},
                        Case{"larger than the limit", oversized, false},
                        Case{"a user with its id", R"({"user":{"user_id":"u1"}})", true}}) {
    SCOPED_TRACE(c.name);
    ClientOnLoopback peer;
    peer.server.SetReply(200, "OK", c.reply);
    std::optional<NetworkError> error;
    bool succeeded = false;
    Client::Login([&](const game::LoginAPOutput&) { succeeded = true; }, [&](const NetworkError& e) { error = e; });
    peer.Pump([&] { return error || succeeded; });
    EXPECT_EQ(succeeded, c.succeeds);
    EXPECT_EQ(error.has_value(), !c.succeeds);
    // A rejected reply must leave no trace in either place, the saved text or the user held in
    // memory; otherwise a later launch could restore a user that sign-in refused.
    const std::string stored =
        engine::KeyValueStore::Default().GetString(game::LumoUserInfoCache::LOCAL_SAVED_USER_INFO_KEY);
    EXPECT_EQ(!stored.empty(), c.succeeds);
    EXPECT_EQ(game::LumoUserInfoCache::Instance().CurrentUser().user_id.has_value(), c.succeeds);
  }
}

}  // namespace
