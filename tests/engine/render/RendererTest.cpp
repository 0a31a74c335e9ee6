/*
 * Draws small scenes and counts or probes the resulting pixels. Most tests create a renderer
 * without a window, clear it, draw quads or indexed triangles, and read the target back with
 * Capture; the last two need a display and also check when Present shows a new picture. Colours
 * are compared exactly where the drawing is opaque and with a tolerance where blending rounds. The
 * tests also cover clipping, mirrored rectangles, bad indices, size limits, screenshots and
 * derived textures.
 */
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/render/Texture.h"

using namespace engine;

namespace {

std::unique_ptr<Renderer> Headless(int w, int h) {
  RenderSettings settings;
  settings.width = w;
  settings.height = h;
  settings.headless = true;
  return Renderer::Create(settings);
}

// Equality is exact, so a pixel that was blended even slightly does not count.
int CountPixels(const PixelImage& image, const Color& c) {
  int n = 0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      n += image.GetPixel(x, y) == c ? 1 : 0;
    }
  }
  return n;
}

TEST(Renderer, HeadlessQuadCoversExactlyItsPixels) {
  auto r = Headless(100, 200);
  ASSERT_TRUE(r);
  EXPECT_FALSE(r->hasWindow());
  r->Clear(Color::blue());
  // Corners run top left, top right, bottom right, bottom left. The right and bottom edges are
  // exclusive: x 10 to 29 and y 20 to 59 are filled, 20 * 40 = 800 pixels, and the probes sit on
  // both sides of those edges.
  const Vector2 corners[4] = {{10, 20}, {30, 20}, {30, 60}, {10, 60}};
  r->DrawQuad(nullptr, corners, Color::red(), Rect(0, 0, 1, 1));
  const PixelImage image = r->Capture();
  ASSERT_EQ(image.width, 100);
  ASSERT_EQ(image.height, 200);
  EXPECT_EQ(image.GetPixel(10, 20), Color::red());
  EXPECT_EQ(image.GetPixel(29, 59), Color::red());
  EXPECT_EQ(image.GetPixel(30, 40), Color::blue());
  EXPECT_EQ(image.GetPixel(20, 60), Color::blue());
  EXPECT_EQ(image.GetPixel(9, 40), Color::blue());
  EXPECT_EQ(CountPixels(image, Color::red()), 20 * 40);
}

TEST(Renderer, TexturedQuadAndTranslucentBlend) {
  auto r = Headless(40, 40);
  ASSERT_TRUE(r);
  PixelImage pixels(2, 1);
  pixels.SetPixel(0, 0, Color::red());
  pixels.SetPixel(1, 0, Color::green());
  Texture texture(pixels, "two");
  r->Clear(Color::black());
  // Two texels stretched over 20 px take 10 px each. The probes at x = 2 and x = 17 stay well away
  // from the seam at x = 10.
  const Vector2 corners[4] = {{0, 0}, {20, 0}, {20, 10}, {0, 10}};
  r->DrawQuad(&texture, corners, Color::white(), Rect(0, 0, 1, 1));
  const Vector2 over[4] = {{0, 20}, {40, 20}, {40, 40}, {0, 40}};
  r->DrawQuad(nullptr, over, Color(1, 1, 1, 0.5f), Rect(0, 0, 1, 1));
  const PixelImage image = r->Capture();
  EXPECT_EQ(image.GetPixel(2, 5), Color::red());
  EXPECT_EQ(image.GetPixel(17, 5), Color::green());
  // White at alpha 0.5 over black gives 1 * 0.5 + 0 * 0.5 = 0.5, and the tolerance absorbs
  // rounding to bytes.
  EXPECT_NEAR(image.GetPixel(5, 30).r, 0.5f, 0.01f);
}

TEST(Renderer, ClipLimitsDrawing) {
  auto r = Headless(50, 50);
  ASSERT_TRUE(r);
  r->Clear(Color::black());
  r->SetClip(Rect(10, 10, 10, 10));
  const Vector2 all[4] = {{0, 0}, {50, 0}, {50, 50}, {0, 50}};
  r->DrawQuad(nullptr, all, Color::white(), Rect(0, 0, 1, 1));
  r->SetClip(std::nullopt);
  const PixelImage image = r->Capture();
  EXPECT_EQ(CountPixels(image, Color::white()), 100);
  EXPECT_EQ(image.GetPixel(10, 10), Color::white());
  EXPECT_EQ(image.GetPixel(20, 20), Color::black());
  // Clipped triangles of a texture, larger than the clip and the target.
  r->Clear(Color::black());
  // The clip is the bottom left 20 by 20 corner of the target, and the quad reaches 10 px past the
  // target on all sides, so exactly 400 pixels must change whichever way the quad is drawn.
  r->SetClip(Rect(0, 30, 20, 20));
  const Vector2 beyond[4] = {{-10, -10}, {60, -10}, {60, 60}, {-10, 60}};
  r->DrawQuad(Texture::White().get(), beyond, Color::white(), Rect(0, 0, 1, 1));
  r->SetClip(std::nullopt);
  EXPECT_EQ(CountPixels(r->Capture(), Color::white()), 400);
  r->Clear(Color::black());
  r->SetClip(Rect(0, 30, 20, 20));
  r->DrawQuad(nullptr, beyond, Color::white(), Rect(0, 0, 1, 1));
  r->SetClip(std::nullopt);
  EXPECT_EQ(CountPixels(r->Capture(), Color::white()), 400) << "untextured";
  r->Clear(Color::black());
  r->SetClip(Rect(0, 0, 20, 20));
  r->DrawQuad(Texture::White().get(), beyond, Color::white(), Rect(0, 0, 1, 1));
  r->SetClip(std::nullopt);
  EXPECT_EQ(CountPixels(r->Capture(), Color::white()), 400) << "at origin";
}

TEST(Renderer, AFrameLeavesNoClipBehind) {
  auto r = Headless(50, 50);
  ASSERT_TRUE(r);
  const Vector2 all[4] = {{0, 0}, {50, 0}, {50, 50}, {0, 50}};
  r->BeginFrame(Color::black());
  // The clip is deliberately left set when the frame ends. The later quad must fill all 2500
  // pixels; a clip that outlived the frame would leave it at 100.
  r->SetClip(Rect(10, 10, 10, 10));
  r->DrawQuad(nullptr, all, Color::red(), Rect(0, 0, 1, 1));
  r->EndFrame();
  EXPECT_EQ(CountPixels(r->Capture(), Color::red()), 100);
  r->DrawQuad(nullptr, all, Color::white(), Rect(0, 0, 1, 1));
  EXPECT_EQ(CountPixels(r->Capture(), Color::white()), 50 * 50);
}

// Mirrored rectangles (negative scales, or texture coordinates that run backwards) take the
// rectangle fill; they must show exactly what their two triangles show.
TEST(Renderer, MirroredRectanglesDrawAsTheirTriangles) {
  // Texel rows opaque, clear and translucent, each drawn over two target rows.
  PixelImage pixels(4, 3);
  const float alphas[3][4] = {{1, 1, 1, 1}, {0, 0, 0, 0}, {0.5f, 1, 0.7f, 0}};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 4; ++x) {
      // Red grows with x and green with y, so no two texels share a colour and a flip along either
      // axis changes the picture.
      pixels.SetPixel(x, y, Color(0.25f * static_cast<float>(x), 0.4f * static_cast<float>(y), 0.5f, alphas[y][x]));
    }
  }
  const Texture texture(pixels, "ramp");
  struct Case {
    const char* name;
    float left, top, right, bottom;  // x of the corners tl/bl, y of tl/tr, x of tr/br, y of br/bl
    Rect uv;
  };
  const Case cases[] = {
      {"upright", 2, 3, 10, 9, Rect(0, 0, 1, 1)},
      {"mirrored across", 10, 3, 2, 9, Rect(0, 0, 1, 1)},
      {"mirrored down", 2, 9, 10, 3, Rect(0, 0, 1, 1)},
      {"mirrored both ways", 10, 9, 2, 3, Rect(0, 0, 1, 1)},
      {"texture backwards", 2, 3, 10, 9, Rect(1, 1, -1, -1)},
  };
  for (const Case& c : cases) {
    const Vector2 corners[4] = {{c.left, c.top}, {c.right, c.top}, {c.right, c.bottom}, {c.left, c.bottom}};
    const Color tint(1, 0.8f, 1, 1);
    auto quad = Headless(12, 12);
    quad->Clear(Color::blue());
    quad->DrawQuad(&texture, corners, tint, c.uv);
    std::vector<Vertex> v;
    // Texture corners are listed in the same order as the positions, so index k joins matching
    // pairs in the vertex below.
    const Vector2 uv[4] = {{c.uv.xMin(), c.uv.yMin()}, {c.uv.xMax(), c.uv.yMin()}, {c.uv.xMax(), c.uv.yMax()}, {c.uv.xMin(), c.uv.yMax()}};
    for (int k = 0; k < 4; ++k) v.push_back({corners[k], tint, uv[k]});
    auto triangles = Headless(12, 12);
    triangles->Clear(Color::blue());
    // The triangles 1, 2, 3 and 3, 0, 1 share the edge between corners 1 and 3 and together make
    // up the same rectangle as the quad.
    triangles->DrawGeometry(&texture, v, {1, 2, 3, 3, 0, 1});
    EXPECT_EQ(quad->Capture().rgba, triangles->Capture().rgba) << c.name;
    // Guards against two blank pictures comparing equal. Row 4 falls on the first or last texel
    // row, whichever way up the texture is, and never on the clear middle one.
    EXPECT_NE(quad->Capture().GetPixel(6, 4), Color::blue()) << c.name;
  }
}

TEST(Renderer, BadIndicesSkipOnlyTheirTriangles) {
  auto r = Headless(20, 20);
  ASSERT_TRUE(r);
  r->Clear(Color::black());
  const std::vector<Vertex> v = {{{0, 0}, Color::white(), {0, 0}}, {{10, 0}, Color::white(), {1, 0}},
                                 {{10, 10}, Color::white(), {1, 1}}, {{0, 10}, Color::white(), {0, 1}}};
  // A rectangle pair whose second triangle points past the vertices, a negative index, then
  // a good triangle and a dangling pair of indices.
  r->DrawGeometry(nullptr, v, {0, 1, 2, 0, 2, 7, -1, 2, 3, 0, 2, 3, 1, 2});
  const PixelImage image = r->Capture();
  // With four vertices, 0 1 2 and 0 2 3 are good, 0 2 7 and -1 2 3 are skipped, and the trailing 1
  // 2 is too short for a triangle. The good ones meet along the diagonal and fill 10 * 10 pixels;
  // the two probes below lie in opposite halves, so both must have been drawn.
  EXPECT_EQ(CountPixels(image, Color::white()), 100) << "the two good triangles";
  EXPECT_EQ(image.GetPixel(9, 0), Color::white());
  EXPECT_EQ(image.GetPixel(0, 9), Color::white());
}

TEST(Renderer, OutOfRangeSizesAreBounded) {
  auto r = Headless(0, 100000);
  ASSERT_TRUE(r);
  // A width of 0 is raised to 1 and a height of 100000 is lowered to 8192, and creation still
  // succeeds.
  EXPECT_EQ(r->width(), 1);
  EXPECT_EQ(r->height(), 8192);
}

TEST(Renderer, ScreenshotWritesPngThatReadsBack) {
  auto r = Headless(30, 20);
  ASSERT_TRUE(r);
  // A colour made from whole bytes survives the 8-bit PNG unchanged, which allows the exact
  // comparison after loading.
  r->Clear(Color::FromBytes(10, 200, 30));
  const auto path = std::filesystem::temp_directory_path() / "renderer_screenshot_test.png";
  ASSERT_TRUE(r->Screenshot(path.string()));
  const PixelImage back = PixelImage::Load(path.string());
  ASSERT_EQ(back.width, 30);
  ASSERT_EQ(back.height, 20);
  EXPECT_EQ(back.GetPixel(29, 19), Color::FromBytes(10, 200, 30));
  std::filesystem::remove(path);
  EXPECT_FALSE(r->Screenshot("/nonexistent-dir/x.png"));
  EXPECT_FALSE(r->Screenshot("/dev/full"));  // a full disk
}

TEST(Texture, GreyAndLerpVariants) {
  PixelImage pixels(1, 1, Color(1, 0, 0, 0.5f));
  Texture t(pixels);
  const Color grey = t.Grey()->pixels().GetPixel(0, 0);
  // Grey uses the usual luma weights, in which pure red counts 0.299; alpha is kept as it was.
  EXPECT_NEAR(grey.r, 0.299f, 0.01f);
  EXPECT_NEAR(grey.g, 0.299f, 0.01f);
  EXPECT_NEAR(grey.a, 0.5f, 0.01f);
  // Both calls must give the same object, so the grey variant is made once and then shared.
  EXPECT_EQ(t.Grey().get(), t.Grey().get());
  const Color half = t.LerpedToward(Color::blue(), 0.5f)->pixels().GetPixel(0, 0);
  EXPECT_NEAR(half.r, 0.5f, 0.01f);
  EXPECT_NEAR(half.b, 0.5f, 0.01f);
  // The colour moves halfway from red to blue, but alpha stays at the source's 0.5; blending it
  // toward blue's alpha of 1 would give 0.75.
  EXPECT_NEAR(half.a, 0.5f, 0.01f);
  EXPECT_EQ(Texture::Load("/no/such.png"), nullptr);
}

}  // namespace

namespace {

bool HasDisplay() {
  const char* display = std::getenv("DISPLAY");
  // A DISPLAY that is set but empty counts as no display.
  return display != nullptr && *display != '\0';
}

// Leaves the headless setting at its default, which is what makes the renderer open a window.
std::unique_ptr<Renderer> Windowed() {
  RenderSettings settings;
  settings.width = 108;
  settings.height = 192;
  return Renderer::Create(settings);
}

// Runs only where there is a display (under xvfb-run, for instance): the same drawing shows
// in a window and still reads back from the target.
TEST(Renderer, WindowDrawsTheSameAsOffScreen) {
  if (!HasDisplay()) {
    GTEST_SKIP() << "no display";
  }
  auto r = Windowed();
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->hasWindow());
  r->Clear(Color::blue());
  const Vector2 corners[4] = {{10, 20}, {30, 20}, {30, 60}, {10, 60}};
  r->DrawQuad(nullptr, corners, Color::red(), Rect(0, 0, 1, 1));
  const PixelImage image = r->Capture();
  r->Present();
  EXPECT_EQ(CountPixels(image, Color::red()), 20 * 40);
  EXPECT_EQ(image.GetPixel(50, 100), Color::blue());
  const Vector2 mid = r->WindowToTarget(0, 0);
  EXPECT_GE(mid.x, -1.0f);
}

// The window gets a new picture only when something was drawn since the last one, or when it
// was uncovered.
TEST(Renderer, WindowPresentsOnlyWhenSomethingChanged) {
  if (!HasDisplay()) {
    GTEST_SKIP() << "no display";
  }
  auto r = Windowed();
  ASSERT_TRUE(r && r->hasWindow());
  EXPECT_TRUE(r->Present()) << "the first picture";
  EXPECT_FALSE(r->Present());
  const Vector2 corners[4] = {{10, 20}, {30, 20}, {30, 60}, {10, 60}};
  auto frame = [&](const Color& color) {
    r->BeginFrame(Color::black());
    // corners lives outside the lambda, so the item is given the same address in each frame and
    // can be recognised from one frame to the next.
    r->BeginItem(&corners);
    r->DrawQuad(nullptr, corners, color, Rect(0, 0, 1, 1));
    r->EndFrame();
  };
  frame(Color::red());
  EXPECT_TRUE(r->Present());
  // Repeats the previous frame exactly, so nothing is redrawn and there is nothing to present;
  // below, a change of colour alone is enough to present again.
  frame(Color::red());
  EXPECT_TRUE(r->redrawn().empty());
  EXPECT_FALSE(r->Present()) << "an unchanged frame";
  frame(Color::green());
  EXPECT_TRUE(r->Present());
  r->DrawQuad(nullptr, corners, Color::blue(), Rect(0, 0, 1, 1));
  EXPECT_TRUE(r->Present()) << "drawn outside a frame";
  // Nothing has been drawn since the last Present, yet this asks for one more picture, and just
  // one: the Present after it returns false again.
  r->ShowWholeAgain();
  EXPECT_TRUE(r->Present()) << "uncovered";
  EXPECT_FALSE(r->Present());
}

}  // namespace
