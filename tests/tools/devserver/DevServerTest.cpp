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

std::string SignIn() {
  auto login = DevServerPeer::Await<game::LoginAPOutput>([](auto ok, auto fail) { Client::Login(ok, fail); });
  EXPECT_TRUE(login.output) << (login.error ? login.error->ToString() : "");
  return game::LumoUserInfoCache::Instance().CurrentUser().user_id.value_or("");
}

void PointClientAt(const tests::DevServerProcess& server) {
  game::LumoAPIBaseHelper::ConfigAPIBaseInfo({server.Domain(), server.Domain(), std::string("tycoon-test")});
}

TEST(DevServer, RestartKeepsUsersAndSaves) {
  DevServerPeer peer;
  const std::string userId = SignIn();
  const std::string token = DevServerPeer::SocialTokenFor("fb-9");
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
  auto full = DevServerPeer::Await<game::FindHistoryGameRecordAPIOutput>(
      [&](auto ok, auto fail) { Client::QueryUserFullData("Player", std::string("facebook"), token, ok, fail); });
  ASSERT_TRUE(full.output);
  EXPECT_EQ(full.output->data["content"], "SAVED");
}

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

TEST(DevServer, UnknownRouteIsNotFound) {
  DevServerPeer peer;
  std::optional<game::NetworkError> error;
  game::NetworkManager::Instance().Get(peer.server.Domain() + "/no/such/route", {},
                                       [&](const game::NetworkError& e) { error = e; });
  tests::BackendTestSetup::PumpUntil([&] { return error.has_value(); });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->code, 404);
  EXPECT_EQ(error->message.rfind("Not Found:", 0), 0u);
}

TEST(DevServer, BadCommandLinesAreRefused) {
  TempFolder folder;
  const std::string db = (folder / "db.sqlite").string();
  EXPECT_EQ(tests::DevServerProcess::RunAndWait({}), 2);
  EXPECT_EQ(tests::DevServerProcess::RunAndWait({"--port", "x", "--db", db}), 2);
  EXPECT_EQ(tests::DevServerProcess::RunAndWait({"--port", "0"}), 2);
  EXPECT_EQ(tests::DevServerProcess::RunAndWait({"--port", "0", "--db", db, "--config", (folder / "none.json").string()}), 1);
}

}  // namespace
