/*
 * Tests the devserver's HTTP behaviour from outside: what survives a restart, and which requests
 * it refuses with which status. Some tests go through the game's own backend client, others post
 * hand-written bodies with Post, and the last just runs the binary and looks at its exit code.
 * Replies arrive through callbacks, so requests are followed by pumping until an answer is there.
 * The client and the signed-in user are process-wide singletons, which is why a test that restarts
 * the server or changes the device must reset them itself.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/online/backend/Client.h"
#include "game/online/backend/LoginAPI.h"
#include "game/online/backend/LumoAPIBaseHelper.h"
#include "game/online/backend/LumoUserInfoCache.h"
#include "game/online/backend/NetworkExtensions.h"
#include "game/online/backend/SnsAccountAPI.h"
#include "game/online/backend/UserDataAPI.h"
#include "tests/game/online/backend/DevServerPeer.h"

namespace {

using game::Client;
using tests::DevServerPeer;

// Logs in through the game's client and reads the id from the user cache, giving an empty string
// when there is none. EXPECT is used because ASSERT cannot return from a function with a result.
std::string SignIn() {
  auto login = DevServerPeer::Await<game::LoginAPOutput>([](auto ok, auto fail) { Client::Login(ok, fail); });
  EXPECT_TRUE(login.output) << (login.error ? login.error->ToString() : "");
  return game::LumoUserInfoCache::Instance().CurrentUser().user_id.value_or("");
}

// A successful reply is stored as 200, a failed one with the error's code; 0 remains when no
// answer came, which matches none of the statuses the tests expect.
struct Answer {
  int status = 0;
  std::string text;  // the reply of a failure: reason phrase, ":" and body
};

// One POST to the server, signed over its body unless told otherwise, answered before it returns.
Answer Post(const tests::DevServerProcess& server, const std::string& path, const std::string& body, bool sign = true) {
  // Unsigned requests still carry the accesskey parameter, with nothing after the equals sign.
  const std::string signature = sign ? game::NetworkExtensions::MD5EncrptWithSand(body) : "";
  std::optional<Answer> answer;
  game::NetworkManager::Instance().Post(
      server.Domain() + path + "?accesskey=" + signature, body, [&](const std::string& text) { answer = {200, text}; },
      [&](const game::NetworkError& error) { answer = {error.code, error.message}; });
  tests::BackendTestSetup::PumpUntil([&] { return answer.has_value(); });
  return answer.value_or(Answer{});
}

// Needed after a restart, since the server asks for any free port each time it starts and the
// client would go on calling the old one.
void PointClientAt(const tests::DevServerProcess& server) {
  game::LumoAPIBaseHelper::ConfigAPIBaseInfo({server.Domain(), server.Domain(), std::string("tycoon-test")});
}

// The same database file is used before and after the restart, so the user, the social binding and
// the uploaded save must all come back from it.
TEST(DevServer, RestartKeepsUsersAndSaves) {
  DevServerPeer peer;
  const std::string userId = SignIn();
  const std::string token = DevServerPeer::SocialTokenFor("fb-9");
  // The save travels with the binding request; there is no separate upload.
  game::UploadData save;
  save.content = "SAVED";
  auto bound = DevServerPeer::Await<game::BindSnsAccountAPIOutput>(
      [&](auto ok, auto fail) { Client::BindSnsAccount("facebook", token, "Player", userId, save, ok, fail); });
  ASSERT_TRUE(bound.output);

  peer.server.Restart();
  ASSERT_GT(peer.server.Port(), 0);
  PointClientAt(peer.server);
  // Forget the user on the device: the server finds it again by the device id.
  game::LumoUserInfoCache::Instance().DeleteUserFromDevice();
  EXPECT_EQ(SignIn(), userId);
  EXPECT_TRUE(game::LumoUserInfoCache::Instance().CurrentUser().bind_status);
  // Looks the save up by the social account rather than by the user id, so the binding itself must
  // have been stored too.
  auto full = DevServerPeer::Await<game::FindHistoryGameRecordAPIOutput>(
      [&](auto ok, auto fail) { Client::QueryUserFullData("Player", std::string("facebook"), token, ok, fail); });
  ASSERT_TRUE(full.output);
  EXPECT_EQ(full.output->data["content"], "SAVED");
}

// The two bodies differ in one letter of the device id, "d" against "e", and have the same length.
// A signature made for the first must pass with it (200) and fail with the second (403), and an
// empty signature fails even with the first.
TEST(DevServer, SignatureCoversTheRawBody) {
  DevServerPeer peer;
  const std::string signedBody = R"({"action":"sign_in","device_info":{"device_id":"d"}})";
  const std::string sentBody = R"({"action":"sign_in","device_info":{"device_id":"e"}})";
  const std::string url = peer.server.Domain() + "/user/no_user_id";
  struct Case {
    std::string body;
    std::string signature;
    int status;
  };
  const std::string good = game::NetworkExtensions::MD5EncrptWithSand(signedBody);
  for (const Case& c : {Case{signedBody, good, 200}, Case{sentBody, good, 403}, Case{signedBody, "", 403}}) {
    std::optional<int> status;
    game::NetworkManager::Instance().Post(
        url + "?accesskey=" + c.signature, c.body, [&](const std::string&) { status = 200; },
        [&](const game::NetworkError& error) { status = error.code; });
    tests::BackendTestSetup::PumpUntil([&] { return status.has_value(); });
    EXPECT_EQ(status, c.status) << c.body;
  }
}

// The bodies are correctly signed, so a refusal comes from their content (400) and not from the
// signature (403). They cover a wrong type at the top level, in a direct field and in a nested
// one, and a body with no action at all.
TEST(DevServer, WrongTypesInABodyAreRefusedWithAReason) {
  DevServerPeer peer;
  const std::string userId = SignIn();
  struct Case {
    std::string path;
    std::string body;
  };
  for (const Case& c : {Case{"/user/no_user_id", R"({"action":5})"}, Case{"/user/no_user_id", R"({"action":["sign_in"]})"},
                        Case{"/user/no_user_id", R"({"device_info":{}})"},
                        Case{"/user/no_user_id", R"({"action":"sign_in","device_info":{"device_id":7}})"},
                        Case{"/user/" + userId, R"({"action":"update_user","user":"Ann"})"},
                        Case{"/user/no_user_id", "[1,2]"},
                        Case{"/qrv/user_feedback/input/" + userId, R"({"message":{"text":"hi"}})"},
                        Case{"/coins/cost/" + userId, R"({"cost_coins":"all"})"}}) {
    // The path and body are printed on failure, since the cases share one loop.
    const Answer answer = Post(peer.server, c.path, c.body);
    EXPECT_EQ(answer.status, 400) << c.path << " " << c.body;
    EXPECT_NE(answer.text.find("malformed body: "), std::string::npos) << answer.text;
  }
}

TEST(DevServer, BodiesOverTheirRoutesLimitAreRefusedAndNotStored) {
  DevServerPeer peer;
  // Spaces after a JSON value are still valid JSON, so the padded sign-in can be refused for its
  // size alone.
  const std::string padding(64 * 1024, ' ');
  const std::string signIn = R"({"action":"sign_in","device_info":{"device_id":"big"}})";
  EXPECT_EQ(Post(peer.server, "/user/no_user_id", signIn + padding).status, 413);
  // Past the sign-in's limit but within the save's: refused for its token, not its size.
  const std::string upload = R"({"sns_id":"facebook_1","name":"n","data":{"content":")" + padding + R"("}})";
  // Signs in with the test's original device, before the device id is changed below; the upload
  // routes need a user id in their path.
  const std::string userId = SignIn();
  EXPECT_EQ(Post(peer.server, "/user_data/upload_user_data/" + userId, upload).status, 403);
  EXPECT_EQ(Post(peer.server, "/user_data/upload_user_data/" + userId, std::string(5 * 1024 * 1024, ' ')).status, 413);
  // The refused sign-in made no user: its device signs in as a new one.
  peer.setup.device->deviceId = "big";
  game::LumoUserInfoCache::Instance().DeleteUserFromDevice();
  auto login = DevServerPeer::Await<game::LoginAPOutput>([](auto ok, auto fail) { Client::Login(ok, fail); });
  ASSERT_TRUE(login.output && login.output->user);
  EXPECT_EQ(login.output->user->first_signup_user, 1);
}

// Without the flag the routes do not exist, so even a malformed body gets 404. With it a good body
// gets 200 and a wrong type 400. The requests are unsigned, as these routes ask for no signature.
TEST(DevServer, TestControlsAreServedOnlyWhenAsked) {
  for (const bool asked : {false, true}) {
    // A new folder for each round, so the second server does not start from the first one's
    // database.
    TempFolder folder;
    tests::DevServerProcess server((folder / "db.sqlite").string(), {},
                                   asked ? std::vector<std::string>{"--test-controls"} : std::vector<std::string>{});
    tests::BackendTestSetup setup{server.Domain()};
    EXPECT_EQ(Post(server, "/dev/analytics/fail", R"({"count":1})", false).status, asked ? 200 : 404);
    EXPECT_EQ(Post(server, "/dev/analytics/fail", R"({"count":"x"})", false).status, asked ? 400 : 404);
    EXPECT_EQ(Post(server, "/dev/events/clock", R"({"advance_ms":60000})", false).status, asked ? 200 : 404);
    EXPECT_EQ(Post(server, "/dev/events/clock", R"({"advance_ms":"soon"})", false).status, asked ? 400 : 404);
  }
}

TEST(DevServer, UnknownRouteIsNotFound) {
  DevServerPeer peer;
  std::optional<game::NetworkError> error;
  game::NetworkManager::Instance().Get(peer.server.Domain() + "/no/such/route", {},
                                       [&](const game::NetworkError& e) { error = e; });
  tests::BackendTestSetup::PumpUntil([&] { return error.has_value(); });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->code, 404);
  // A search from position 0 that returns 0 means the message starts with this text: the reason
  // phrase and colon that come before the body.
  EXPECT_EQ(error->message.rfind("Not Found:", 0), 0u);
}

// Bad or missing arguments end with 2, a configuration file that does not exist with 1. RunAndWait
// gives 127 when the binary cannot be started, so a missing build does not pass as a refusal. It
// waits without a time limit, so these command lines must be ones that make the server exit.
TEST(DevServer, BadCommandLinesAreRefused) {
  TempFolder folder;
  const std::string db = (folder / "db.sqlite").string();
  EXPECT_EQ(tests::DevServerProcess::RunAndWait({}), 2);
  EXPECT_EQ(tests::DevServerProcess::RunAndWait({"--port", "x", "--db", db}), 2);
  EXPECT_EQ(tests::DevServerProcess::RunAndWait({"--port", "0"}), 2);
  EXPECT_EQ(tests::DevServerProcess::RunAndWait({"--port", "0", "--db", db, "--config", (folder / "none.json").string()}), 1);
}

}  // namespace
