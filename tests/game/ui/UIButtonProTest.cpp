/*
 * Presses a button through scripted pointer input and follows its scale, its click handlers and
 * the click sound. The fixture puts the button on a canvas fitted to the screen, so the press
 * finds it by screen position and not by a direct call. The tests step the frames by hand: checks
 * made during the hold see the pressed scale, and checks after the release see what the click did.
 */
#include "game/ui/UIButtonPro.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestFixture.h"
#include "engine/app/Application.h"
#include "engine/app/Time.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScriptedObjectInput.h"
#include "game/core/AudioKit.h"

using namespace game;

namespace {

class UIButtonProTest : public game::testing::UiTestFixture {
 protected:
  engine::Ref<UIButtonPro> MakeButton() {
    auto canvasObject = engine::SceneObject::Create("Canvas");
    canvasObject->AddComponent<engine::Canvas>()->FitToScreen();
    auto object = engine::SceneObject::Create("Button", canvasObject);
    engine::RectTransform::Of(*object)->sizeDelta = {300, 200};
    return object->AddComponent<UIButtonPro>();
  }
  float Scale(const UIButtonPro& button) { return engine::Transform::Of(button.sceneObject())->localScale().x; }
};

TEST_F(UIButtonProTest, PressScalesOnUnscaledTimeAndClickPlaysTheSoundAfterTheHandlers) {
  engine::Ref<UIButtonPro> button = MakeButton();
  engine::Application::StepFrame();
  engine::Time::SetTimeScale(0.0f);
  std::vector<std::string> log;
  // The handler notes the playing count at the moment of the click, so "click, silent" proves that
  // the sound had not started yet.
  button->onClick.Add([&] { log.push_back(AudioKit::Instance().PlayingCount() == 0 ? "click, silent" : "click, sound"); });
  const auto center = engine::ScriptedObjectInput::ScreenCenter(button->sceneObject());
  ASSERT_TRUE(center);
  // The hold of 6 outlasts the five frames run first, so the first check sees the button still
  // down; the release falls in the next five.
  engine::ScriptedInput::Hold(*center, 6);
  engine::Application::RunFrames(5);
  EXPECT_NEAR(Scale(*button), 0.95f, 1e-4f);
  EXPECT_TRUE(log.empty());
  engine::Application::RunFrames(5);
  EXPECT_NEAR(Scale(*button), 1.0f, 1e-4f);
  EXPECT_EQ(log, (std::vector<std::string>{"click, silent"}));
  EXPECT_EQ(AudioKit::Instance().PlayingCount(), 1u);
  // The time scale is static state, so it is put back for the tests that follow.
  engine::Time::SetTimeScale(1.0f);
}

TEST_F(UIButtonProTest, ANonInteractableButtonScalesButNeitherClicksNorSounds) {
  engine::Ref<UIButtonPro> button = MakeButton();
  button->SetInteractable(false);
  engine::Application::StepFrame();
  int clicks = 0;
  button->onClick.Add([&] { ++clicks; });
  engine::ScriptedInput::Hold(*engine::ScriptedObjectInput::ScreenCenter(button->sceneObject()), 6);
  engine::Application::RunFrames(5);
  EXPECT_NEAR(Scale(*button), 0.95f, 1e-4f);
  engine::Application::RunFrames(5);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(AudioKit::Instance().PlayingCount(), 0u);
}

}  // namespace
