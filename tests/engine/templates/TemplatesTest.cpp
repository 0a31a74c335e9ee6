#include "engine/templates/Templates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../EngineFixture.h"
#include "engine/scene/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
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

// A card as the object pool keeps them: a picture, a label, a hidden badge with a group.
void BuildCard(SceneObject& root, std::vector<std::string>& journal) {
  RectTransform::Of(root)->sizeDelta = {300, 400};
  Ref<SceneObject> icon = SceneObject::Create("Icon", Ref<SceneObject>(&root));
  RectTransform::Of(*icon)->sizeDelta = {100, 100};
  icon->AddComponent<Image>();
  SceneObject::Create("Label", Ref<SceneObject>(&root))->AddComponent<Text>()->text = "0";
  Ref<SceneObject> badge = SceneObject::Create("Badge", Ref<SceneObject>(&root));
  badge->AddComponent<CanvasGroup>();
  badge->AddComponent<engine::testing::Probe>(journal, "badge");
  badge->AddComponent<Canvas>();
}

TEST_F(TemplatesTest, CloneCarriesEveryObjectsStateSetSinceInstantiation) {
  Templates::Register("Prefabs/Card", [this](SceneObject& root) { BuildCard(root, journal); });
  Ref<SceneObject> card = Templates::Instantiate("Prefabs/Card");
  Transform& cardTransform = *Transform::Find(*card);
  Ref<RectTransform> icon = cardTransform.Find("Icon").As<RectTransform>();
  Ref<SceneObject> label(&cardTransform.Find("Label")->sceneObject());
  Ref<SceneObject> badge(&cardTransform.Find("Badge")->sceneObject());
  ASSERT_TRUE(icon && label && badge);

  auto sprite = std::make_shared<Sprite>();
  auto grey = std::make_shared<Material>("Grey", Material::kGrey);
  icon->anchoredPosition = {-40, 25};
  icon->sizeDelta = {80, 60};
  icon->SetLocalEulerAngles({0, 180, 15});
  Ref<Image> iconImage = icon->GetComponent<Image>();
  iconImage->sprite = sprite;
  iconImage->color = Color::red();
  iconImage->type = Image::Type::Filled;
  iconImage->fillAmount = 0.25f;
  iconImage->material = grey;
  label->GetComponent<Text>()->text = "1.5K";
  label->GetComponent<Text>()->color = Color::green();
  label->SetName("Price");
  badge->GetComponent<CanvasGroup>()->alpha = 0.5f;
  badge->GetComponent<CanvasGroup>()->interactable = false;
  badge->GetComponent<Canvas>()->sortingOrder = 7;
  badge->SetActive(false);
  const auto badgeHooks = std::count(journal.begin(), journal.end(), "badge.OnEnable");

  Ref<SceneObject> copy = Templates::Clone(*card);
  ASSERT_TRUE(copy);
  Transform& copyTransform = *Transform::Find(*copy);
  Ref<RectTransform> copyIcon = copyTransform.Find("Icon").As<RectTransform>();
  Ref<Transform> copyLabel = copyTransform.Find("Price");
  Ref<Transform> copyBadge = copyTransform.Find("Badge");
  ASSERT_TRUE(copyIcon && copyLabel && copyBadge);
  EXPECT_EQ(copyIcon->anchoredPosition, Vector2(-40, 25));
  EXPECT_EQ(copyIcon->sizeDelta, Vector2(80, 60));
  EXPECT_FLOAT_EQ(copyIcon->localEulerAngles().y, 180.0f);
  EXPECT_FLOAT_EQ(copyIcon->localEulerAngles().z, 15.0f);
  Ref<Image> copyImage = copyIcon->GetComponent<Image>();
  EXPECT_EQ(copyImage->sprite, sprite);
  EXPECT_EQ(copyImage->color, Color::red());
  EXPECT_EQ(copyImage->type, Image::Type::Filled);
  EXPECT_FLOAT_EQ(copyImage->fillAmount, 0.25f);
  EXPECT_EQ(copyImage->material, grey);
  EXPECT_EQ(copyLabel->GetComponent<Text>()->text, "1.5K");
  EXPECT_EQ(copyLabel->GetComponent<Text>()->color, Color::green());
  EXPECT_FALSE(copyBadge->sceneObject().activeSelf());
  EXPECT_FLOAT_EQ(copyBadge->GetComponent<CanvasGroup>()->alpha, 0.5f);
  EXPECT_FALSE(copyBadge->GetComponent<CanvasGroup>()->interactable);
  EXPECT_EQ(copyBadge->GetComponent<Canvas>()->sortingOrder, 7);
  // The hidden badge of the copy was never woken.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "badge.OnEnable"), badgeHooks);

  // The copy is a separate object: changing it leaves the original alone.
  copyLabel->GetComponent<Text>()->text = "2K";
  copyIcon->anchoredPosition = {0, 0};
  EXPECT_EQ(label->GetComponent<Text>()->text, "1.5K");
  EXPECT_EQ(icon->anchoredPosition, Vector2(-40, 25));
}

}  // namespace
