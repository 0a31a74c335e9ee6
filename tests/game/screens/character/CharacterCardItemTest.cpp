#include "game/screens/character/CharacterCardItem.h"

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "tests/engine/EngineFixture.h"

namespace game {
namespace {

using CharacterCardItemTest = engine::testing::EngineFixture;

// The grid moves a card only when its cell changed, but the first cell is always placed anew.
TEST_F(CharacterCardItemTest, SetRowColumnMarksTheFirstCellAlwaysAndAnyOtherOnlyWhenItChanged) {
  engine::Ref<CharacterCardItem> card = engine::SceneObject::Create("Card")->AddComponent<CharacterCardItem>();
  struct Step {
    int row;
    int column;
    bool dirty;
  };
  const Step steps[] = {{0, 0, true}, {0, 0, true}, {1, 2, true}, {1, 2, false}, {1, 1, true}, {0, 0, true}};
  for (const Step& step : steps) {
    SCOPED_TRACE(testing::Message() << step.row << "," << step.column);
    card->SetPosDirty(false);
    card->SetRowColumn(step.row, step.column);
    EXPECT_EQ(card->PosDirty(), step.dirty);
    EXPECT_EQ(card->Row(), step.row);
    EXPECT_EQ(card->Column(), step.column);
  }
  EXPECT_EQ(card->CharacterId(), -1);
}

}  // namespace
}  // namespace game
