/*
 * Presses a UI object in each combination of click targets and measures the scale of a separate
 * child icon that ButtonScale animates. An interactable graphic or button lets the icon shrink to
 * 0.95 and return to 1; when both exist, the graphic decides. Each case builds its own canvas and
 * destroys it, because input and time scale are shared by the whole engine.
 */
#include "game/ui/ButtonScale.h"

#include <gtest/gtest.h>

#include "UiTestFixture.h"
#include "engine/app/Application.h"
#include "engine/app/Time.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScriptedObjectInput.h"

using namespace game;

namespace {

struct Case {
  const char* name;
  bool hasGraphic;
  bool graphicInteractable;
  bool hasButton;
  bool buttonInteractable;
  // The expected outcome: whether the press shrinks the icon.
  bool scales;
};

class ButtonScaleTest : public game::testing::UiTestFixture {};

TEST_F(ButtonScaleTest, PressScalesTheTargetOnUnscaledTimeOnlyWhileItsClickTargetIsInteractable) {
  const Case cases[] = {
      {"graphic", true, true, false, false, true},
      {"graphic off", true, false, false, false, false},
      {"button", false, false, true, true, true},
      {"button off", false, false, true, false, false},
      {"graphic off decides over a button", true, false, true, true, false},
      {"no click target", false, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto canvasObject = engine::SceneObject::Create("Canvas");
    canvasObject->AddComponent<engine::Canvas>()->FitToScreen();
    auto object = engine::SceneObject::Create("Press", canvasObject);
    engine::RectTransform::Of(*object)->sizeDelta = {300, 200};
    auto icon = engine::SceneObject::Create("Icon", object);
    if (c.hasGraphic) {
      object->AddComponent<NonDrawingGraphic>()->m_Interactable = c.graphicInteractable;
    }
    if (c.hasButton) {
      object->AddComponent<UIButtonPro>()->SetInteractable(c.buttonInteractable);
    }
    if (!c.hasGraphic && !c.hasButton) {
      object->AddComponent<engine::Image>();  // something to hit
    }
    engine::Ref<ButtonScale> scale = object->AddComponent<ButtonScale>();
    scale->_tweenTarget = engine::Transform::Of(*icon);
    engine::Application::StepFrame();
    // With scaled time stopped, the tween can only finish if it runs on unscaled time.
    engine::Time::SetTimeScale(0.0f);

    // The press lasts 6 frames. After 5 it is still held and the shrink must be complete; the next
    // 5 contain the release and the way back.
    engine::ScriptedInput::Hold(*engine::ScriptedObjectInput::ScreenCenter(*object), 6);
    engine::Application::RunFrames(5);
    EXPECT_NEAR(engine::Transform::Of(*icon)->localScale().x, c.scales ? 0.95f : 1.0f, 1e-4f);
    engine::Application::RunFrames(5);
    EXPECT_NEAR(engine::Transform::Of(*icon)->localScale().x, 1.0f, 1e-4f);
    // The time scale is global, so it goes back to 1 before the next case.
    engine::Time::SetTimeScale(1.0f);
    engine::DestroyNow(canvasObject);
  }
}

}  // namespace
