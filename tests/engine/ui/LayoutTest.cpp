#include <gtest/gtest.h>

#include "../math/MathTestUtil.h"
#include "UiFixture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

class LayoutTest : public engine::testing::UiFixture {
 protected:
  Ref<RectTransform> Box(const char* name, const Ref<SceneObject>& parent, float w, float h) {
    Ref<RectTransform> rt = RectTransform::Of(*SceneObject::Create(name, parent));
    rt->sizeDelta = {w, h};
    return rt;
  }
  static Ref<SceneObject> Obj(const Ref<RectTransform>& rt) { return Ref<SceneObject>(&rt->sceneObject()); }
  // A child's rectangle relative to its parent's top-left corner, y down.
  static Rect FromTopLeft(const RectTransform& child) {
    const Rect p = child.parentRect();
    const Vector3 at = child.localPosition();
    const Rect r = child.rect();
    return Rect(at.x + r.xMin() - p.xMin(), p.yMax() - (at.y + r.yMax()), r.width, r.height);
  }
};

TEST_F(LayoutTest, HorizontalSpacingPaddingAlignment) {
  Ref<RectTransform> group = Box("group", canvasObject, 500, 100);
  Ref<HorizontalLayoutGroup> h = group->sceneObject().AddComponent<HorizontalLayoutGroup>();
  h->spacing = 10;
  h->paddingLeft = 5;
  h->paddingTop = 20;
  Ref<RectTransform> a = Box("a", Obj(group), 100, 50);
  Ref<RectTransform> b = Box("b", Obj(group), 60, 30);
  Ref<RectTransform> hidden = Box("hidden", Obj(group), 60, 30);
  hidden->sceneObject().SetActive(false);
  h->CalculateLayout();
  EXPECT_EQ(FromTopLeft(*a), Rect(5, 20, 100, 50));
  EXPECT_EQ(FromTopLeft(*b), Rect(115, 20, 60, 30));
  EXPECT_EQ(h->preferredSize(), Vector2(175, 70));
  h->childAlignment = TextAnchor::MiddleCenter;
  h->CalculateLayout();
  // 325 px of room: half before; the middle of the 80 px below the padding.
  EXPECT_EQ(FromTopLeft(*a), Rect(5 + 162.5f, 20 + 15, 100, 50));
  EXPECT_EQ(FromTopLeft(*b), Rect(5 + 162.5f + 110, 20 + 25, 60, 30));
}

TEST_F(LayoutTest, VerticalControlsAndExpandsChildren) {
  Ref<RectTransform> group = Box("group", canvasObject, 300, 400);
  Ref<VerticalLayoutGroup> v = group->sceneObject().AddComponent<VerticalLayoutGroup>();
  v->childControlWidth = v->childControlHeight = true;
  v->childForceExpandWidth = v->childForceExpandHeight = true;
  v->spacing = 20;
  Ref<RectTransform> a = Box("a", Obj(group), 0, 0);
  Ref<LayoutElement> ea = a->sceneObject().AddComponent<LayoutElement>();
  ea->preferredHeight = 100;
  Ref<RectTransform> b = Box("b", Obj(group), 0, 0);
  b->sceneObject().AddComponent<LayoutElement>()->preferredHeight = 60;
  Ref<RectTransform> skip = Box("skip", Obj(group), 10, 10);
  skip->sceneObject().AddComponent<LayoutElement>()->ignoreLayout = true;
  v->CalculateLayout();
  // 400 - 160 - 20 = 220 px left, 110 each.
  EXPECT_EQ(FromTopLeft(*a), Rect(0, 0, 300, 210));
  EXPECT_EQ(FromTopLeft(*b), Rect(0, 230, 300, 170));
  EXPECT_EQ(skip->rect().size(), Vector2(10, 10));
}

TEST_F(LayoutTest, GridFixedAndFlexibleColumns) {
  Ref<RectTransform> group = Box("grid", canvasObject, 350, 500);
  Ref<GridLayoutGroup> g = group->sceneObject().AddComponent<GridLayoutGroup>();
  g->cellSize = {100, 50};
  g->spacing = {10, 5};
  std::vector<Ref<RectTransform>> cells;
  for (int i = 0; i < 5; ++i) cells.push_back(Box("cell", Obj(group), 1, 1));
  g->CalculateLayout();
  EXPECT_EQ(g->columns(), 3);  // (350 + 10) / 110
  EXPECT_EQ(g->rows(), 2);
  EXPECT_EQ(FromTopLeft(*cells[4]), Rect(110, 55, 100, 50));
  g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  g->constraintCount = 2;
  g->CalculateLayout();
  EXPECT_EQ(g->rows(), 3);
  EXPECT_EQ(FromTopLeft(*cells[4]), Rect(0, 110, 100, 50));
  EXPECT_EQ(g->preferredSize(), Vector2(210, 160));
  g->constraint = GridLayoutGroup::Constraint::FixedRowCount;
  g->CalculateLayout();
  EXPECT_EQ(g->columns(), 3);
}

TEST_F(LayoutTest, ContentSizeFitterFollowsGroupAndText) {
  Ref<RectTransform> group = Box("list", canvasObject, 10, 10);
  Ref<VerticalLayoutGroup> v = group->sceneObject().AddComponent<VerticalLayoutGroup>();
  v->paddingTop = 10;
  v->paddingBottom = 10;
  Ref<ContentSizeFitter> fit = group->sceneObject().AddComponent<ContentSizeFitter>();
  fit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  for (int i = 0; i < 3; ++i) Box("row", Obj(group), 200, 40);
  LayoutRebuilder::ForceRebuildLayoutImmediate(*group);
  EXPECT_FLOAT_EQ(group->rect().height, 140.0f);
  EXPECT_FLOAT_EQ(group->rect().width, 10.0f);

  Ref<RectTransform> label = Box("label", canvasObject, 10, 10);
  Ref<Text> text = label->sceneObject().AddComponent<Text>();
  text->text = "Hello";
  text->fontSize = 40;
  Ref<ContentSizeFitter> tf = label->sceneObject().AddComponent<ContentSizeFitter>();
  tf->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
  tf->Apply();
  EXPECT_NEAR(label->rect().width, text->preferredWidth(), 0.01f);
  EXPECT_GT(label->rect().width, 50.0f);
}

TEST_F(LayoutTest, AspectRatioFitterModes) {
  Ref<RectTransform> parent = Box("parent", canvasObject, 400, 200);
  Ref<RectTransform> icon = Box("icon", Obj(parent), 100, 10);
  Ref<AspectRatioFitter> a = icon->sceneObject().AddComponent<AspectRatioFitter>();
  a->aspectRatio = 2.0f;
  a->aspectMode = AspectRatioFitter::AspectMode::WidthControlsHeight;
  a->Apply();
  EXPECT_EQ(icon->rect().size(), Vector2(100, 50));
  a->aspectMode = AspectRatioFitter::AspectMode::HeightControlsWidth;
  a->Apply();
  EXPECT_EQ(icon->rect().size(), Vector2(100, 50));
  a->aspectRatio = 1.0f;
  a->aspectMode = AspectRatioFitter::AspectMode::FitInParent;
  a->Apply();
  EXPECT_EQ(icon->rect().size(), Vector2(200, 200));
  a->aspectMode = AspectRatioFitter::AspectMode::EnvelopeParent;
  a->Apply();
  EXPECT_EQ(icon->rect().size(), Vector2(400, 400));
}

}  // namespace
