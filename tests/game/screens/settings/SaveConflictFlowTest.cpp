#include "game/screens/settings/SaveConflictFlow.h"

#include <gtest/gtest.h>

#include "game/screens/settings/SaveSelectionDialog.h"
#include "tests/game/screens/FlowTestFixture.h"

namespace game {
namespace {

class SaveConflictFlowTest : public testing::FlowTest<SaveConflictFlow> {};

TEST_F(SaveConflictFlowTest, SaveConflictOpensTheSelectionWithBothSummaries) {
  Register<SaveSelectionDialog>(DialogId_SaveSelectionDialog);
  UserSummaryData local;
  local.Coins = 7;
  UserSummaryData remote;
  remote.SeasonIndex = 3;
  flow->OnUserDataConflict(local, remote);
  auto* dialog = manager->GetDialog<SaveSelectionDialog>(DialogId_SaveSelectionDialog);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->Local().Coins, 7);
  EXPECT_EQ(dialog->Remote().SeasonIndex, 3);
  EXPECT_FALSE(manager->_overlay->sceneObject().activeSelf());
}

}  // namespace
}  // namespace game
