/*
 * Checks how a list of optional icon rows is searched by event theme: empty slots are skipped, the
 * earliest matching row wins, and a theme without a row gives null.
 */
#include "game/ui/settings/ArrangelIconSetting.h"

#include <gtest/gtest.h>

#include "ViewSettingsFixture.h"

using namespace game;

namespace {

using ArrangelIconSettingTest = game::testing::ViewSettingsFixture;

TEST_F(ArrangelIconSettingTest, InlineSpriteRowOfTheTownFirstPresentRowWins) {
  ArranglIconConfig first, second, mainRow;
  first._eventTheme = second._eventTheme = EventTheme(1);
  first._cashIconId = "first";
  second._cashIconId = "second";
  mainRow._cashIconId = "main";
  ArrangelIconSetting rows;
  // Order matters: the empty slot comes before the matches, and mainRow keeps its default theme,
  // which is the one the main town lookup below finds.
  rows._arranglIconConfigs = {std::nullopt, first, second, mainRow};
  ASSERT_NE(rows.GetArranglIconConfig(EventTheme(1)), nullptr);
  EXPECT_EQ(rows.GetArranglIconConfig(EventTheme(1))->CashIconId(), "first");
  EXPECT_EQ(rows.GetArranglIconConfig(EventTheme(2)), nullptr);
  ASSERT_NE(rows.CurArranglIconConfig(), nullptr);
  EXPECT_EQ(rows.CurArranglIconConfig()->CashIconId(), "main");
  SwitchToEventTown();
  EXPECT_EQ(rows.CurArranglIconConfig()->CashIconId(), "first");
  // The shipped rows have none for the main town: its rich text keeps the generic tags.
  SwitchToMainTown();
  EXPECT_EQ(ui().ArrangelIconSetting()->CurArranglIconConfig(), nullptr);
}

}  // namespace
