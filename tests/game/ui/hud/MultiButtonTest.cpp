/*
 * Builds a multi-buy button by hand and taps it through its modes, checking the label in front of
 * each tap.
 */
#include "game/ui/hud/MultiButton.h"

#include <gtest/gtest.h>

#include "game/economy/MultiBuyService.h"
#include "tests/game/ui/UiTestFixture.h"

namespace game {
namespace {

using MultiButtonTest = testing::UiTestFixture;

TEST_F(MultiButtonTest, EachTapCyclesTheBuyModeBehindItsIcon) {
  MultiBuyService::Instance().Initialize();
  engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("MultiButton");
  engine::Ref<MultiButton> button = object->AddComponent<MultiButton>();
  button->_multiText = engine::SceneObject::Create("Text", object)->AddComponent<engine::Text>();
  button->_multiButton = object->AddComponent<UIButtonPro>();
  button->Initialized();
  // The label is read before the tap, so the list is the starting mode followed by the results of
  // two taps; the second x1 shows the cycle wrapping round.
  for (const char* mode : {"x1", "MAX", "x1"}) {
    EXPECT_EQ(button->_multiText->text, std::string("<size=42><sprite=12></size>") + mode);
    button->_multiButton->onClick.Invoke();
  }
}

}  // namespace
}  // namespace game
