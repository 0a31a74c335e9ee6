/*
 * Checks that a channel answers from the account service's Facebook binding rather than from a
 * copy of its own, and that it passes on the service's binding events only while the channel
 * exists.
 */
#include "game/screens/settings/SnsAccountChannel.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/core/SingletonRegistry.h"
#include "game/online/account/SnsAccountService.h"

namespace game {
namespace {

class SnsAccountChannelTest : public ::testing::Test {
 protected:
  void SetUp() override { SingletonRegistry::ResetAllForTests(); }
  void TearDown() override { SingletonRegistry::ResetAllForTests(); }
};

TEST_F(SnsAccountChannelTest, TheBindingAndItsChangesAreTheAccountServicesForAsLongAsTheChannelLives) {
  SnsAccountService& account = SnsAccountService::Instance();
  std::vector<bool> heard;
  {
    SnsAccountChannel channel;
    channel.OnFbBindedStateUpdate.Add([&](bool bound) { heard.push_back(bound); });
    account.SetHasBindFbAccount(true);
    EXPECT_TRUE(channel.HasBindFbAccount());
    account.SetHasBindFbAccount(false);
    EXPECT_FALSE(channel.HasBindFbAccount());
    // Both setter calls above must leave heard empty: the list compared below holds just the two
    // values invoked here.
    account.OnFbBindedStateUpdate.Invoke(true);
    account.OnFbBindedStateUpdate.Invoke(false);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
  }
  // The channel was destroyed at the closing brace, so a handler still counted here would outlive
  // it.
  EXPECT_EQ(account.OnFbBindedStateUpdate.Count(), 0u);
}

}  // namespace
}  // namespace game
