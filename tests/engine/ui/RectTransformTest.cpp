/*
 * Checks how anchors, pivot, anchored position and size delta combine into a rectangle and a local
 * position, and how the setters work back from a wanted result. Children hang under a 400 x 200
 * parent with a centred pivot, and the expected numbers follow from that size.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "../EngineFixture.h"
#include "../math/MathTestUtil.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

namespace {

class RectTransformTest : public engine::testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    parent = RectTransform::Of(*SceneObject::Create("parent"));
    parent->sizeDelta = {400, 200};  // rect (-200,-100)..(200,100)
  }
  Ref<RectTransform> Child() { return RectTransform::Of(*SceneObject::Create("child", Ref<SceneObject>(&parent->sceneObject()))); }
  Ref<RectTransform> parent;
};

TEST_F(RectTransformTest, AnchorsPivotAndSize) {
  struct Case {
    Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
    Rect expectedRect;
    Vector3 expectedLocal;
  };
  // Size is the anchor span times the parent size plus sizeDelta: 400 * 1 - 40 = 360 in the
  // stretched case. The rect is measured from the pivot, so its x is -0.5 * 360 = -180. Local
  // position is the anchor point plus the anchored offset: (-200 + 10, 100 - 20) = (-190, 80) for
  // the top-left case.
  const Case cases[] = {
      // Centred, fixed size.
      {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, Rect(-50, -25, 100, 50), {0, 0, 0}},
      // Anchored at the top-left corner with a top-left pivot.
      {{0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50}, Rect(0, -50, 100, 50), {-190, 80, 0}},
      // Stretched across with a 20 px inset on each side.
      {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}, Rect(-180, -80, 360, 160), {0, 0, 0}},
      // Stretched horizontally along the bottom, pivot at the bottom.
      {{0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {0, 30}, Rect(-200, 0, 400, 30), {0, -95, 0}},
  };
  for (const Case& c : cases) {
    auto child = Child();
    child->anchorMin = c.anchorMin;
    child->anchorMax = c.anchorMax;
    child->pivot = c.pivot;
    child->anchoredPosition = c.anchored;
    child->sizeDelta = c.sizeDelta;
    EXPECT_EQ(child->rect(), c.expectedRect);
    EXPECT_VEC3_NEAR(child->localPosition(), c.expectedLocal.x, c.expectedLocal.y, 0);
  }
}

TEST_F(RectTransformTest, WorldCornersAndRectWithParentMove) {
  parent->anchoredPosition = {1000, 500};
  auto child = Child();
  child->sizeDelta = {100, 50};
  child->anchoredPosition = {10, 0};
  // Corners run bottom left, top left, top right, bottom right, around the centre (1010, 500).
  const auto c = child->GetWorldCorners();
  EXPECT_VEC3_NEAR(c[0], 960, 475, 0);
  EXPECT_VEC3_NEAR(c[1], 960, 525, 0);
  EXPECT_VEC3_NEAR(c[2], 1060, 525, 0);
  EXPECT_VEC3_NEAR(c[3], 1060, 475, 0);
  // A quarter turn about the centre swaps width and height, so the box starts at (1010 - 25, 500 -
  // 50).
  child->SetLocalEulerAngles({0, 0, 90});
  EXPECT_EQ(child->worldRect(), Rect(985, 450, 50, 100));
}

TEST_F(RectTransformTest, SettingLocalPositionMovesAnchoredPosition) {
  auto child = Child();
  child->anchorMin = child->anchorMax = {0, 0};
  // The anchor is the parent's corner (-200, -100), so reaching local (0, 0) takes an offset of
  // (200, 100).
  child->SetLocalPosition({0, 0, 3});
  EXPECT_EQ(child->anchoredPosition, Vector2(200, 100));
  EXPECT_FLOAT_EQ(child->localPosition().z, 3.0f);
}

TEST_F(RectTransformTest, SizeWithAnchorsAndStretch) {
  auto child = Child();
  child->anchorMin = {0, 0};
  child->anchorMax = {0.5f, 1};
  // The anchors already span 200, so a width of 50 needs a sizeDelta of 50 - 200 = -150.
  child->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 50);
  EXPECT_FLOAT_EQ(child->rect().width, 50.0f);
  EXPECT_FLOAT_EQ(child->sizeDelta.x, -150.0f);
  child->pivot = {0, 0};
  // The insets are left, bottom, right, top: 400 - 10 - 30 = 360 wide and 200 - 20 - 40 = 140
  // tall.
  child->Stretch(10, 20, 30, 40);
  EXPECT_EQ(child->rect(), Rect(0, 0, 360, 140));
  EXPECT_VEC3_NEAR(child->localPosition(), -190, -80, 0);
}

TEST_F(RectTransformTest, PlainTransformIsNotReplaced) {
  auto object = SceneObject::Create("plain");
  // Once an object has a plain Transform, RectTransform::Of gives an empty reference, which
  // callers have to check.
  Transform::Of(*object);
  EXPECT_FALSE(RectTransform::Of(*object));
}

}  // namespace
