/*
 * Fires the first-time bind by hand and checks the toast the flow opens: its title, its message
 * about autosaving, its button text and the visible close button.
 */
#include "game/screens/settings/FirstBindFlow.h"

#include <gtest/gtest.h>

#include "game/ui/ToastDialog.h"
#include "tests/game/screens/FlowTestFixture.h"

namespace game {
namespace {

class FirstBindFlowTest : public testing::FlowTest<FirstBindFlow> {};

TEST_F(FirstBindFlowTest, FirstBindShowsTheAutosaveToastWithItsCloseButton) {
  flow->OnFbFirstTimeBind();
  auto* toast = manager->GetDialog<ToastDialog>(DialogID_ToastDialog);
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(toast->_titleText->text, "Login Successful");
  EXPECT_EQ(toast->_messageText->text, "Your progress will be autosaved.");
  EXPECT_EQ(toast->_buttonText->text, "Ok");
  EXPECT_TRUE(toast->_closeBtn->sceneObject().activeSelf());
}

}  // namespace
}  // namespace game
