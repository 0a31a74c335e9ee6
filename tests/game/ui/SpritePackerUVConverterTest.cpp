/*
 * Checks that the converter hands an image's material the sprite's place in its texture, and that
 * it copes with objects lacking what it needs. It does its work once a frame runs, so both tests
 * step one before checking.
 */
#include "game/ui/SpritePackerUVConverter.h"

#include <gtest/gtest.h>

#include <memory>

#include "UiTestFixture.h"
#include "engine/app/Application.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"

using namespace game;

namespace {

class SpritePackerUVConverterTest : public game::testing::UiTestFixture {};

TEST_F(SpritePackerUVConverterTest, TheImagesOwnMaterialGetsTheSpritesRectangleAsFractionsOfItsTexture) {
  auto texture = std::make_shared<engine::Texture>(engine::PixelImage(200, 100));
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->texture = texture;
  sprite->rect = {50, 25, 100, 50};
  auto shared = std::make_shared<engine::Material>("packed", engine::Material::kDefault);

  auto object = engine::SceneObject::Create("Packed");
  engine::Ref<engine::Image> image = object->AddComponent<engine::Image>();
  image->sprite = sprite;
  image->material = shared;
  object->AddComponent<SpritePackerUVConverter>();
  engine::Application::StepFrame();

  // The vector holds two corners, not a corner and a size: 50 / 200 and 25 / 100, then (50 + 100)
  // / 200 and (25 + 50) / 100.
  EXPECT_EQ(image->material->GetVector(SpritePackerUVConverter::UvRectProperty),
            (engine::Vector4{0.25f, 0.25f, 0.75f, 0.75f}));
  EXPECT_FALSE(shared->HasProperty(SpritePackerUVConverter::UvRectProperty));
}

TEST_F(SpritePackerUVConverterTest, AnImageWithoutASpriteOrMaterialIsLeftAsItIs) {
  auto object = engine::SceneObject::Create("Plain");
  engine::Ref<engine::Image> image = object->AddComponent<engine::Image>();
  object->AddComponent<SpritePackerUVConverter>();
  // This object has no Image at all, so the step must also get through a failed component lookup.
  auto bare = engine::SceneObject::Create("Bare");
  bare->AddComponent<SpritePackerUVConverter>();
  engine::Application::StepFrame();
  EXPECT_EQ(image->material, nullptr);
}

}  // namespace
