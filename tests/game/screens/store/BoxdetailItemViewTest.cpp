/*
 * Runs one preview line through the four kinds of content and compares its text and its background
 * colour after each Setup. The text is built from the preview's maximum for that kind, with a
 * sprite tag in front.
 */
#include "game/screens/store/BoxdetailItemView.h"

#include <gtest/gtest.h>

#include "engine/scene/ObjectLifetime.h"
#include "engine/scene/SceneObject.h"

namespace game {
namespace {

TEST(BoxdetailItemViewTest, EachLineShowsTheMostOfItsKindOnTheBoxsColour) {
  ChanceOfGettingInfo preview;
  preview.MaxNumOfCards = 12;
  preview.MaxNumOfColas = 30;
  preview.MaxNumOfCash = 250.5;
  const struct {
    ChanceOfGettingType type;
    std::string text;
  } cases[] = {
      {ChanceOfGettingType::Cards, "<sprite=5> Up to 12"},
      {ChanceOfGettingType::Colas, "<sprite=4> Up to 30"},
      {ChanceOfGettingType::Cash, "<sprite=11> Up to 250.5"},
      {ChanceOfGettingType::None, ""},
  };
  engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("line");
  engine::Ref<BoxdetailItemView> line = object->AddComponent<BoxdetailItemView>();
  // The component comes from no template, so the test has to supply the two parts that Setup
  // writes to.
  line->number = engine::SceneObject::Create("number", object)->AddComponent<engine::Text>();
  line->textBg = engine::SceneObject::Create("bg", object)->AddComponent<engine::Image>();
  // One line serves the cases in turn, so the last case also shows that None clears the cash text
  // left by the case before it.
  for (const auto& c : cases) {
    line->Setup(c.type, preview, engine::Color{0.2f, 0.4f, 0.6f, 1});
    EXPECT_EQ(line->number->text, c.text);
    EXPECT_EQ(line->textBg->color, (engine::Color{0.2f, 0.4f, 0.6f, 1}));
  }
  engine::DestroyNow(object);
}

}  // namespace
}  // namespace game
