#include "game/online/account/SnsAccountService.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/EngineFixture.h"
#include "engine/app/Application.h"
#include "game/app/AppConfig.h"
#include "game/core/Extensions.h"
#include "game/economy/EconomyContext.h"
#include "game/online/backend/Client.h"
#include "game/online/backend/LoginAPI.h"
#include "game/online/backend/LumoUserInfoCache.h"
#include "game/online/backend/NetworkManager.h"
#include "game/online/backend/UserDataAPI.h"
#include "game/player/UploadData.h"
#include "game/player/UserData.h"
#include "platform/social/SocialLoginStandIn.h"
#include "tests/game/online/backend/DevServerPeer.h"

namespace game {
namespace {

using tests::BackendTestSetup;
using tests::DevServerPeer;

UserSummaryData Summary(int season, int goals) {
  UserSummaryData summary;
  summary.SeasonIndex = season;
  summary.ReachedGoalCount = goals;
  return summary;
}

FindHistoryGameRecordAPIOutput Reply(std::optional<std::string> userId, std::optional<UserSummaryData> summary) {
  FindHistoryGameRecordAPIOutput reply;
  if (userId) {
    reply.user.emplace();
    reply.user->user_id = userId;
  }
  if (summary) {
    reply.data = nlohmann::ordered_json::object();
    engine::json::Parse(engine::json::ToText(*summary), reply.data["summary"]);
  }
  return reply;
}

TEST(SnsAccountServiceRules, TheConflictRulesInTheirOrder) {
  LumoUserInfoCache::Instance().CurrentUser().user_id = "me";
  struct Case {
    const char* name;
    FindHistoryGameRecordAPIOutput reply;
    bool conflict;
    bool hasServer;
  };
  const UserSummaryData local = Summary(3, 7);
  const Case cases[] = {
      {"seasons differ", Reply("me", Summary(4, 7)), true, true},
      {"goals 7 and 8", Reply("me", Summary(3, 8)), false, true},
      {"goals 7 and 6", Reply("me", Summary(3, 6)), false, true},
      {"goals 7 and 9", Reply("me", Summary(3, 9)), true, true},
      {"another user without a summary", Reply("other", std::nullopt), true, false},
      {"no data, same user", Reply("me", std::nullopt), false, false},
      {"no user, no data", Reply(std::nullopt, std::nullopt), false, false},
  };
  for (const Case& c : cases) {
    std::optional<UserSummaryData> server;
    EXPECT_EQ(SnsAccountService::IsUserDataConflict(local, c.reply, server), c.conflict) << c.name;
    EXPECT_EQ(server.has_value(), c.hasServer) << c.name;
  }
  SingletonRegistry::ResetAllForTests();
}

// Two devices of one player against the devserver, both logging in to the same social account.
class SnsAccountServiceTest : public engine::testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    Extensions::SetSaveKey(AppConfig::Model().SaveKey);
    platform::SocialLoginStandIn::Instance().Reset();
    platform::SocialLoginStandIn::Instance().SetAccount("42", DevServerSecret());
    SnsAccountService::SetRestartSource([this] { ++restarts; });
    EconomyContext::Current().userData = &user;
  }
  void TearDown() override {
    SnsAccountService::SetRestartSource(nullptr);
    EconomyContext::Current() = EconomyContext{};
    EngineFixture::TearDown();
  }
  // The devserver's own secret, so that it accepts the stand-in's tokens.
  static std::string DevServerSecret() {
    const std::string token = DevServerPeer::SocialTokenFor("x");
    return token.substr(0, 0) + "dev-social-secret";
  }
  // A device: its own id, signed in, with the social SDK ready.
  void SignInAs(const std::string& deviceId, tests::FakeDevice& device) {
    device.deviceId = deviceId;
    LumoUserInfoCache::Instance().CurrentUser() = LumoUser{};
    auto login = DevServerPeer::Await<LoginAPOutput>([](auto ok, auto fail) { Client::Login(ok, fail); });
    ASSERT_TRUE(login.output);
    FacebookHelperReady();
  }
  static void FacebookHelperReady() {
    SnsAccountService::Instance().Initialize();
    engine::Application::StepFrame();
  }
  // The social SDK answers at the next frame, the backend over the loopback.
  static void Pump() {
    engine::Application::StepFrame();
    ASSERT_TRUE(BackendTestSetup::PumpUntil([] { return NetworkManager::Instance().InFlightCount() == 0; },
                                            [] { engine::Application::StepFrame(); }));
  }
  void Play(int season, int goals, int coins) {
    user.PermanentUserData()->SetActiveSeasonIndex(season);
    user.PermanentUserData()->SetReachedGoalCount(goals);
    user.SetCoins(coins);
  }

  DevServerPeer peer;
  UserData user;
  int restarts = 0;
};

TEST_F(SnsAccountServiceTest, ANewAccountBindsWithUploadAndASecondDeviceMeetsTheConflictRules) {
  SignInAs("device-a", *peer.setup.device);
  Play(3, 7, 111);
  SnsAccountService& account = SnsAccountService::Instance();
  int firstBinds = 0;
  account.OnFbFirstTimeBind.Add([&] { ++firstBinds; });
  account.LoginViaFacebook();
  Pump();
  EXPECT_TRUE(account.HasBindFbAccount());
  EXPECT_EQ(firstBinds, 1);

  // The same player on a reinstalled device (the same backend user), then on another device.
  struct Case {
    const char* name;
    const char* device;
    int season;
    int goals;
    bool conflict;
  };
  const Case cases[] = {{"seasons differ", "device-a", 2, 7, true},
                        {"goals 7 and 9", "device-a", 3, 9, true},
                        {"another device's backend user", "device-b", 3, 7, true},
                        {"goals 7 and 8: bound", "device-a", 3, 8, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SingletonRegistry::ResetAllForTests();
    BackendTestSetup again{peer.server.Domain()};
    SignInAs(c.device, *again.device);
    Play(c.season, c.goals, 5);
    SnsAccountService& second = SnsAccountService::Instance();
    int conflicts = 0;
    second.OnUserDataConflict.Add([&](const UserSummaryData&, const std::optional<UserSummaryData>&) { ++conflicts; });
    second.LoginViaFacebook();
    Pump();
    EXPECT_EQ(conflicts, c.conflict ? 1 : 0);
    EXPECT_EQ(second.HasBindFbAccount(), !c.conflict);
  }
}

}  // namespace
}  // namespace game
