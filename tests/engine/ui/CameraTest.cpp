/*
 * Checks the camera's mapping between world units and screen pixels, then that a root canvas
 * fitted to the screen follows the camera, so its images can be projected back and hit by a
 * raycast.
 */
#include "engine/ui/Camera.h"

#include <gtest/gtest.h>

#include "../math/MathTestUtil.h"
#include "UiFixture.h"

using namespace engine;

namespace {

class CameraTest : public engine::testing::UiFixture {};

TEST_F(CameraTest, TenWorldUnitsTallAtTheReferenceScreen) {
  Ref<SceneObject> o = SceneObject::Create("Main Camera");
  Ref<Camera> cam = o->AddComponent<Camera>();
  // 1920 pixels over ten units give 192 per unit, so one unit right of the centre is 540 + 192 =
  // 732.
  EXPECT_FLOAT_EQ(cam->pixelsPerUnit(), 192.0f);
  EXPECT_VEC3_NEAR(cam->WorldToScreenPoint({0, 0, 0}), 540, 960, 0);
  EXPECT_VEC3_NEAR(cam->WorldToScreenPoint({1, -5, 0}), 732, 0, 0);
  Transform::Of(*o)->SetLocalPosition({2, 3, -10});
  EXPECT_VEC3_NEAR(cam->WorldToScreenPoint({2, 3, 0}), 540, 960, 10);
  EXPECT_VEC3_NEAR(cam->ScreenToWorldPoint({732, 960, 4}), 3, 3, 4);
  // Doubling the size from 5 shows twenty units, which halves the scale to 96 pixels per unit.
  cam->orthographicSize = 10;
  EXPECT_VEC3_NEAR(cam->WorldToScreenPoint({3, 3, 0}), 540 + 96, 960, 10);
}

TEST_F(CameraTest, RootCanvasFollowsTheCameraAndMapsPixelsToUnits) {
  Ref<SceneObject> o = SceneObject::Create("Main Camera");
  o->AddComponent<Camera>();
  Transform::Of(*o)->SetLocalPosition({4, 1, -10});
  canvas->FitToScreen();
  Ref<Image> img = AddImage("img", canvasObject, 540 + 192, 960, 10, 10, Color::red());
  // One world unit right of the screen centre, which the camera puts at (4, 1).
  EXPECT_VEC3_NEAR(img->rectTransform()->position(), 5, 1, 0);
  EXPECT_VEC3_NEAR(Camera::main()->WorldToScreenPoint(img->rectTransform()->position()), 732, 960, 10);
  EXPECT_TRUE(UiSystem::Raycast({735, 965}).graphic);
}

}  // namespace
