#include <gtest/gtest.h>

#include "game/screens/lumobox/LumoBoxDialog.h"
#include "game/screens/store/StoreScreen.h"
#include "tests/game/screens/FlowTestFixture.h"

namespace game {
namespace {

class StoreScreenDialogsTest : public testing::FlowTest<StoreScreen> {};

TEST_F(StoreScreenDialogsTest, ABoxRewardWaitsWhileAnotherBoxDialogIsOpen) {
  Register<LumoBoxDialog>(DialogID_LumoBoxDialog);
  BuildScreens();
  int firstClaims = 0;
  int secondClaims = 0;
  flow->OnLumoBoxRewardConfirmed(std::make_shared<RewardInfo>(), [&] { ++firstClaims; });
  auto* box = manager->GetDialog<LumoBoxDialog>(DialogID_LumoBoxDialog);
  ASSERT_NE(box, nullptr);
  flow->OnLumoBoxRewardConfirmed(std::make_shared<RewardInfo>(), [&] { ++secondClaims; });
  EXPECT_EQ(manager->GetDialog<LumoBoxDialog>(DialogID_LumoBoxDialog), box) << "no second box dialog";
  box->ClaimAction()();
  EXPECT_EQ(firstClaims, 1);
  EXPECT_EQ(secondClaims, 0) << "the second box was not opened and stays claimable";
}
}  // namespace
}  // namespace game
