/*
 * Renders one rectangle with the flow light material on a headless 20 x 10 target and samples
 * three pixels. They show that the light band is placed within the sprite's part of the texture,
 * not across the whole of it.
 */
#include "engine/ui/GraphicStyle.h"

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiMesh.h"

using namespace engine;

namespace {

TEST(GraphicStyle, FlowLightReadsTheSpriteRectAndTheOffset) {
  RenderSettings settings;
  settings.width = 20;
  settings.height = 10;
  settings.headless = true;
  auto renderer = Renderer::Create(settings);
  // Device pixels from local space y up.
  Matrix4x4 toDevice = Matrix4x4::Scale({1, -1, 1});
  // Element 13 is the y translation. Together with the flip, device y is 10 - local y, so local 0
  // lands on the bottom edge.
  toDevice.m[13] = 10.0f;
  auto texture = std::make_shared<Texture>(PixelImage(20, 10, Color::FromBytes(100, 100, 100)));
  auto material = std::make_shared<Material>("shine", Material::kFlowLight);
  // The sprite takes the right half of the texture, u from 0.5 to 1. An offset of 0.5 puts the
  // band in its middle, at u 0.75, which is x 15 of 20.
  material->SetVector("_UvRect", {0.5f, 0.0f, 1.0f, 1.0f});
  material->SetFloat("_FlowLightOffset", 0.5f);
  renderer->Clear(Color::black());
  {
    const Rect whole(0, 0, 20, 10);
    const GraphicStyle style(material.get(), texture, Color::white(), 1.0f, whole);
    UiMesh mesh(toDevice);
    style.AddRect(mesh, whole, Rect(0, 0, 1, 1));
    style.Draw(mesh, *renderer);
  }
  const PixelImage image = renderer->Capture();
  EXPECT_EQ(image.GetPixel(5, 5), Color::FromBytes(100, 100, 100)) << "outside the sprite";
  // The plain grey is 100 / 255, about 0.39, so a value above 0.5 means that light was added.
  EXPECT_GT(image.GetPixel(15, 5).r, 0.5f) << "the band's centre";
  EXPECT_EQ(image.GetPixel(19, 5), Color::FromBytes(100, 100, 100));
}

}  // namespace
