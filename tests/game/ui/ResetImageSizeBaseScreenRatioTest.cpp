/*
 * On a screen 2400 high, adding the component enlarges the image at once from 200 by 400 to 250 by
 * 500, the same factor of 1.25 both ways.
 */
#include "game/ui/ResetImageSizeBaseScreenRatio.h"

#include <gtest/gtest.h>

#include "../core/GameFixture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

using namespace game;

namespace {

class ResetImageSizeBaseScreenRatioTest : public game::testing::GameFixture {};

TEST_F(ResetImageSizeBaseScreenRatioTest, ImageSizeFollowsTheScreenHeightWithItsAspect) {
  engine::Screen::SetSize(1080, 2400);
  auto object = engine::SceneObject::Create("Image");
  engine::RectTransform::Of(*object)->sizeDelta = {200, 400};
  object->AddComponent<ResetImageSizeBaseScreenRatio>();
  EXPECT_FLOAT_EQ(engine::RectTransform::Of(*object)->size().y, 500);
  EXPECT_FLOAT_EQ(engine::RectTransform::Of(*object)->size().x, 250);
  // The screen size is global, so later tests need the reference size back.
  engine::Screen::SetSize(engine::Screen::kReferenceWidth, engine::Screen::kReferenceHeight);
}

}  // namespace
