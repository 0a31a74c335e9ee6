/*
 * Checks the layout groups, which set their own size from their children and place them when
 * ReComposition is called, and the world bounds of a nested rectangle. Positions are measured from
 * the centre of the group, so a child's place depends on the final size as well as on its
 * predecessors. Children have to be added and sized before ReComposition.
 */
#include "game/ui/MiniLayoutGroup.h"

#include <gtest/gtest.h>

#include "../core/GameFixture.h"

using namespace game;

namespace {

class MiniLayoutGroupTest : public game::testing::GameFixture {
 protected:
  template <class Group>
  engine::Ref<Group> Make() {
    auto object = engine::SceneObject::Create("Group");
    // The zero width makes sure that a width measured later comes from the layout.
    engine::RectTransform::Of(*object)->sizeDelta = {0, 50};
    return object->template AddComponent<Group>();
  }
  static engine::Ref<engine::RectTransform> Child(engine::Component& group, float w, float h, bool active = true) {
    auto child = engine::SceneObject::Create("Child", engine::Ref<engine::SceneObject>(&group.sceneObject()));
    auto rect = engine::RectTransform::Of(*child);
    rect->sizeDelta = {w, h};
    child->SetActive(active);
    return rect;
  }
};

TEST_F(MiniLayoutGroupTest, HorizontalSizesToItsActiveChildrenAndPlacesThemLeftToRight) {
  auto group = Make<MiniHorizontalLayoutGroup>();
  group->_spacing = 10;
  group->_padding.left = group->_padding.right = 5;
  auto a = Child(*group, 100, 20);
  auto b = Child(*group, 50, 20);
  Child(*group, 500, 20, false);
  auto c = Child(*group, 50, 20);
  group->ReComposition();
  // 5 + 100 + 10 + 50 + 10 + 50 + 5 = 230. The inactive child adds neither its 500 nor a spacing.
  EXPECT_FLOAT_EQ(engine::RectTransform::Of(group->sceneObject())->size().x, 230);
  // The left edge is at -115; padding of 5 and half the width of 100 give -60. The next centres
  // follow at 25 and 85.
  EXPECT_FLOAT_EQ(a->localPosition().x, 5 - 115 + 50);
  EXPECT_FLOAT_EQ(b->localPosition().x, -110 + 110 + 25);
  EXPECT_FLOAT_EQ(c->localPosition().x, -110 + 170 + 25);
  EXPECT_FLOAT_EQ(c->localPosition().y, 0);
}

TEST_F(MiniLayoutGroupTest, VerticalSizesToItsChildrenWithSpacingAndPadding) {
  auto group = Make<MiniVerticalLayoutGroup>();
  group->_spacing = 8;
  group->_padding.top = 3;
  group->_padding.bottom = 4;
  auto a = Child(*group, 10, 40);
  auto b = Child(*group, 10, 60);
  group->ReComposition();
  // 40 + 8 + 60 = 108 for the children and 3 + 4 for the padding, 115 in all.
  EXPECT_FLOAT_EQ(engine::RectTransform::Of(group->sceneObject())->size().y, 108 + 7);
  // Counting starts at the top edge, 57.5, so the padding adds to the height but does not shift
  // the children: 37.5 for the first and -20.5 for the second.
  EXPECT_FLOAT_EQ(a->localPosition().y, 57.5f - 20);
  EXPECT_FLOAT_EQ(b->localPosition().y, 57.5f - 48 - 30);
}

}  // namespace

#include "game/ui/IGridRank.h"
#include "game/ui/MiniGridLayoutGroup.h"
#include "game/ui/UGUIMathf.h"

namespace {

// A grid child that names its own row and column. It starts dirty, so the first ReComposition
// places it and clears the flag.
class Cell : public engine::Component, public IGridRank {
 public:
  Cell(int row, int column) : row_(row), column_(column) {}
  int Row() const override { return row_; }
  int Column() const override { return column_; }
  bool PosDirty() const override { return dirty_; }
  void SetPosDirty(bool dirty) override { dirty_ = dirty; }

 private:
  int row_;
  int column_;
  bool dirty_ = true;
};

TEST_F(MiniLayoutGroupTest, GridCountsOneLineMoreAndPlacesDirtyCellsOnce) {
  auto group = Make<MiniGridLayoutGroup>();
  group->m_ConstraintCount = 4;
  engine::Ref<Cell> last;
  for (int i = 0; i < 8; ++i) {
    auto child = Child(*group, 10, 10);
    // Eight cells fill rows 0 and 1; the last one has row 1 and column 3.
    last = child->sceneObject().AddComponent<Cell>(i / 4, i % 4);
  }
  group->ReComposition();
  const engine::Vector2 size = engine::RectTransform::Of(group->sceneObject())->size();
  EXPECT_FLOAT_EQ(size.x, 400);
  // 8 / 4 + 1 = 3 rows of 100, although the cells fill only two.
  EXPECT_FLOAT_EQ(size.y, 300);  // 8 children in 4 columns: 3 rows
  const auto placed = engine::RectTransform::Of(last->sceneObject())->localPosition();
  // Cell centres lie half a cell in from the top left corner at (-200, 150), so the last cell is
  // at (150, 0).
  EXPECT_FLOAT_EQ(placed.x, -200 + 3.5f * 100);
  EXPECT_FLOAT_EQ(placed.y, 150 - 1.5f * 100);
  EXPECT_FALSE(last->PosDirty());
}

TEST_F(MiniLayoutGroupTest, WorldBoundsCoverTheDescendants) {
  auto root = engine::SceneObject::Create("Root");
  auto rect = engine::RectTransform::Of(*root);
  rect->sizeDelta = {100, 100};
  auto child = engine::SceneObject::Create("Child", root);
  auto childRect = engine::RectTransform::Of(*child);
  childRect->sizeDelta = {20, 20};
  childRect->anchoredPosition = {100, 0};
  const UIBounds bounds = UGUIMathf::calculateWorldBounds(*rect);
  // The root spans -50 to 50 and the child 90 to 110, so together -50 to 110: 160 wide with its
  // centre at 30. The child lies within the root's height.
  EXPECT_FLOAT_EQ(bounds.size.x, 160);
  EXPECT_FLOAT_EQ(bounds.size.y, 100);
  EXPECT_FLOAT_EQ(bounds.center.x, 30);
}

}  // namespace
