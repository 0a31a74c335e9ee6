/*
 * Checks building objects from registered template functions and cloning them with their current
 * state. Register ties a path to a builder, Instantiate runs that builder on a fresh root, and
 * Clone runs it again for the original's path before carrying over what has changed since. The
 * larger tests change nearly every setting away from what the builder gave, clone, and compare the
 * copy field by field. They also separate settings, which are carried over, from running state
 * such as velocity or live particles, which starts afresh. References inside the cloned tree must
 * point into the copy, while those to outside objects stay as they are.
 */
#include "engine/templates/Templates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../EngineFixture.h"
#include "engine/anim/Animator.h"
#include "engine/anim/FigureAnimation.h"
#include "engine/anim/FigureData.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// Registers one small template for each test. The builder captures this fixture, so the
// registration must not be used after the test; TearDown resets the registry before the base class
// is torn down.
class TemplatesTest : public engine::testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    Templates::ResetForTests();
    Templates::Register("Prefabs/Dialogs/Toast", [this](SceneObject& root) {
      // Counts builder runs, which lets a test tell that a clone was rebuilt by the same builder.
      ++builds;
      Ref<RectTransform> rt = RectTransform::Of(root);
      rt->sizeDelta = {600, 300};
      Ref<SceneObject> title = SceneObject::Create("Title", Ref<SceneObject>(&root));
      title->AddComponent<Text>()->text = "Hello";
      // Wiring happens before any hook: the probe sees its sibling already there.
      root.AddComponent<engine::testing::Probe>(journal, "toast");
      // While hooks are held back nothing is active in the hierarchy, so an active title here
      // means they ran too soon. The entry itself is written after the probe was added, so an
      // early OnCreate would also stand before it.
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
  // The builder sets no name; the root takes the last part of the path, so "Prefabs/Dialogs/Toast"
  // gives "Toast".
  EXPECT_EQ(toast->name(), "Toast");
  EXPECT_EQ(toast->parent(), parent);
  ASSERT_GE(journal.size(), 2u);
  // The builder's own entry must come before the first hook: the tree is fully wired by the time
  // OnCreate runs.
  EXPECT_EQ(journal[0], "built");
  EXPECT_EQ(journal[1], "toast.OnCreate");
  // The object remembers which template it came from, and Clone depends on that.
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
  // The new name no longer matches the template path, so the clone can't find its builder by name.
  toast->SetName("toast#1");
  toast->SetActive(false);
  Ref<SceneObject> pool = SceneObject::Create("pool");
  Ref<SceneObject> copy = Templates::Clone(*toast, pool);
  ASSERT_TRUE(copy);
  // One run for the original and one for the copy.
  EXPECT_EQ(builds, 2);
  EXPECT_EQ(copy->name(), "toast#1");
  EXPECT_FALSE(copy->activeSelf());
  EXPECT_EQ(copy->parent(), pool);
  Ref<RectTransform> crt = RectTransform::Of(*copy);
  EXPECT_EQ(crt->anchoredPosition, Vector2(12, 34));
  EXPECT_FLOAT_EQ(crt->localScale().x, 2.0f);
  // The width comes from the builder's sizeDelta of 600. The local scale of 2 does not enter into
  // rect().
  EXPECT_FLOAT_EQ(crt->rect().width, 600.0f);
  // The pool was made by hand and has no template behind it, so there is nothing to rebuild it
  // from.
  EXPECT_FALSE(Templates::Clone(*pool));
}

// A card as the object pool keeps them: a picture, a label, a hidden badge with a group.
void BuildCard(SceneObject& root, std::vector<std::string>& journal) {
  RectTransform::Of(root)->sizeDelta = {300, 400};
  // The parent is passed explicitly to place the child under the root being built.
  Ref<SceneObject> icon = SceneObject::Create("Icon", Ref<SceneObject>(&root));
  RectTransform::Of(*icon)->sizeDelta = {100, 100};
  icon->AddComponent<Image>();
  SceneObject::Create("Label", Ref<SceneObject>(&root))->AddComponent<Text>()->text = "0";
  Ref<SceneObject> badge = SceneObject::Create("Badge", Ref<SceneObject>(&root));
  badge->AddComponent<CanvasGroup>();
  // Records the badge's hooks, so a test can tell whether a hidden copy was ever enabled.
  badge->AddComponent<engine::testing::Probe>(journal, "badge");
  badge->AddComponent<Canvas>();
}

// Changes children as well as the root, since a clone that carried over only the root's state
// would show the builder's values below it.
TEST_F(TemplatesTest, CloneCarriesEveryObjectsStateSetSinceInstantiation) {
  Templates::Register("Prefabs/Card", [this](SceneObject& root) { BuildCard(root, journal); });
  Ref<SceneObject> card = Templates::Instantiate("Prefabs/Card");
  Transform& cardTransform = *Transform::Find(*card);
  Ref<RectTransform> icon = cardTransform.Find("Icon").As<RectTransform>();
  // Holds the object itself rather than looking it up again, because it is renamed below and
  // "Label" would no longer find it.
  Ref<SceneObject> label(&cardTransform.Find("Label")->sceneObject());
  Ref<SceneObject> badge(&cardTransform.Find("Badge")->sceneObject());
  ASSERT_TRUE(icon && label && badge);

  // Sprite and material are shared pointers. The later comparisons are by pointer, so the copy
  // must use the very same assets and not duplicates.
  auto sprite = std::make_shared<Sprite>();
  auto grey = std::make_shared<Material>("Grey", Material::kGrey);
  icon->anchoredPosition = {-40, 25};
  // Differs from the builder's 100 by 100, so the copy can have this size only if it was carried
  // over from the live object.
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
  // The builder will name the copy's child "Label" again, so the clone has to pair the children by
  // something other than their current names and then carry the new name over.
  label->SetName("Price");
  badge->GetComponent<CanvasGroup>()->alpha = 0.5f;
  badge->GetComponent<CanvasGroup>()->interactable = false;
  badge->GetComponent<Canvas>()->sortingOrder = 7;
  badge->SetActive(false);
  // Taken after the original badge was enabled and hidden again, so a further OnEnable could come
  // only from the clone.
  const auto badgeHooks = std::count(journal.begin(), journal.end(), "badge.OnEnable");

  Ref<SceneObject> copy = Templates::Clone(*card);
  ASSERT_TRUE(copy);
  Transform& copyTransform = *Transform::Find(*copy);
  Ref<RectTransform> copyIcon = copyTransform.Find("Icon").As<RectTransform>();
  // Found under the new name, which shows that the rename reached the copy.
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
  // Moves the copy's icon away from (-40, 25); the original must still report that position below.
  copyIcon->anchoredPosition = {0, 0};
  EXPECT_EQ(label->GetComponent<Text>()->text, "1.5K");
  EXPECT_EQ(icon->anchoredPosition, Vector2(-40, 25));
}

// A shop list as the pool keeps them: a scroll view over rows and a grid, with effects.
void BuildShopList(SceneObject& root) {
  // Children need a Ref as their parent, so the root reference is wrapped once here.
  Ref<SceneObject> self(&root);
  Ref<ScrollView> scroll = root.AddComponent<ScrollView>();
  root.AddComponent<Canvas>();
  Ref<SceneObject> viewport = SceneObject::Create("Viewport", self);
  viewport->AddComponent<RectMask>();
  Ref<SceneObject> rows = SceneObject::Create("Rows", viewport);
  rows->AddComponent<VerticalLayoutGroup>();
  rows->AddComponent<ContentSizeFitter>();
  Ref<SceneObject> grid = SceneObject::Create("Grid", viewport);
  grid->AddComponent<GridLayoutGroup>();
  // Two layout groups and a fitter share this object, so a clone has to carry the settings of each
  // component type separately.
  grid->AddComponent<HorizontalLayoutGroup>();
  grid->AddComponent<AspectRatioFitter>();
  Ref<SceneObject> fx = SceneObject::Create("Fx", self);
  fx->AddComponent<Animator>();
  fx->AddComponent<ParticleSystem>();
  fx->AddComponent<FigureAnimation>();
  fx->AddComponent<Camera>();
  // Wired after the children exist. These are references inside the tree, and each run of the
  // builder points them at its own rows and viewport.
  scroll->content = RectTransform::Of(*rows);
  scroll->viewport = RectTransform::Of(*viewport);
}

// Follows one list through three phases: build it and change its settings, clone it, then compare.
// The values are chosen to differ from what the builder or a fresh component would give where the
// copy is expected to follow the original.
TEST_F(TemplatesTest, CloneCarriesEveryComponentsSettingsAndPointsInnerReferencesAtTheCopy) {
  Templates::Register("Prefabs/ShopList", BuildShopList);
  // Filled in by the parsers, so a failed assertion can print the reason.
  std::string error;
  // Two states are needed: the default Idle, and Shown, which the original is moved to so that a
  // restart can be seen in the copy.
  auto controller = AnimatorController::FromText(R"({
    "parameters": [{"name": "Open", "type": "Bool"}, {"name": "Level", "type": "Int"}],
    "defaultState": "Idle", "states": [{"name": "Idle"}, {"name": "Shown"}]})", error);
  ASSERT_TRUE(controller) << error;
  auto figure = FigureData::FromText(R"({"animations": [{"name": "walk", "length": 1}, {"name": "cheer", "length": 1}]})", error);
  ASSERT_TRUE(figure) << error;
  auto sprite = std::make_shared<Sprite>();
  // Stands outside the list, so the clone has no counterpart for it and must keep pointing at this
  // same object.
  Ref<SceneObject> outside = SceneObject::Create("elsewhere");
  Ref<RectTransform> outsideRect = RectTransform::Of(*outside);

  Ref<SceneObject> list = Templates::Instantiate("Prefabs/ShopList");
  Transform& t = *Transform::Find(*list);
  Ref<ScrollView> scroll = list->GetComponent<ScrollView>();
  Ref<SceneObject> grid(&t.Find("Viewport/Grid")->sceneObject());
  Ref<SceneObject> fx(&t.Find("Fx")->sceneObject());
  // Point the view at the grid now and at a viewport outside the list.
  scroll->content = RectTransform::Of(*grid);
  scroll->viewport = outsideRect;
  scroll->horizontal = false;
  scroll->movementType = ScrollView::MovementType::Clamped;
  scroll->elasticity = 0.3f;
  scroll->inertia = false;
  scroll->decelerationRate = 0.5f;
  scroll->scrollSensitivity = 12.0f;
  // Motion is running state, not a setting: the copy is expected to start with zero velocity.
  scroll->SetVelocity({3, 4});
  Ref<Canvas> canvas = list->GetComponent<Canvas>();
  // The camera sits on the list's own Fx child, so the copy's canvas must refer to the copied
  // camera. The builder leaves this reference unset, so rebuilding alone would not restore it.
  canvas->worldCamera = fx->GetComponent<Camera>();
  auto rowsLayout = t.Find("Viewport/Rows")->GetComponent<VerticalLayoutGroup>();
  rowsLayout->spacing = 8;
  rowsLayout->paddingTop = 5;
  rowsLayout->childAlignment = TextAnchor::MiddleCenter;
  // Just these two flags are switched on. The check that childControlHeight is still false would
  // catch flags being mixed up or set together.
  rowsLayout->childControlWidth = rowsLayout->childForceExpandHeight = true;
  t.Find("Viewport/Rows")->GetComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  auto gridLayout = grid->GetComponent<GridLayoutGroup>();
  gridLayout->cellSize = {40, 50};
  gridLayout->spacing = {2, 3};
  gridLayout->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  gridLayout->constraintCount = 4;
  gridLayout->paddingLeft = 7;
  grid->GetComponent<HorizontalLayoutGroup>()->childControlHeight = true;
  auto fitter = grid->GetComponent<AspectRatioFitter>();
  fitter->aspectMode = AspectRatioFitter::AspectMode::WidthControlsHeight;
  fitter->aspectRatio = 1.5f;
  auto animator = fx->GetComponent<Animator>();
  animator->SetController(controller);
  animator->speed = 2;
  animator->SetBool("Open", true);
  animator->SetInteger("Level", 3);
  // Leaves the default state, so an animator that copied its current state would report Shown
  // instead of Idle.
  animator->Play("Shown");
  auto particles = fx->GetComponent<ParticleSystem>();
  particles->emissionRate = 40;
  // A burst list of one entry; its count of 6 is checked in the copy.
  particles->bursts = {{0.5f, 6}};
  particles->startColor = Color::red();
  particles->sortingOrder = 9;
  particles->sprite = sprite;
  // Puts live particles into the original, which gives the copy's count of zero a meaning.
  particles->Emit(5);
  auto walker = fx->GetComponent<FigureAnimation>();
  walker->data = figure;
  walker->timeScale = 0.5f;
  walker->color = Color::green();
  ASSERT_TRUE(walker->SetAnimation("cheer", false));
  // Moves the original to 0.4 within an animation of length 1. The copy keeps the choice of
  // "cheer" but starts it at time 0.
  walker->Step(0.4f);
  fx->GetComponent<Camera>()->orthographicSize = 7;

  Ref<SceneObject> copy = Templates::Clone(*list);
  ASSERT_TRUE(copy);
  Transform& c = *Transform::Find(*copy);
  Ref<ScrollView> copyScroll = copy->GetComponent<ScrollView>();
  Ref<SceneObject> copyGrid(&c.Find("Viewport/Grid")->sceneObject());
  Ref<SceneObject> copyFx(&c.Find("Fx")->sceneObject());
  // The builder pointed content at the rows and the test moved it to the grid. The copy must
  // follow that change, yet refer to its own grid and not the original's.
  EXPECT_EQ(copyScroll->content, RectTransform::Of(*copyGrid));
  // The target is not part of the cloned tree, so the reference is carried over as it is.
  EXPECT_EQ(copyScroll->viewport, outsideRect);
  EXPECT_FALSE(copyScroll->horizontal);
  EXPECT_EQ(copyScroll->movementType, ScrollView::MovementType::Clamped);
  EXPECT_FLOAT_EQ(copyScroll->elasticity, 0.3f);
  EXPECT_FALSE(copyScroll->inertia);
  EXPECT_FLOAT_EQ(copyScroll->decelerationRate, 0.5f);
  EXPECT_FLOAT_EQ(copyScroll->scrollSensitivity, 12.0f);
  EXPECT_EQ(copyScroll->velocity(), Vector2());
  // Both sides are looked up in the copy: a canvas still using the original's camera would fail
  // here.
  EXPECT_EQ(copy->GetComponent<Canvas>()->worldCamera, copyFx->GetComponent<Camera>());
  auto copyRows = c.Find("Viewport/Rows")->GetComponent<VerticalLayoutGroup>();
  EXPECT_FLOAT_EQ(copyRows->spacing, 8);
  EXPECT_FLOAT_EQ(copyRows->paddingTop, 5);
  EXPECT_EQ(copyRows->childAlignment, TextAnchor::MiddleCenter);
  EXPECT_TRUE(copyRows->childControlWidth && copyRows->childForceExpandHeight);
  EXPECT_FALSE(copyRows->childControlHeight);
  EXPECT_EQ(c.Find("Viewport/Rows")->GetComponent<ContentSizeFitter>()->verticalFit,
            ContentSizeFitter::FitMode::PreferredSize);
  auto copyGridLayout = copyGrid->GetComponent<GridLayoutGroup>();
  EXPECT_EQ(copyGridLayout->cellSize, Vector2(40, 50));
  EXPECT_EQ(copyGridLayout->spacing, Vector2(2, 3));
  EXPECT_EQ(copyGridLayout->constraint, GridLayoutGroup::Constraint::FixedColumnCount);
  EXPECT_EQ(copyGridLayout->constraintCount, 4);
  EXPECT_FLOAT_EQ(copyGridLayout->paddingLeft, 7);
  EXPECT_TRUE(copyGrid->GetComponent<HorizontalLayoutGroup>()->childControlHeight);
  EXPECT_EQ(copyGrid->GetComponent<AspectRatioFitter>()->aspectMode, AspectRatioFitter::AspectMode::WidthControlsHeight);
  EXPECT_FLOAT_EQ(copyGrid->GetComponent<AspectRatioFitter>()->aspectRatio, 1.5f);
  // The animator keeps its parameters but starts where a fresh one does.
  auto copyAnimator = copyFx->GetComponent<Animator>();
  // The controller is shared between original and copy; parameters and current state belong to
  // each animator.
  EXPECT_EQ(copyAnimator->controller(), controller);
  EXPECT_FLOAT_EQ(copyAnimator->speed, 2);
  EXPECT_TRUE(copyAnimator->GetBool("Open"));
  EXPECT_EQ(copyAnimator->GetInteger("Level"), 3);
  EXPECT_EQ(copyAnimator->currentStateName(), "Idle");
  auto copyParticles = copyFx->GetComponent<ParticleSystem>();
  EXPECT_FLOAT_EQ(copyParticles->emissionRate, 40);
  // Asserted before indexing, because reading bursts[0] of an empty list would be undefined.
  ASSERT_EQ(copyParticles->bursts.size(), 1u);
  EXPECT_EQ(copyParticles->bursts[0].count, 6);
  EXPECT_EQ(copyParticles->startColor, Color::red());
  EXPECT_EQ(copyParticles->sortingOrder, 9);
  EXPECT_EQ(copyParticles->sprite, sprite);
  EXPECT_EQ(copyParticles->particleCount(), 0u);
  auto copyWalker = copyFx->GetComponent<FigureAnimation>();
  // The figure data is shared in the same way, while the playing time is separate.
  EXPECT_EQ(copyWalker->data, figure);
  EXPECT_FLOAT_EQ(copyWalker->timeScale, 0.5f);
  EXPECT_EQ(copyWalker->color, Color::green());
  EXPECT_EQ(copyWalker->currentAnimation(), "cheer");
  EXPECT_FLOAT_EQ(copyWalker->time(), 0.0f);
  EXPECT_FLOAT_EQ(copyFx->GetComponent<Camera>()->orthographicSize, 7);
  // The original keeps its own references.
  EXPECT_EQ(scroll->content, RectTransform::Of(*grid));
  // Pointing the copy's references inward must not have touched those of the original.
  EXPECT_EQ(canvas->worldCamera, fx->GetComponent<Camera>());
}

}  // namespace
