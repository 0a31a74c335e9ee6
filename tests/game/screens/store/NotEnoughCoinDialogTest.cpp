/*
 * Raises the shortage message twice and expects the second call to reuse the open toast and
 * replace its text.
 */
#include "game/screens/store/NotEnoughCoinDialog.h"

#include <gtest/gtest.h>

#include "game/ui/ScreenBase.h"
#include "tests/game/screens/FlowTestFixture.h"

namespace game {
namespace {

class NotEnoughCoinDialogTest : public testing::FlowTest<ScreenBase> {};

TEST_F(NotEnoughCoinDialogTest, RepeatedShortagesKeepOneToast) {
  Register<NotEnoughCoinDialog>(DialogID_NotEnoughCoinDialog);
  BuildScreens();
  NotEnoughCoinDialog::ShowDialog("first");
  auto* toast = manager->GetDialog<NotEnoughCoinDialog>(DialogID_NotEnoughCoinDialog);
  ASSERT_NE(toast, nullptr);
  // The label is attached by hand after the first call, so only the second message can be read
  // from it.
  toast->_msgTMP = toast->sceneObject().AddComponent<engine::Text>();
  NotEnoughCoinDialog::ShowDialog("second");
  EXPECT_EQ(manager->GetDialog<NotEnoughCoinDialog>(DialogID_NotEnoughCoinDialog), toast);
  EXPECT_EQ(toast->_msgTMP->text, "second");
}

}  // namespace
}  // namespace game
