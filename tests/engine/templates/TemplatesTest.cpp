#include "engine/templates/Templates.h"

#include <gtest/gtest.h>

#include "../EngineFixture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

class TemplatesTest : public engine::testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    Templates::ResetForTests();
    Templates::Register("Prefabs/Dialogs/Toast", [this](SceneObject& root) {
      ++builds;
      Ref<RectTransform> rt = RectTransform::Of(root);
      rt->sizeDelta = {600, 300};
      Ref<SceneObject> title = SceneObject::Create("Title", Ref<SceneObject>(&root));
      title->AddComponent<Text>()->text = "Hello";
      // Wiring happens before any hook: the probe sees its sibling already there.
      root.AddComponent<engine::testing::Probe>(journal, "toast");
      journal.push_back(title->activeInHierarchy() ? "hooks early" : "built");
    });
  }
  void TearDown() override {
    Templates::ResetForTests();
    EngineFixture::TearDown();
  }
  int builds = 0;
};

TEST_F(TemplatesTest, InstantiateBuildsUnderParentWithHooksAfterWiring) {
  Ref<SceneObject> parent = SceneObject::Create("container");
  Ref<SceneObject> toast = Templates::Instantiate("Prefabs/Dialogs/Toast", parent);
  ASSERT_TRUE(toast);
  EXPECT_EQ(toast->name(), "Toast");
  EXPECT_EQ(toast->parent(), parent);
  ASSERT_GE(journal.size(), 2u);
  EXPECT_EQ(journal[0], "built");
  EXPECT_EQ(journal[1], "toast.OnCreate");
  EXPECT_EQ(Templates::PathOf(*toast), "Prefabs/Dialogs/Toast");
  ASSERT_TRUE(Transform::Of(*toast)->Find("Title"));
}

TEST_F(TemplatesTest, UnknownPathGivesNothing) {
  EXPECT_FALSE(Templates::Instantiate("Prefabs/None"));
  EXPECT_TRUE(Logged("[Templates]"));
  EXPECT_FALSE(Templates::IsRegistered("Prefabs/None"));
  EXPECT_TRUE(Templates::IsRegistered("Prefabs/Dialogs/Toast"));
}

TEST_F(TemplatesTest, CloneRebuildsWithRootPlacementAndState) {
  Ref<SceneObject> toast = Templates::Instantiate("Prefabs/Dialogs/Toast");
  Ref<RectTransform> rt = RectTransform::Of(*toast);
  rt->anchoredPosition = {12, 34};
  rt->SetLocalScale({2, 2, 1});
  toast->SetName("toast#1");
  toast->SetActive(false);
  Ref<SceneObject> pool = SceneObject::Create("pool");
  Ref<SceneObject> copy = Templates::Clone(*toast, pool);
  ASSERT_TRUE(copy);
  EXPECT_EQ(builds, 2);
  EXPECT_EQ(copy->name(), "toast#1");
  EXPECT_FALSE(copy->activeSelf());
  EXPECT_EQ(copy->parent(), pool);
  Ref<RectTransform> crt = RectTransform::Of(*copy);
  EXPECT_EQ(crt->anchoredPosition, Vector2(12, 34));
  EXPECT_FLOAT_EQ(crt->localScale().x, 2.0f);
  EXPECT_FLOAT_EQ(crt->rect().width, 600.0f);
  EXPECT_FALSE(Templates::Clone(*pool));
}

}  // namespace
