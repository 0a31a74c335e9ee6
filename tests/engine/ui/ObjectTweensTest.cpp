/*
 * Starts tweens on images and their transforms, lets the application loop run a counted number of
 * frames and checks the values reached. SetUp installs the UI system on top of the canvas fixture,
 * and the fixture resets the tween manager around each test so no tween carries over. Tweens move
 * only while Application::RunFrames runs, and linear easing makes the expected value a plain
 * fraction of the way.
 */
#include "engine/ui/ObjectTweens.h"

#include <gtest/gtest.h>

#include "../math/MathTestUtil.h"
#include "UiFixture.h"
#include "engine/app/Application.h"
#include "engine/app/Time.h"
#include "engine/scene/ObjectLifetime.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"

using namespace engine;

namespace {

class ObjectTweensTest : public engine::testing::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    UiSystem::Install();
  }
};

TEST_F(ObjectTweensTest, ScaleAndMoveOverFramesOfTheLoop) {
  Ref<Image> img = AddImage("img", canvasObject, 0, 0, 100, 100, Color::white());
  // Half of a one-second tween gives 1 + (2 - 1) * 0.5 = 1.5 for the scale and 300 * 0.5 = 150 for
  // x. Both tweens share one target and must not cancel each other.
  ObjectTweens::Scale(*img->rectTransform(), 2.0f, 1.0f).SetEase(Ease::Linear);
  ObjectTweens::AnchorPos(*img->rectTransform(), {300, 0}, 1.0f).SetEase(Ease::Linear);
  Application::RunFrames(15);  // 30 frames a second: half a second
  EXPECT_VEC3_NEAR(img->rectTransform()->localScale(), 1.5f, 1.5f, 1.5f);
  EXPECT_NEAR(img->rectTransform()->anchoredPosition.x, 150.0f, 1e-3f);
}

TEST_F(ObjectTweensTest, RotateShortWayOrRelative) {
  Ref<Image> img = AddImage("img", canvasObject, 0, 0, 100, 100, Color::white());
  Transform& t = *img->rectTransform();
  t.SetLocalEulerAngles({0, 0, 350});
  // From 350 to 10 the short way is 20 degrees forward, so the halfway angle is 360, not 180.
  ObjectTweens::LocalRotate(t, {0, 0, 10}, 1.0f).SetEase(Ease::Linear);
  Application::RunFrames(15);
  EXPECT_NEAR(t.localEulerAngles().z, 360.0f, 1e-3f);
  // The first rotation is only half done and would go on writing to the same transform.
  TweenManager::Kill(&t);
  t.SetLocalEulerAngles({0, 0, 0});
  // The last argument makes the angles an offset, so two full turns are kept instead of being
  // reduced to no turn.
  ObjectTweens::LocalRotate(t, {0, 0, 720}, 1.0f, true).SetEase(Ease::Linear);
  Application::RunFrames(30);
  EXPECT_NEAR(t.localEulerAngles().z, 720.0f, 1e-2f);
}

TEST_F(ObjectTweensTest, FadesAndColour) {
  Ref<Image> img = AddImage("img", canvasObject, 0, 0, 100, 100, Color::white());
  Ref<CanvasGroup> group = img->sceneObject().AddComponent<CanvasGroup>();
  ObjectTweens::Fade(*img, 0.0f, 1.0f).SetEase(Ease::Linear);
  ObjectTweens::Fade(*group, 0.5f, 1.0f).SetEase(Ease::Linear);
  Application::RunFrames(30);
  EXPECT_NEAR(img->color.a, 0.0f, 1e-4f);
  EXPECT_NEAR(group->alpha, 0.5f, 1e-4f);
  ObjectTweens::Color(*img, Color::red(), 1.0f).SetEase(Ease::Linear);
  Application::RunFrames(30);
  EXPECT_EQ(img->color, Color::red());
}

TEST_F(ObjectTweensTest, InactiveHoldsAndDestroyKills) {
  Ref<Image> img = AddImage("img", canvasObject, 0, 0, 100, 100, Color::white());
  Tween t = ObjectTweens::Scale(*img->rectTransform(), 2.0f, 1.0f).SetEase(Ease::Linear);
  Application::RunFrames(15);
  img->sceneObject().SetActive(false);
  // These 15 frames must not count: after reactivation three more frames add 3 / 30 = 0.1, giving
  // 1.6 instead of a jump to the end.
  Application::RunFrames(15);
  EXPECT_NEAR(img->rectTransform()->localScale().x, 1.5f, 1e-3f);
  img->sceneObject().SetActive(true);
  Application::RunFrames(3);
  EXPECT_NEAR(img->rectTransform()->localScale().x, 1.6f, 1e-3f);
  DestroyNow(Ref<SceneObject>(&img->sceneObject()));
  Application::RunFrames(1);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(ObjectTweensTest, UnscaledTweenRunsWhileTimeIsStopped) {
  Ref<Image> img = AddImage("img", canvasObject, 0, 0, 100, 100, Color::white());
  // A tenth of a second is three frames at 30 a second.
  ObjectTweens::Scale(*img->rectTransform(), 0.95f, 0.1f).SetUnscaledTime().SetEase(Ease::Linear);
  Time::SetTimeScale(0.0f);
  Application::RunFrames(3);
  // The time scale is shared by the whole process, so it is put back before the test ends.
  Time::SetTimeScale(1.0f);
  EXPECT_NEAR(img->rectTransform()->localScale().x, 0.95f, 1e-4f);
}

}  // namespace
