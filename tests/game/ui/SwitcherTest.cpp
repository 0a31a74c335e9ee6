/*
 * Checks that a Switcher given two child objects keeps the one matching its state active and the
 * other inactive, in both directions.
 */
#include "game/ui/Switcher.h"

#include <gtest/gtest.h>

#include "../core/GameFixture.h"

using namespace game;

namespace {

class SwitcherTest : public game::testing::GameFixture {};

TEST_F(SwitcherTest, ShowsOneOfItsTwoChildren) {
  auto root = engine::SceneObject::Create("Switch");
  auto switcher = root->AddComponent<Switcher>();
  // The component sits on a bare object, so its two children are made and wired by hand.
  switcher->_on = engine::SceneObject::Create("On", root);
  switcher->_off = engine::SceneObject::Create("Off", root);
  switcher->SetIsOn(true);
  EXPECT_TRUE(switcher->IsOn());
  EXPECT_TRUE(switcher->_on->activeSelf());
  EXPECT_FALSE(switcher->_off->activeSelf());
  switcher->SetIsOn(false);
  EXPECT_FALSE(switcher->_on->activeSelf());
  EXPECT_TRUE(switcher->_off->activeSelf());
}

}  // namespace
