/*
 * Checks skin sprites by key and by currency, with unknown keys and currencies reading as none.
 */
#include "game/ui/settings/SkinSpriteSetting.h"

#include <gtest/gtest.h>

#include "ViewSettingsFixture.h"

using namespace game;

namespace {

using SkinSpriteSettingTest = game::testing::ViewSettingsFixture;

TEST_F(SkinSpriteSettingTest, SkinSpritesByKeyAndCurrency) {
  const auto main = ui().SkinSpriteSetting();
  ASSERT_TRUE(main);
  EXPECT_EQ(Name(main->GetSpriteByKey("icon_cola")), "icon_cola");
  EXPECT_EQ(Name(main->GetSpriteByKey("no such key")), "none");
  const std::pair<int, const char*> currencies[] = {{1, "icon_cash"}, {3, "icon_cola"}, {2, "none"}, {0, "none"}};
  for (const auto& [currency, name] : currencies) {
    EXPECT_EQ(Name(main->GetCurrencySprite(currency)), name) << currency;
  }
  const auto mainCola = main->GetCurrencySprite(3);
  SwitchToEventTown();
  const auto event = ui().SkinSpriteSetting();
  ASSERT_TRUE(event);
  // The setting has to be fetched again after a switch: each town has its own object, and the main
  // one is still held here for comparison.
  EXPECT_NE(event, main);
  EXPECT_NE(event->GetCurrencySprite(3), mainCola);
}

}  // namespace
