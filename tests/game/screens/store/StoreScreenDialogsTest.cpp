/*
 * Hands the store screen two box rewards in a row and checks that the second is turned away while
 * the first box dialog is open. Each reward carries its own claim action, so the two counters tell
 * which of them ran.
 */
#include <gtest/gtest.h>

#include "game/screens/lumobox/LumoBoxDialog.h"
#include "game/screens/store/StoreScreen.h"
#include "tests/game/screens/FlowTestFixture.h"

namespace game {
namespace {

class StoreScreenDialogsTest : public testing::FlowTest<StoreScreen> {};

// Ten cola: a box with something in it stays open until it is claimed.
std::shared_ptr<RewardInfo> ColaReward() {
  auto info = std::make_shared<RewardInfo>();
  RewardItem cola;
  cola.PropType = PropType::Currency;
  cola.RewardId = 3;
  cola.RewardAmount = std::int32_t{10};
  info->RewardItems.push_back(cola);
  return info;
}

TEST_F(StoreScreenDialogsTest, ABoxRewardWaitsWhileAnotherBoxDialogIsOpen) {
  Register<LumoBoxDialog>(DialogID_LumoBoxDialog);
  BuildScreens();
  int firstClaims = 0;
  int secondClaims = 0;
  flow->OnLumoBoxRewardConfirmed(ColaReward(), [&] { ++firstClaims; });
  auto* box = manager->GetDialog<LumoBoxDialog>(DialogID_LumoBoxDialog);
  ASSERT_NE(box, nullptr);
  // No frame runs between the two calls, so the open dialog has to be noticed immediately.
  flow->OnLumoBoxRewardConfirmed(ColaReward(), [&] { ++secondClaims; });
  EXPECT_EQ(manager->GetDialog<LumoBoxDialog>(DialogID_LumoBoxDialog), box) << "no second box dialog";
  // Claiming must run the action given with the first reward; a dialog rebound to the second
  // reward would raise the other counter.
  box->ClaimBox();
  EXPECT_EQ(firstClaims, 1);
  EXPECT_EQ(secondClaims, 0) << "the second box was not opened and stays claimable";
}
}  // namespace
}  // namespace game
