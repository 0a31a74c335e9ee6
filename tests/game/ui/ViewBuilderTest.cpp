#include "game/ui/ViewBuilder.h"

#include <gtest/gtest.h>

#include "engine/render/SpriteSheet.h"
#include "engine/scene/ObjectLifetime.h"
#include "engine/ui/Text.h"
#include "tests/game/ui/UiTestFixture.h"

namespace game {
namespace {

class ViewBuilderTest : public testing::UiTestFixture {};

// The texts name their icons by number: each number the texts use draws the icon it means,
// in the main town and in the event town's theme (the numbers its theme row gives).
TEST_F(ViewBuilderTest, ALabelDrawsEachSpriteTagOfTheTextsWithTheIconItMeans) {
  engine::Ref<engine::SceneObject> root = engine::SceneObject::Create("root");
  engine::Ref<engine::Text> label = ViewBuilder::Label(*root, "Price", {0, 0}, {300, 80}, 40, engine::Color::white());
  ASSERT_TRUE(label->spriteAsset) << "the shipped sheet loads";
  const struct {
    int id;
    const char* name;
  } icons[] = {
      {0, "separator"},  {1, "cash_pile"},        {2, "coins"},       {3, "speed"},
      {4, "cola"},       {5, "cards"},            {9, "tap_power"},   {10, "small_cash"},
      {11, "cash"},      {12, "multi_buy"},       {13, "event_cash"}, {14, "event_cola"},
      {15, "event_small_cash"}, {16, "event_cash_pile"},
  };
  for (const auto& icon : icons) {
    EXPECT_EQ(label->spriteAsset->IndexOf(icon.name), icon.id) << icon.name;
  }
  label->text = "<sprite=2>70";
  const engine::TextLayoutResult& layout = label->layout();
  ASSERT_FALSE(layout.items.empty());
  EXPECT_EQ(layout.items.front().spriteIndex, 2);
  EXPECT_FLOAT_EQ(layout.items.front().box.width, 40) << "a square icon as wide as the text is high";
  engine::DestroyNow(root);
}

}  // namespace
}  // namespace game
