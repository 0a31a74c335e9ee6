/*
 * Checks rectangles and sizes computed from UI transforms, first in world units and then in screen
 * pixels. The fixture supplies the engine in which the scene objects are created. The two spaces
 * describe height differently: the world rectangle starts at the top and has a negative height,
 * while the screen rectangle has a positive height that runs downwards.
 */
#include "game/core/RectTransformExtensions.h"

#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Screen.h"

namespace {

using game::RectTransformExtensions;

class RectTransformExtensionsTest : public engine::testing::EngineFixture {};

TEST_F(RectTransformExtensionsTest, WorldRectStartsAtTheTopLeftCorner) {
  const auto object = engine::SceneObject::Create("Panel");
  const auto rect = engine::RectTransform::Of(*object);
  ASSERT_TRUE(rect);
  rect->sizeDelta = {4, 2};
  rect->pivot = {0.5f, 0.5f};
  rect->SetLocalPosition({10, 20, 0});
  // With a centred pivot, the 4 by 2 panel at (10, 20) spans x 8 to 12 and y 19 to 21. The
  // top-left corner is therefore (8, 21), and going down to y 19 gives the height -2.
  const engine::Rect world = RectTransformExtensions::GetWorldRect(*rect);
  EXPECT_FLOAT_EQ(world.x, 8);
  EXPECT_FLOAT_EQ(world.y, 21);
  EXPECT_FLOAT_EQ(world.width, 4);
  EXPECT_FLOAT_EQ(world.height, -2);
}

TEST_F(RectTransformExtensionsTest, SizeHelpers) {
  const auto a = engine::RectTransform::Of(*engine::SceneObject::Create("A"));
  const auto b = engine::RectTransform::Of(*engine::SceneObject::Create("B"));
  a->sizeDelta = {30, 10};
  RectTransformExtensions::ScaleSize(*a, 1.5f);
  EXPECT_EQ(a->sizeDelta, engine::Vector2(45, 15));
  RectTransformExtensions::CloneSize(*a, *b);
  EXPECT_EQ(b->sizeDelta, engine::Vector2(45, 15));
}

TEST_F(RectTransformExtensionsTest, ScreenRectIsMeasuredFromTheTopOfTheScreen) {
  // A camera at (1, 0) with the default size: 192 screen pixels a world unit.
  const auto eye = engine::SceneObject::Create("Camera");
  eye->AddComponent<engine::Camera>();
  engine::Transform::Of(*eye)->SetLocalPosition({1, 0, -10});
  const auto canvasObject = engine::SceneObject::Create("Canvas");
  const engine::Ref<engine::Canvas> canvas = canvasObject->AddComponent<engine::Canvas>();
  // GetScreenRect receives the canvas and no camera, so the camera has to be reachable through the
  // canvas.
  canvas->worldCamera = eye->GetComponent<engine::Camera>();
  const auto panel = engine::RectTransform::Of(*engine::SceneObject::Create("Panel"));
  panel->sizeDelta = {1, 0.5f};
  panel->pivot = {0, 1};  // top-left corner at its position
  // The camera also stands at x 1, y 0, which is why this corner is expected at half the screen
  // width and height.
  panel->SetLocalPosition({1, 0, 0});
  const float ppu = eye->GetComponent<engine::Camera>()->pixelsPerUnit();
  const float centreX = engine::Screen::width() / 2.0f;
  const float centreY = engine::Screen::height() / 2.0f;
  const engine::Rect screen = RectTransformExtensions::GetScreenRect(*panel, *canvas);
  EXPECT_NEAR(screen.x, centreX, 1e-3);
  EXPECT_NEAR(screen.y, centreY, 1e-3);  // the top-left corner sits at the screen centre
  EXPECT_NEAR(screen.width, ppu, 1e-3);
  EXPECT_NEAR(screen.height, 0.5f * ppu, 1e-3);  // downwards from the top
}

}  // namespace
