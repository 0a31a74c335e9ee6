/*
 * Checks how local position, rotation and scale combine through parents into world values and
 * back, and how children are ordered and found. Objects come from Make, with or without a parent,
 * and values are read straight after the setters, with no frame run in between.
 */
#include "engine/ui/Transform.h"

#include <gtest/gtest.h>

#include "../EngineFixture.h"
#include "../math/MathTestUtil.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

namespace {

class TransformTest : public engine::testing::EngineFixture {
 protected:
  Ref<Transform> Make(const char* name, const Ref<SceneObject>& parent = {}) {
    return Transform::Of(*SceneObject::Create(name, parent));
  }
};

TEST_F(TransformTest, WorldPositionThroughParentRotationAndScale) {
  auto parent = Make("parent");
  parent->SetLocalPosition({10, 0, 0});
  parent->SetLocalEulerAngles({0, 0, 90});
  parent->SetLocalScale({2, 2, 1});
  auto child = Make("child", Ref<SceneObject>(&parent->sceneObject()));
  child->SetLocalPosition({1, 0, 0});
  // Scale applies first, then rotation, then the parent's position: (1, 0) becomes (2, 0), turns
  // to (0, 2) and lands at (10, 2).
  EXPECT_VEC3_NEAR(child->position(), 10, 2, 0);
  EXPECT_VEC3_NEAR(parent->InverseTransformPoint({10, 2, 0}), 1, 0, 0);
  // The way back undoes these in reverse: (0, 4) from the parent turns to (4, 0) and halves to (2,
  // 0).
  child->SetPosition({10, 4, 0});
  EXPECT_VEC3_NEAR(child->localPosition(), 2, 0, 0);
}

TEST_F(TransformTest, MirrorAndNegativeScale) {
  auto mirror = Make("mirror");
  mirror->SetLocalEulerAngles({0, 180, 0});
  auto child = Make("child", Ref<SceneObject>(&mirror->sceneObject()));
  child->SetLocalPosition({3, 1, 0});
  EXPECT_VEC3_NEAR(child->position(), -3, 1, 0);
  mirror->SetLocalScale({-1, 1, 1});  // mirrored twice: back to the right
  EXPECT_VEC3_NEAR(child->position(), 3, 1, 0);
  // The combined scale shows only the -1 that was set; the mirroring done by the half turn is not
  // part of it.
  EXPECT_VEC3_NEAR(child->lossyScale(), -1, 1, 1);
}

TEST_F(TransformTest, ReparentKeepingOrNotKeepingWorld) {
  auto a = Make("a");
  a->SetLocalPosition({5, 5, 0});
  a->SetLocalScale({2, 2, 2});
  auto b = Make("b");
  b->SetLocalPosition({1, 1, 0});
  // Keeping the world place rewrites the local values: (1 - 5) / 2 = -2, and a scale of 1 / 2.
  ASSERT_TRUE(b->SetParent(Ref<SceneObject>(&a->sceneObject()), true));
  EXPECT_VEC3_NEAR(b->position(), 1, 1, 0);
  EXPECT_VEC3_NEAR(b->localPosition(), -2, -2, 0);
  EXPECT_VEC3_NEAR(b->localScale(), 0.5f, 0.5f, 0.5f);
  auto c = Make("c");
  c->SetLocalPosition({1, 1, 0});
  // Here the local values stay and the world place moves to 5 + 2 * 1 = 7.
  ASSERT_TRUE(c->SetParent(Ref<SceneObject>(&a->sceneObject()), false));
  EXPECT_VEC3_NEAR(c->localPosition(), 1, 1, 0);
  EXPECT_VEC3_NEAR(c->position(), 7, 7, 0);
  // Since c is already a child of a, this would close a loop, so the call is refused and returns
  // false.
  EXPECT_FALSE(a->SetParent(Ref<SceneObject>(&c->sceneObject())));  // below itself
}

TEST_F(TransformTest, SiblingOrderAndFind) {
  auto root = Make("root");
  const Ref<SceneObject> r(&root->sceneObject());
  auto x = Make("x", r);
  auto y = Make("y", r);
  auto z = Make("z", r);
  Make("leaf", Ref<SceneObject>(&y->sceneObject()));
  EXPECT_EQ(z->GetSiblingIndex(), 2u);
  // The order becomes z, x, y, and moving x last makes it z, y, x.
  z->SetAsFirstSibling();
  EXPECT_EQ(root->GetChild(0)->sceneObject().name(), "z");
  EXPECT_EQ(x->GetSiblingIndex(), 1u);
  x->SetAsLastSibling();
  EXPECT_EQ(root->GetChild(2)->sceneObject().name(), "x");
  // An index past the end is cut to the last place, 2.
  y->SetSiblingIndex(99);
  EXPECT_EQ(y->GetSiblingIndex(), 2u);
  ASSERT_TRUE(root->Find("y/leaf"));
  EXPECT_EQ(root->Find("y/leaf")->sceneObject().name(), "leaf");
  // A missing path or child index gives an empty reference.
  EXPECT_FALSE(root->Find("y/none"));
  EXPECT_FALSE(root->GetChild(5));
}

TEST_F(TransformTest, WorldRotationComposes) {
  auto a = Make("a");
  a->SetLocalEulerAngles({0, 0, 30});
  auto b = Make("b", Ref<SceneObject>(&a->sceneObject()));
  b->SetLocalEulerAngles({0, 0, 60});
  EXPECT_NEAR(b->eulerAngles().z, 90.0f, 1e-3f);
  // The world angle of 10 under a parent turned by 30 needs a local -20, which reads back as 340.
  b->SetRotation(Quaternion::Euler({0, 0, 10}));
  EXPECT_NEAR(b->localEulerAngles().z, 340.0f, 1e-3f);
}

}  // namespace
