/*
 * Lays text out with TextBlock::Update, draws it through a headless renderer and inspects both the
 * captured pixels and the textures the block holds on to. Update must come before Draw, with the
 * same text size that the drawn rectangle has. The tests on long input guard memory: textures may
 * grow with what is in sight, not with the length of the text.
 */
#include "engine/render/TextBlock.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/render/Font.h"
#include "engine/render/Renderer.h"

using namespace engine;

namespace {

// A 200 x 100 headless target; local space is device space turned y up.
class TextBlockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RenderSettings rs;
    rs.width = 200;
    rs.height = 100;
    rs.headless = true;
    renderer = Renderer::Create(rs);
    ASSERT_TRUE(renderer);
    renderer->Clear(Color::black());
    toDevice = Matrix4x4::Scale({1, -1, 1});
    // Element 13 is the y translation, so device y is 100 - local y; without it the flipped text
    // would land above the target.
    toDevice.m[13] = 100.0f;
  }
  // Lit device pixels inside and outside a device rectangle.
  std::pair<int, int> Lit(int x0, int y0, int x1, int y1) const {
    const PixelImage image = renderer->Capture();
    int inside = 0, outside = 0;
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        const Color c = image.GetPixel(x, y);
        // Very faint pixels, such as the outer fringe of smoothed glyphs, count as dark.
        if (c.r + c.g + c.b < 0.2f) continue;
        (x >= x0 && x < x1 && y >= y0 && y < y1 ? inside : outside)++;
      }
    }
    return {inside, outside};
  }
  std::unique_ptr<Renderer> renderer;
  Matrix4x4 toDevice;
  const Rect everything{0, 0, 200, 100};
};

TEST_F(TextBlockTest, DrawsInsideItsRectangleOnly) {
  TextBlock block;
  TextSettings s;
  s.fontSize = 24;
  s.alignment = TextAnchor::MiddleCenter;
  // The first call has work to do and returns true; repeating it with identical arguments returns
  // false.
  EXPECT_TRUE(block.Update("Hi <color=#ff0000>there</color>", s, 160.0f, 40.0f));
  EXPECT_FALSE(block.Update("Hi <color=#ff0000>there</color>", s, 160.0f, 40.0f));
  // The rectangle (20, 30)..(180, 70) in local space is device y 30..70 too.
  block.Draw(*renderer, toDevice, Rect(20, 30, 160, 40), Color::white(), everything);
  const PixelImage image = renderer->Capture();
  // Strong red with hardly any green can only come from the tagged word, since the rest of the
  // text is white.
  int red = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x) red += image.GetPixel(x, y).r > 0.6f && image.GetPixel(x, y).g < 0.2f ? 1 : 0;
  const auto [inside, outside] = Lit(20, 30, 180, 70);
  EXPECT_GT(inside, 100);
  EXPECT_EQ(outside, 0);
  EXPECT_GT(red, 30);
}

TEST_F(TextBlockTest, RasterizesOnlyTheLinesInSightAndLetsTheOthersGo) {
  std::string text;
  for (int i = 0; i < 500; ++i) text += "line " + std::to_string(i) + "\n";
  TextSettings s;
  s.fontSize = 16;
  // One block serves all the views, so textures kept from an earlier scroll position would push
  // the count over the limit.
  TextBlock block;
  const float skip = static_cast<float>(Font::Get(16)->lineSkip());
  block.Update(text, s, 200.0f, 500 * skip);
  struct View {
    const char* name;
    float scrolled;  // how far the text has moved up, in pixels
    Rect visible;
  };
  const View views[] = {
      {"the top of the text in a 40 px window", 0, {0, 30, 200, 40}},
      {"scrolled 100 lines down", 100 * skip, {0, 30, 200, 40}},
      {"scrolled to the end", 500 * skip - 100, {0, 0, 200, 100}},
      {"out of sight", 0, {0, 0, 0, 0}},
  };
  for (const View& v : views) {
    SCOPED_TRACE(v.name);
    renderer->Clear(Color::black());
    // The text's top at device y 30, moved up by the scroll: local rect top is 70 + scrolled.
    const Rect rect(0, 70 + v.scrolled - 500 * skip, 200, 500 * skip);
    renderer->SetClip(v.visible);
    block.Draw(*renderer, toDevice, rect, Color::white(), v.visible);
    renderer->SetClip(std::nullopt);
    // A window can cut a line at its top and another at its bottom, hence two more than the whole
    // lines that fit. With a 20 px line, 40 px allows 4.
    const int inSight = static_cast<int>(v.visible.height / skip) + 2;
    EXPECT_LE(block.textureCount(), static_cast<std::size_t>(inSight));
    if (v.visible.height > 0) {
      EXPECT_GT(Lit(0, 0, 200, 100).first, 50);
    }
  }
  // The last view shows nothing, so by now every texture must have been released.
  EXPECT_EQ(block.textureCount(), 0u);
  EXPECT_EQ(block.textureBytes(), 0u);
}

TEST_F(TextBlockTest, AVeryLongWordKeepsOnlyABoundedPiece) {
  // Left, centred and right aligned in a 50 px rectangle it overflows: its start, middle or end
  // shows there.
  const std::string word(100000, 'W');
  for (const TextAnchor anchor : {TextAnchor::UpperLeft, TextAnchor::UpperCenter, TextAnchor::UpperRight}) {
    SCOPED_TRACE(static_cast<int>(anchor));
    TextSettings s;
    s.fontSize = 16;
    s.alignment = anchor;
    TextBlock block;
    block.Update(word, s, 50.0f, 30.0f);
    // Makes sure the word is far wider than one piece; otherwise the limits below would prove
    // nothing.
    ASSERT_GT(block.layout().width, 100 * TextBlock::kMaxPieceWidth);
    renderer->Clear(Color::black());
    block.Draw(*renderer, toDevice, Rect(75, 40, 50, 30), Color::white(), everything);
    EXPECT_EQ(block.textureCount(), 1u);
    // Room for 4096 x 64 pixels at four bytes each, 1048576 bytes.
    EXPECT_LE(block.textureBytes(), std::size_t{4} * 4096 * 64);
    EXPECT_GT(Lit(75, 30, 125, 60).first, 50);
  }
}

TEST_F(TextBlockTest, LinesOutsideTheRectangleAreNotDrawn) {
  TextSettings s;
  s.fontSize = 16;
  const float skip = static_cast<float>(Font::Get(16)->lineSkip());
  TextBlock block;
  block.Update("one\ntwo\nthree\nfour\nfive\nsix", s, 200.0f, 2 * skip);
  // The visible area is the whole target and no clip is set, so it is the two-line rectangle alone
  // that must hold back the other four lines.
  block.Draw(*renderer, toDevice, Rect(0, 100 - 2 * skip, 200, 2 * skip), Color::white(), everything);
  EXPECT_EQ(block.textureCount(), 2u);
  EXPECT_EQ(Lit(0, 0, 200, static_cast<int>(2 * skip) + 1).second, 0);
}

}  // namespace
