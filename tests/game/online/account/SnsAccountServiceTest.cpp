#include "game/online/account/SnsAccountService.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>
#include <string>

#include "engine/EngineFixture.h"
#include "engine/app/Application.h"
#include "game/core/AppConfig.h"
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

// Leaves each part unset when its argument is empty, so a case can tell a reply without a user or
// without data from one that has them.
FindHistoryGameRecordAPIOutput Reply(std::optional<std::string> userId, std::optional<UserSummaryData> summary) {
  FindHistoryGameRecordAPIOutput reply;
  if (userId) {
    reply.user.emplace();
    reply.user->user_id = userId;
  }
  if (summary) {
    reply.data = nlohmann::ordered_json::object();
    // The summary goes through text and back, so the rules read it as JSON, the way it would come
    // in a reply.
    engine::json::Parse(engine::json::ToText(*summary), reply.data["summary"]);
  }
  return reply;
}

TEST(SnsAccountServiceRules, TheConflictRulesInTheirOrder) {
  // The rules compare the reply's user with the signed-in one, so that id has to be in place
  // before the first case runs.
  LumoUserInfoCache::Instance().CurrentUser().user_id = "me";
  struct Case {
    const char* name;
    FindHistoryGameRecordAPIOutput reply;
    bool conflict;
    bool hasServer;
  };
  const UserSummaryData local = Summary(3, 7);
  // The local side is season 3 with 7 goals. A goal difference of 1 either way (8 or 6) is
  // tolerated, a difference of 2 (9) is a conflict, and another season is a conflict even with
  // equal goals. A different user conflicts even when the reply has no summary to show.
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
    // Declared inside the loop so that a summary filled in by one case cannot be taken for the
    // result of the next.
    std::optional<UserSummaryData> server;
    EXPECT_EQ(SnsAccountService::IsUserDataConflict(local, c.reply, server), c.conflict) << c.name;
    EXPECT_EQ(server.has_value(), c.hasServer) << c.name;
  }
  // This test runs without the fixture, so it has to drop the user id it put into the singleton
  // itself.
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
    // Counts restarts instead of performing them. The lambda holds this fixture, which is why
    // TearDown clears it again.
    SnsAccountService::SetRestartSource([this] { ++restarts; });
    EconomyContext::Current().userData = &user;
  }
  void TearDown() override {
    SnsAccountService::SetRestartSource(nullptr);
    // The context points at the fixture's own user, which dies with the test, so the pointer must
    // not stay behind.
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
    // Initialization is answered on the next frame, so without this step a login would start
    // before the SDK is ready.
    engine::Application::StepFrame();
  }
  // The social SDK answers at the next frame, the backend over the loopback.
  static void Pump() {
    // The first frame lets the SDK answer, which is what starts the backend request. Without it
    // nothing would be in flight yet and the wait below would end at once.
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
  // Each case meets the save of the first login: season 3, goals 7. Goals 9 are 2 away and
  // conflict, goals 8 are 1 away and bind. On device-b season and goals match, and the different
  // backend user alone makes the conflict.
  const Case cases[] = {{"seasons differ", "device-a", 2, 7, true},
                        {"goals 7 and 9", "device-a", 3, 9, true},
                        {"another device's backend user", "device-b", 3, 7, true},
                        {"goals 7 and 8: bound", "device-a", 3, 8, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Everything the previous device knew is dropped, so the setup, the sign-in and the service
    // reference are all taken anew. Only the server, held by the peer, carries over.
    SingletonRegistry::ResetAllForTests();
    BackendTestSetup again{peer.server.Domain()};
    SignInAs(c.device, *again.device);
    // Coins are 5 here against 111 in the first login, yet the last case still binds: coins take
    // no part in the comparison.
    Play(c.season, c.goals, 5);
    SnsAccountService& second = SnsAccountService::Instance();
    int conflicts = 0;
    second.OnUserDataConflict.Add([&](const UserSummaryData&, const std::optional<UserSummaryData>&) { ++conflicts; });
    second.LoginViaFacebook();
    Pump();
    EXPECT_EQ(conflicts, c.conflict ? 1 : 0);
    // A conflict leaves the account unbound until the player has chosen a save.
    EXPECT_EQ(second.HasBindFbAccount(), !c.conflict);
  }
}


TEST_F(SnsAccountServiceTest, RecoveringWithTheRemoteSaveReplacesTheLiveDataOnlyWhenItReads) {
  SignInAs("device-a", *peer.setup.device);
  Play(3, 7, 111);
  SnsAccountService::Instance().LoginViaFacebook();
  Pump();
  ASSERT_TRUE(SnsAccountService::Instance().HasBindFbAccount());

  // Reinstalled: a fresh player on the same device chooses the server's save.
  const auto reinstall = [&] {
    SingletonRegistry::ResetAllForTests();
    // The blank player is copied into the same object, so its address stays the same for whoever
    // points to it.
    user.CopyFrom(std::make_unique<UserData>().get());
    Play(1, 0, 5);
    SnsAccountService::SetRestartSource([this] { ++restarts; });
  };
  reinstall();
  BackendTestSetup second{peer.server.Domain()};
  SignInAs("device-a", *second.device);
  SnsAccountService::Instance().RecoverUserData(SnsAccountService::RecoverOption::UseRemote);
  Pump();
  // Season 3 and 111 coins can only come from the server, since the live player had season 1 and 5
  // coins before the recovery.
  EXPECT_EQ(user.PermanentUserData()->ActiveSeasonIndex(), 3);
  EXPECT_EQ(user.Coins(), 111);
  EXPECT_EQ(restarts, 1);

  // A server save that does not decrypt leaves the live data as it was.
  UploadData broken;
  // The summary is well formed and only the content is unreadable, so the failure comes from
  // reading the save. The upload goes through the client directly, because the service would send
  // a proper save.
  broken.summary = UserSummaryData::Of(user);
  broken.content = "not a save";
  auto upload = DevServerPeer::Await<UploadGameRecordOutput>([&](auto ok, auto fail) {
    Client::UploadUserData(LumoUserInfoCache::Instance().CurrentUser().sns_id, "Player", broken, ok, fail);
  });
  ASSERT_TRUE(upload.output);
  reinstall();
  BackendTestSetup third{peer.server.Domain()};
  SignInAs("device-a", *third.device);
  SnsAccountService::Instance().RecoverUserData(SnsAccountService::RecoverOption::UseRemote);
  Pump();
  EXPECT_EQ(user.PermanentUserData()->ActiveSeasonIndex(), 1);
  EXPECT_EQ(user.Coins(), 5);
  // The count runs over the whole test: the 1 is from the first recovery, and the failed one adds
  // nothing.
  EXPECT_EQ(restarts, 1);
  EXPECT_TRUE(Logged("the server save cannot be read"));
}

TEST_F(SnsAccountServiceTest, ARegularUploadRunsOneAtATimeAndOneNeverSentHoldsNothingBack) {
  SignInAs("device-a", *peer.setup.device);
  SnsAccountService& account = SnsAccountService::Instance();
  account.RegularUploadUserData();
  EXPECT_FALSE(account.IsUploadingUserData());  // not bound: nothing

  account.LoginViaFacebook();
  Pump();
  ASSERT_TRUE(account.HasBindFbAccount());
  account.RegularUploadUserData();
  EXPECT_TRUE(account.IsUploadingUserData());
  // No frame or poll runs between the two calls, so the first upload is still open and the second
  // must be dropped. One request in flight shows it.
  account.RegularUploadUserData();
  EXPECT_EQ(NetworkManager::Instance().InFlightCount(), 1u);
  Pump();
  EXPECT_FALSE(account.IsUploadingUserData());

  // Without a social id the client sends nothing: the next tick may try again.
  LumoUserInfoCache::Instance().CurrentUser().sns_id.clear();
  account.RegularUploadUserData();
  // No reply will ever arrive to clear the uploading state, so it must not remain set, or it would
  // hold back every later upload.
  EXPECT_FALSE(account.IsUploadingUserData());
  EXPECT_EQ(NetworkManager::Instance().InFlightCount(), 0u);
}

TEST_F(SnsAccountServiceTest, ACancelledLoginBindsNothingAndLogoutUnbinds) {
  SignInAs("device-a", *peer.setup.device);
  SnsAccountService& account = SnsAccountService::Instance();
  platform::SocialLoginStandIn::Instance().SetAcceptsLogin(false);
  account.LoginViaFacebook();
  Pump();
  EXPECT_FALSE(account.HasBindFbAccount());
  EXPECT_TRUE(Logged("User cancelled login"));

  platform::SocialLoginStandIn::Instance().SetAcceptsLogin(true);
  platform::SocialLoginStandIn::Instance().SetFriends({{"7", "Ann"}, {"8", "Bo"}, {"9", "Cy"}});
  account.LoginViaFacebook();
  Pump();
  ASSERT_TRUE(account.HasBindFbAccount());
  EXPECT_EQ(account.FacebookFriendsCount(), 3);
  EXPECT_FALSE(Logged("Ann"));  // the friends' names stay out of the log

  std::vector<bool> states;
  // Added after the login has finished, so the list holds the logout's single false and no earlier
  // true.
  account.OnFbBindedStateUpdate.Add([&](bool bound) { states.push_back(bound); });
  account.LogoutFacebook();
  Pump();
  EXPECT_FALSE(account.HasBindFbAccount());
  EXPECT_EQ(states, std::vector<bool>{false});
}

}  // namespace
}  // namespace game
