/*
 * Builds small trees of rect transforms, runs the layout components on them and compares the
 * resulting rectangles with numbers worked out by hand. Some tests call CalculateLayout or Apply
 * on one component, others go through LayoutRebuilder to lay out a whole tree. Sizes and positions
 * are written back to the transforms, so a later step in a test starts from what an earlier one
 * left. The last tests cover objects destroyed during a layout, deep nesting, and counts, cell
 * sizes and ratios that are out of range.
 */
#include <gtest/gtest.h>

#include <climits>
#include <limits>

#include "../math/MathTestUtil.h"
#include "UiFixture.h"
#include "engine/scene/ObjectLifetime.h"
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
  // The size is set through sizeDelta, which equals the rectangle's size as long as the anchors
  // are not spread apart.
  Ref<RectTransform> Box(const char* name, const Ref<SceneObject>& parent, float w, float h) {
    Ref<RectTransform> rt = RectTransform::Of(*SceneObject::Create(name, parent));
    rt->sizeDelta = {w, h};
    return rt;
  }
  // Gives the box as a scene object, so that it can be the parent of the next one.
  static Ref<SceneObject> Obj(const Ref<RectTransform>& rt) { return Ref<SceneObject>(&rt->sceneObject()); }
  // A child's rectangle relative to its parent's top-left corner, y down.
  static Rect FromTopLeft(const RectTransform& child) {
    // The child's local position is that of its pivot and its rect is measured from the pivot, so
    // their sum gives its edges. Subtracting from the parent's top edge turns y round: a child 20
    // px below the top gives y 20.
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
  // Were it counted, this child and its spacing would add 70 to the preferred width.
  hidden->sceneObject().SetActive(false);
  h->CalculateLayout();
  EXPECT_EQ(FromTopLeft(*a), Rect(5, 20, 100, 50));
  EXPECT_EQ(FromTopLeft(*b), Rect(115, 20, 60, 30));
  // Width is 5 + 100 + 10 + 60 = 175. Height is the top padding of 20 and the taller child's 50.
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
  // Control lets the group set the children's sizes and force expand shares out the room that is
  // left. Boxes a and b start at 0 x 0, so any size they end up with comes from the group.
  v->childControlWidth = v->childControlHeight = true;
  v->childForceExpandWidth = v->childForceExpandHeight = true;
  v->spacing = 20;
  Ref<RectTransform> a = Box("a", Obj(group), 0, 0);
  Ref<LayoutElement> ea = a->sceneObject().AddComponent<LayoutElement>();
  ea->preferredHeight = 100;
  Ref<RectTransform> b = Box("b", Obj(group), 0, 0);
  b->sceneObject().AddComponent<LayoutElement>()->preferredHeight = 60;
  Ref<RectTransform> skip = Box("skip", Obj(group), 10, 10);
  // An ignored child keeps its size and adds neither height nor spacing to the sum below.
  skip->sceneObject().AddComponent<LayoutElement>()->ignoreLayout = true;
  v->CalculateLayout();
  // 400 - 160 - 20 = 220 px left, 110 each.
  EXPECT_EQ(FromTopLeft(*a), Rect(0, 0, 300, 210));
  // b starts after a and the spacing, 210 + 20 = 230, and is 60 + 110 = 170 high.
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
  // Cell 4 is in row 1, column 1: x is 100 + 10 and y is 50 + 5.
  EXPECT_EQ(FromTopLeft(*cells[4]), Rect(110, 55, 100, 50));
  g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  g->constraintCount = 2;
  g->CalculateLayout();
  // Five cells in two columns round up to three rows, so cell 4 opens the third row at y = 2 * 55
  // = 110.
  EXPECT_EQ(g->rows(), 3);
  EXPECT_EQ(FromTopLeft(*cells[4]), Rect(0, 110, 100, 50));
  // 2 * 100 + 10 = 210 wide and 3 * 50 + 2 * 5 = 160 high.
  EXPECT_EQ(g->preferredSize(), Vector2(210, 160));
  g->constraint = GridLayoutGroup::Constraint::FixedRowCount;
  // constraintCount is still 2 but now means rows, and five cells in two rows round up to three
  // columns.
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
  // The fitter takes its height from the group on the same object: 10 + 3 * 40 + 10 = 140. No
  // horizontal fit is set, so the width stays 10 although the rows are 200 wide.
  LayoutRebuilder::ForceRebuildLayoutImmediate(*group);
  EXPECT_FLOAT_EQ(group->rect().height, 140.0f);
  EXPECT_FLOAT_EQ(group->rect().width, 10.0f);

  Ref<RectTransform> label = Box("label", canvasObject, 10, 10);
  Ref<Text> text = label->sceneObject().AddComponent<Text>();
  text->text = "Hello";
  text->fontSize = 40;
  Ref<ContentSizeFitter> tf = label->sceneObject().AddComponent<ContentSizeFitter>();
  tf->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
  // Here the preferred size comes from the text and the fitter is applied directly, without a
  // rebuild.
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
  // 100 / 2 = 50 high. The next mode starts from that height and gets 50 * 2 = 100 back, so the
  // size does not change.
  a->Apply();
  EXPECT_EQ(icon->rect().size(), Vector2(100, 50));
  a->aspectMode = AspectRatioFitter::AspectMode::HeightControlsWidth;
  a->Apply();
  EXPECT_EQ(icon->rect().size(), Vector2(100, 50));
  // With a ratio of 1 in a 400 x 200 parent, fitting inside is limited by the shorter side, 200,
  // and enveloping needs the longer one, 400.
  a->aspectRatio = 1.0f;
  a->aspectMode = AspectRatioFitter::AspectMode::FitInParent;
  a->Apply();
  EXPECT_EQ(icon->rect().size(), Vector2(200, 200));
  a->aspectMode = AspectRatioFitter::AspectMode::EnvelopeParent;
  a->Apply();
  EXPECT_EQ(icon->rect().size(), Vector2(400, 400));
}

// A group that counts its layouts and may destroy an object while it lays out, as a list
// that recycles its rows would.
class CountingGroup : public VerticalLayoutGroup {
 public:
  int layouts = 0;
  Ref<SceneObject> destroyWhileLaying;
  void CalculateLayout() override {
    ++layouts;
    // The object goes before this group lays itself out, while a parent group may be in the middle
    // of its own layout. The reference is empty afterwards, so this happens once.
    if (destroyWhileLaying) DestroyNow(destroyWhileLaying);
    VerticalLayoutGroup::CalculateLayout();
  }
};

TEST_F(LayoutTest, ChildDestroyedDuringTheLayoutIsSkipped) {
  Ref<RectTransform> row = Box("row", canvasObject, 600, 100);
  Ref<HorizontalLayoutGroup> h = row->sceneObject().AddComponent<HorizontalLayoutGroup>();
  // To control its children's sizes the row has to lay out the group on "first", and that destroys
  // "doomed" while the row is still working through its children.
  h->childControlWidth = h->childControlHeight = true;
  Ref<RectTransform> first = Box("first", Obj(row), 0, 0);
  Ref<CountingGroup> recycler = first->sceneObject().AddComponent<CountingGroup>();
  Ref<RectTransform> doomed = Box("doomed", Obj(row), 50, 50);
  Ref<RectTransform> last = Box("last", Obj(row), 0, 0);
  last->sceneObject().AddComponent<LayoutElement>()->preferredWidth = 70;
  recycler->destroyWhileLaying = Obj(doomed);
  h->CalculateLayout();
  EXPECT_FALSE(doomed);
  // "first" is empty and 0 wide, and "doomed" must leave no gap, so "last" starts at 0 with its
  // preferred 70. It states no preferred height, so that becomes 0.
  EXPECT_EQ(FromTopLeft(*last), Rect(0, 0, 70, 0));
  EXPECT_EQ(h->preferredSize(), Vector2(70, 0));
}

TEST_F(LayoutTest, NestedGroupsLayEachGroupOutOncePerPass) {
  // Sixteen groups sit above the counting leaf. If every level laid its child out twice, the leaf
  // would be laid out 2^16 = 65536 times, which the small limits below rule out.
  constexpr int kDepth = 16;
  Ref<RectTransform> root = Box("root", canvasObject, 800, 800);
  Ref<RectTransform> at = root;
  for (int i = 0; i < kDepth; ++i) {
    Ref<VerticalLayoutGroup> v = at->sceneObject().AddComponent<VerticalLayoutGroup>();
    v->childControlWidth = v->childControlHeight = true;
    v->paddingLeft = v->paddingTop = 1;
    at = Box("nested", Obj(at), 0, 0);
  }
  Ref<CountingGroup> leaf = at->sceneObject().AddComponent<CountingGroup>();
  leaf->childControlWidth = leaf->childControlHeight = true;
  Box("cell", Obj(at), 0, 0)->sceneObject().AddComponent<LayoutElement>()->preferredHeight = 30;
  Ref<VerticalLayoutGroup> top = root->sceneObject().GetComponent<VerticalLayoutGroup>();

  top->CalculateLayout();
  EXPECT_LE(leaf->layouts, 2);
  // Every level adds 1 of padding at the left and the top: 16 wide, and 16 on top of the cell's 30
  // in height.
  EXPECT_EQ(top->preferredSize(), Vector2(kDepth, 30 + kDepth));
  // Counting starts again so that the limit below covers the rebuild alone.
  leaf->layouts = 0;
  LayoutRebuilder::ForceRebuildLayoutImmediate(*root);
  EXPECT_LE(leaf->layouts, 4);  // two passes
  // The cell asks for a height of 30 and no width, and none of the groups expands its children, so
  // the 800 x 800 of the root does not reach the leaf.
  EXPECT_EQ(at->rect().size(), Vector2(0, 30));
}

TEST_F(LayoutTest, GridCountsStayInRange) {
  struct Case {
    const char* name;
    GridLayoutGroup::Constraint constraint;
    int count;
    Vector2 cell;
    int columns;
    int rows;
  };
  using C = GridLayoutGroup::Constraint;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Rounding up with INT_MAX as the divisor must not overflow: 3 cells in INT_MAX columns make 1
  // row. 350 / 1e-30 is far beyond an int and is held at INT_MAX. A cell size of zero or NaN gives
  // no usable count and falls back to one column, so the three cells take three rows.
  const std::vector<Case> cases = {
      {"the most columns", C::FixedColumnCount, INT_MAX, {10, 10}, INT_MAX, 1},
      {"the most rows", C::FixedRowCount, INT_MAX, {10, 10}, 1, 3},
      {"tiny flexible cells", C::Flexible, 0, {1e-30f, 1e-30f}, INT_MAX, 1},
      {"no flexible cell size", C::Flexible, 0, {0, 10}, 1, 3},
      {"NaN flexible cells", C::Flexible, 0, {nan, nan}, 1, 3},
  };
  Ref<RectTransform> group = Box("grid", canvasObject, 350, 500);
  Ref<GridLayoutGroup> g = group->sceneObject().AddComponent<GridLayoutGroup>();
  for (int i = 0; i < 3; ++i) Box("cell", Obj(group), 1, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g->constraint = c.constraint;
    g->constraintCount = c.count;
    g->cellSize = c.cell;
    g->CalculateLayout();
    EXPECT_EQ(g->columns(), c.columns);
    EXPECT_EQ(g->rows(), c.rows);
  }
}

TEST_F(LayoutTest, AspectRatioFitterIgnoresRatiosThatAreNotPositiveNumbers) {
  Ref<RectTransform> parent = Box("parent", canvasObject, 400, 200);
  Ref<RectTransform> icon = Box("icon", Obj(parent), 100, 10);
  Ref<AspectRatioFitter> a = icon->sceneObject().AddComponent<AspectRatioFitter>();
  using M = AspectRatioFitter::AspectMode;
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  // Zero would be a divisor in some modes, NaN and infinity would spread into the size, and -2
  // would turn a side negative. The box must stay 100 x 10 in all sixteen rounds, so nothing is
  // reset between them.
  for (const float ratio : {nan, inf, 0.0f, -2.0f}) {
    for (const M mode : {M::WidthControlsHeight, M::HeightControlsWidth, M::FitInParent, M::EnvelopeParent}) {
      SCOPED_TRACE(::testing::Message() << "ratio " << ratio << " mode " << static_cast<int>(mode));
      a->aspectRatio = ratio;
      a->aspectMode = mode;
      a->Apply();
      EXPECT_EQ(icon->rect().size(), Vector2(100, 10));
    }
  }
}

}  // namespace
