/*
 * Draws tiled images and counts the green pixels that reach the picture, which is a tenth of the
 * canvas size: 1080 x 1920 gives 108 x 192. Huge, masked and empty rectangles show that tiling
 * depends on the visible area and not on the size of the image.
 */
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/ObjectLifetime.h"

using namespace engine;

namespace {

class ImageTiling : public engine::testing::UiFixture {
 protected:
  // A tiled image of plain green tiles of a size, its pivot at a screen point.
  Ref<Image> AddTiled(const Ref<SceneObject>& parent, Vector2 at, Vector2 size, Vector2 pivot, float tile) {
    const int px = static_cast<int>(tile);
    Ref<Image> image = AddImage("tiled", parent, at.x, at.y, size.x, size.y, Color::white());
    // Changing the pivot after the image is placed shifts the rectangle, so that its pivot ends up
    // at the given point.
    image->rectTransform()->pivot = pivot;
    image->sprite = Sprite::FromTexture(std::make_shared<Texture>(PixelImage(px, px, Color::green())));
    image->type = Image::Type::Tiled;
    return image;
  }
};

struct TiledCase {
  const char* name;
  Vector2 at;  // the pivot, in screen pixels from the bottom left
  Vector2 size;
  Vector2 pivot;
  int green;  // device pixels
};

TEST_F(ImageTiling, TilesCoverWhatTheScreenShows) {
  // The second image holds 6250 x 10000 tiles, 62.5 million, while about 68 x 120 cover the
  // screen. The third has its top edge at 960, so it fills the lower half, 96 of the 192 rows.
  const std::vector<TiledCase> cases = {
      {"a full-screen background of 16 px tiles", {0, 0}, {1080, 1920}, {0, 0}, 108 * 192},
      {"an image far larger than the screen", {540, 960}, {100000, 160000}, {0.5f, 0.5f}, 108 * 192},
      {"an image whose tiles start far below the screen", {0, 960}, {1080, 1e9f}, {0, 1}, 108 * 96},
  };
  for (const TiledCase& c : cases) {
    SCOPED_TRACE(c.name);
    Ref<Image> image = AddTiled(canvasObject, c.at, c.size, c.pivot, 16);
    EXPECT_EQ(Count(Draw(), Color::green()), c.green);
    // The image goes before the next case, or its green pixels would be counted there too.
    DestroyNow(Ref<SceneObject>(&image->sceneObject()));
  }
}

TEST_F(ImageTiling, MaskedTilesCoverTheMask) {
  Ref<SceneObject> panel = AddMask("panel", canvasObject, 0, 1000, 500, 900);
  // The position is relative to the panel, so -1000 brings the image back to the screen's origin.
  // It covers the whole screen, and the 500 x 900 mask alone decides the count.
  AddTiled(panel, {0, -1000}, {1080, 1920}, {0, 0}, 16);
  EXPECT_EQ(Count(Draw(), Color::green()), 50 * 90);
}

TEST_F(ImageTiling, DegenerateRectsReturnAtOnce) {
  // At 1e30 a float does not change when 16 is added, so stepping tile by tile from the far edge
  // would never end. A width or height of zero or less draws nothing, while the 100 px strip
  // crosses the full screen height, 10 x 192.
  const std::vector<TiledCase> cases = {
      {"no width, very tall", {540, 960}, {0, 1e30f}, {0.5f, 0.5f}, 0},
      {"negative width, very tall", {540, 960}, {-100, 1e30f}, {0.5f, 0.5f}, 0},
      {"a narrow strip from far below to far above", {0, 960}, {100, 2e30f}, {0, 0.5f}, 10 * 192},
      {"no height, very wide", {540, 960}, {2e30f, 0}, {0.5f, 0.5f}, 0},
  };
  for (const TiledCase& c : cases) {
    SCOPED_TRACE(c.name);
    Ref<Image> image = AddTiled(canvasObject, c.at, c.size, c.pivot, 16);
    EXPECT_EQ(Count(Draw(), Color::green()), c.green);
    DestroyNow(Ref<SceneObject>(&image->sceneObject()));
  }
}

}  // namespace
