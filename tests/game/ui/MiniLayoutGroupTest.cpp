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
  EXPECT_FLOAT_EQ(engine::RectTransform::Of(group->sceneObject())->size().x, 230);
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
  EXPECT_FLOAT_EQ(engine::RectTransform::Of(group->sceneObject())->size().y, 108 + 7);
  EXPECT_FLOAT_EQ(a->localPosition().y, 57.5f - 20);
  EXPECT_FLOAT_EQ(b->localPosition().y, 57.5f - 48 - 30);
}

}  // namespace
