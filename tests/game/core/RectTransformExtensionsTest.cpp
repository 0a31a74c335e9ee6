#include "game/core/RectTransformExtensions.h"

#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "engine/scene/SceneObject.h"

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

}  // namespace
