/*
 * Checks that the event icon setting is absent in the main town and, in the event town, gives a
 * cola sprite for theme 1 but none for MainMap.
 */
#include "game/ui/settings/EventIconSetting.h"

#include <gtest/gtest.h>

#include "ViewSettingsFixture.h"

using namespace game;

namespace {

using EventIconSettingTest = game::testing::ViewSettingsFixture;

TEST_F(EventIconSettingTest, EventColaIconOnlyInTheEventTown) {
  EXPECT_FALSE(ui().EventIconSetting());
  SwitchToEventTown();
  const auto icons = ui().EventIconSetting();
  ASSERT_TRUE(icons);
  EXPECT_EQ(Name(icons->GetEventColaSprite(EventTheme(1))), "icon_cola");
  EXPECT_EQ(Name(icons->GetEventColaSprite(EventTheme::MainMap)), "none");
}

}  // namespace
