#include "platform/social/SocialLoginStandIn.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/social/SocialAccessToken.h"
#include "tests/platform/TempDataFolder.h"

namespace platform {
namespace {

TEST(SocialLoginStandIn, LogsInAsTheScriptedAccountAtTheNextPumpOrIsCancelled) {
  testing::TempDataFolder folder;
  SocialLoginStandIn& sdk = SocialLoginStandIn::Instance();
  sdk.Reset();
  sdk.Initialize(nullptr);
  EXPECT_FALSE(sdk.IsInitialized());
  sdk.Pump();
  ASSERT_TRUE(sdk.IsInitialized());

  std::vector<bool> outcomes;
  sdk.SetAcceptsLogin(false);
  sdk.LogIn({"public_profile"}, [&](bool loggedIn) { outcomes.push_back(loggedIn); });
  sdk.Pump();
  EXPECT_FALSE(sdk.CurrentAccessToken());

  // The stream is a temporary that closes at the end of this statement, so the file is complete
  // before LoadSettings reads it.
  std::ofstream(folder.Path() / "social_login.json")
      << R"({"accept": true, "social_id": "77", "token_secret": "s", "friends": [{"id": "1", "name": "Ann"}]})";
  ASSERT_TRUE(sdk.LoadSettings());
  sdk.LogIn({"public_profile", "user_friends"}, [&](bool loggedIn) { outcomes.push_back(loggedIn); });
  sdk.Pump();
  EXPECT_EQ(outcomes, (std::vector<bool>{false, true}));
  // The token follows from the account id and the secret, so building it again from "77" and "s"
  // gives an equal one.
  EXPECT_EQ(sdk.CurrentAccessToken(), MakeSocialAccessToken("77", "s"));

  std::size_t friends = 0;
  sdk.FetchFriends([&](const std::vector<SocialLogin::Friend>& list, const std::string& error) {
    EXPECT_TRUE(error.empty());
    friends = list.size();
  });
  sdk.Pump();
  EXPECT_EQ(friends, 1u);
  // The friend's name reached the callback's list but must not appear in the journal.
  for (const std::string& line : sdk.Journal().Lines()) {
    EXPECT_EQ(line.find("Ann"), std::string::npos) << line;
  }

  // Text that is not valid JSON makes LoadSettings return false.
  std::ofstream(folder.Path() / "social_login.json") << "{broken";
  EXPECT_FALSE(sdk.LoadSettings());
  sdk.LogOut();
  EXPECT_FALSE(sdk.IsLoggedIn());
  // The singleton would otherwise carry the scripted account into later tests.
  sdk.Reset();
}

}  // namespace
}  // namespace platform
