/*
 * Checks conversions between a rect transform's local space, world space and screen pixels, first
 * for a canvas image and then for an object placed in the world. The expected numbers are worked
 * out by hand from the positions, scales and rotations that the tests set.
 */
#include "engine/ui/CanvasSpace.h"

#include <gtest/gtest.h>

#include "../math/MathTestUtil.h"
#include "UiFixture.h"
#include "engine/ui/Camera.h"

using namespace engine;

namespace {

class CanvasSpaceTest : public engine::testing::UiFixture {};

TEST_F(CanvasSpaceTest, ScreenRectAndLocalPointThroughTheCanvasCamera) {
  Ref<Image> img = AddImage("img", canvasObject, 100, 200, 300, 150, Color::white());
  EXPECT_EQ(CanvasSpace::ScreenRect(*img->rectTransform()), Rect(100, 200, 300, 150));
  // Pivot at the bottom left: local (0, 0) is the rect's corner.
  const auto local = CanvasSpace::ScreenToLocal(*img->rectTransform(), {250, 275});
  ASSERT_TRUE(local);
  EXPECT_NEAR(local->x, 150.0f, 1e-2f);
  EXPECT_NEAR(local->y, 75.0f, 1e-2f);
  // Scaling works from the pivot, so the corner stays at (100, 200) while 300 x 150 becomes 600 x
  // 75.
  img->rectTransform()->SetLocalScale({2, 0.5f, 1});
  EXPECT_EQ(CanvasSpace::ScreenRect(*img->rectTransform()), Rect(100, 200, 600, 75));
  // A zero scale flattens x, so no single local point belongs to a screen point and the result is
  // empty.
  img->rectTransform()->SetLocalScale({0, 1, 1});
  EXPECT_FALSE(CanvasSpace::ScreenToLocal(*img->rectTransform(), {250, 275}));
}

TEST_F(CanvasSpaceTest, WorldObjectsUseTheMainCameraAndMirroredParents) {
  Ref<SceneObject> cam = SceneObject::Create("Main Camera");
  cam->AddComponent<Camera>();
  Transform::Of(*cam)->SetLocalPosition({10, 0, -10});
  Ref<SceneObject> site = SceneObject::Create("site");
  Ref<Transform> t = Transform::Of(*site);
  t->SetLocalPosition({10, 0, 0});
  t->SetLocalEulerAngles({0, 180, 0});
  Ref<SceneObject> sign = SceneObject::Create("sign", site);
  Transform::Of(*sign)->SetLocalPosition({1, 1, 0});  // mirrored: one unit to the left
  // The half turn takes local (1, 1) to world (9, 1), one unit left of the camera's x of 10 and
  // one above it. The expected values put the screen centre at (540, 960) and make a unit 192
  // pixels.
  const Vector2 p = CanvasSpace::WorldToScreenPoint(*sign, Transform::Of(*sign)->position());
  EXPECT_NEAR(p.x, 540.0f - 192.0f, 1e-2f);
  EXPECT_NEAR(p.y, 960.0f + 192.0f, 1e-2f);
}

}  // namespace
