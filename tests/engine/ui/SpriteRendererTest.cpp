#include "engine/ui/SpriteRenderer.h"

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Camera.h"

using namespace engine;

namespace {

class SpriteRendererTest : public engine::testing::UiFixture {
 protected:
  Ref<SpriteRenderer> Make(const char* name, Vector3 at, const Color& c, const char* layer, int order) {
    Ref<SceneObject> o = SceneObject::Create(name);
    Transform::Of(*o)->SetLocalPosition(at);
    Ref<SpriteRenderer> r = o->AddComponent<SpriteRenderer>();
    PixelImage pixels(192, 192, Color::white());
    pixels.FillRect(0, 0, 96, 192, c);  // left half coloured
    r->sprite = Sprite::FromTexture(std::make_shared<Texture>(pixels));
    std::const_pointer_cast<Sprite>(r->sprite)->pixelsPerUnit = 192.0f;  // one world unit square
    r->sortingLayerName = layer;
    r->sortingOrder = order;
    return r;
  }
};

TEST_F(SpriteRendererTest, WorldSizeMirrorAndSortingWithCanvases) {
  Ref<SpriteRenderer> s = Make("site", {0, 0, 0}, Color::red(), "Default", 0);
  // One unit = 192 screen px = 19.2 device px around the centre (54, 96).
  PixelImage image = Draw();
  EXPECT_EQ(image.GetPixel(50, 96), Color::red());
  EXPECT_EQ(image.GetPixel(58, 96), Color::white());
  EXPECT_EQ(image.GetPixel(54, 80), Color::black());
  Transform::Of(s->sceneObject())->SetLocalEulerAngles({0, 180, 0});  // the map's mirror
  image = Draw();
  EXPECT_EQ(image.GetPixel(50, 96), Color::white());
  EXPECT_EQ(image.GetPixel(58, 96), Color::red());
  // A canvas image over the same pixels: equal layer and order go by hierarchy order (the
  // sprite's root comes after the canvas), else by sorting order.
  AddImage("cover", canvasObject, 0, 0, 1080, 1920, Color::blue());
  EXPECT_EQ(Draw().GetPixel(58, 96), Color::red());
  s->sortingOrder = -1;
  EXPECT_EQ(Draw().GetPixel(58, 96), Color::blue());
  s->sortingOrder = 1;
  EXPECT_EQ(Draw().GetPixel(58, 96), Color::red());
}

}  // namespace
