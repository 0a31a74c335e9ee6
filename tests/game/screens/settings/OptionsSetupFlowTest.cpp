/*
 * Shows that the flow is what sets up the settings dialog: while it lives, a dialog opened through
 * the base type still gets its version text and working switches, and once it is destroyed the
 * dialog stays as the template made it.
 */
#include "game/screens/settings/OptionsSetupFlow.h"

#include <gtest/gtest.h>

#include "engine/core/StringFormat.h"
#include "engine/scene/ObjectLifetime.h"
#include "game/core/AppConfig.h"
#include "game/screens/settings/OptionsDialog.h"
#include "tests/game/screens/FlowTestFixture.h"

namespace game {
namespace {

using OptionsSetupFlowTest = testing::FlowTest<OptionsSetupFlow>;

// The settings button opens the dialog as a plain dialog, with no set-up of its own.
TEST_F(OptionsSetupFlowTest, TheSettingsDialogOpenedAsAnyDialogIsSetUpAndItsSwitchesWork) {
  manager->ShowDialogSync<DialogBase>(DialogID_OptionsDialog, false, false);
  auto* dialog = manager->GetDialog<OptionsDialog>(DialogID_OptionsDialog);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->_versionText->text, engine::Format("Version:{0}", AppConfig::Model().AppVersion));
  dialog->_musicButton->onClick.Invoke();
  EXPECT_FALSE(user.SettingSwicher()->MusicOn());
}

TEST_F(OptionsSetupFlowTest, WithTheFlowGoneTheDialogIsLeftAsItsTemplateMadeIt) {
  // Destroyed at once, before the dialog opens, so the flow cannot react to it. The tap on the
  // music button then reaches no handler and the stored setting stays on.
  engine::DestroyNow(engine::Ref<engine::Component>(flow));
  manager->ShowDialogSync<DialogBase>(DialogID_OptionsDialog, false, false);
  auto* dialog = manager->GetDialog<OptionsDialog>(DialogID_OptionsDialog);
  ASSERT_NE(dialog, nullptr);
  dialog->_musicButton->onClick.Invoke();
  EXPECT_TRUE(user.SettingSwicher()->MusicOn());
}

}  // namespace
}  // namespace game
