#include "engine/render/TextBlock.h"

#include <gtest/gtest.h>

#include "engine/render/Renderer.h"

using namespace engine;

TEST(TextBlock, DrawsInsideItsRectangleOnly) {
  RenderSettings rs;
  rs.width = 200;
  rs.height = 100;
  rs.headless = true;
  auto r = Renderer::Create(rs);
  ASSERT_TRUE(r);
  r->Clear(Color::black());
  TextBlock block;
  TextSettings s;
  s.fontSize = 24;
  s.alignment = TextAnchor::MiddleCenter;
  EXPECT_TRUE(block.Update("Hi <color=#ff0000>there</color>", s, 160.0f, 40.0f));
  EXPECT_FALSE(block.Update("Hi <color=#ff0000>there</color>", s, 160.0f, 40.0f));
  // Local space y up with the rectangle (20, 30)..(180, 70); device y = 100 - local y.
  Matrix4x4 toDevice = Matrix4x4::Scale({1, -1, 1});
  toDevice.m[13] = 100.0f;
  block.Draw(*r, toDevice, Rect(20, 30, 160, 40), Color::white());
  const PixelImage image = r->Capture();
  int inside = 0, outside = 0, red = 0;
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 200; ++x) {
      const Color c = image.GetPixel(x, y);
      if (c.r + c.g + c.b < 0.2f) continue;
      const bool in = x >= 20 && x < 180 && y >= 30 && y < 70;
      (in ? inside : outside)++;
      if (c.r > 0.6f && c.g < 0.2f) red++;
    }
  }
  EXPECT_GT(inside, 100);
  EXPECT_EQ(outside, 0);
  EXPECT_GT(red, 30);
}
