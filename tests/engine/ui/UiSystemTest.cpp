/*
 * Builds small scenes under a canvas, draws them through UiSystem and counts or samples pixels, or
 * asks UiSystem which graphic a point hits. The picture is 108 x 192 pixels for a canvas of 1080 x
 * 1920, so ten canvas units make one pixel, and pixel rows count downwards while canvas y grows
 * upwards: canvas y 200 is row 172. The fixtures share the canvas and the helpers of UiFixture.
 * Many tests change one property and draw or ask again, so a step depends on the scene the one
 * before it left.
 */
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <string>

#include "UiFixture.h"
#include "engine/app/Application.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HitArea.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/Transform.h"

using namespace engine;

namespace {

class UiRender : public engine::testing::UiFixture {
 protected:
  // A label over screen (100, 100)..(900, 500): device x 10..90, y 142..182.
  Ref<Text> AddLabel() {
    Ref<SceneObject> o = SceneObject::Create("label", canvasObject);
    Ref<RectTransform> rt = RectTransform::Of(*o);
    // With anchors and pivot in the lower left corner, anchoredPosition is the distance from the
    // parent's corner to this one's and sizeDelta is the plain size.
    rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
    rt->anchoredPosition = {100, 100};
    rt->sizeDelta = {800, 400};
    return o->AddComponent<Text>();
  }
};

TEST_F(UiRender, ImageAtAnchoredRectCoversExactlyItsPixels) {
  // Screen (100, 200)..(300, 300) is device x 10..30 and y (192 - 30)..(192 - 20).
  AddImage("red", canvasObject, 100, 200, 200, 100, Color::red());
  const PixelImage image = Draw();
  EXPECT_EQ(Count(image, Color::red()), 20 * 10);
  // The four numbers bound a pixel box that excludes its right and bottom edges. The same 200 as
  // over the whole picture means no red lies elsewhere.
  EXPECT_EQ(Count(image, Color::red(), 10, 162, 30, 172), 200);
}

TEST_F(UiRender, StretchedAnchorsFollowTheCanvas) {
  Ref<Image> full = AddImage("full", canvasObject, 0, 0, 0, 0, Color::green());
  full->rectTransform()->Stretch(100, 0, 0, 960);  // left 100 px, top half cut
  const PixelImage image = Draw();
  // What remains is 980 x 960 units, or 98 x 96 pixels in the lower half of the picture.
  EXPECT_EQ(Count(image, Color::green()), (108 - 10) * 96);
  EXPECT_EQ(Count(image, Color::green(), 10, 96, 108, 192), (108 - 10) * 96);
}

TEST_F(UiRender, FilledImagesCoverTheirShare) {
  Ref<Image> h = AddImage("h", canvasObject, 0, 0, 400, 400, Color::red());
  h->type = Image::Type::Filled;
  h->fillAmount = 0.5f;
  Ref<Image> v = AddImage("v", canvasObject, 600, 0, 400, 400, Color::green());
  v->type = Image::Type::Filled;
  v->fillMethod = Image::FillMethod::Vertical;
  // Origin 1 fills from the top. The image covers rows 152 to 191, so a quarter of its 40 rows is
  // the 10 from row 152.
  v->fillOrigin = 1;
  v->fillAmount = 0.25f;
  Ref<Image> radial = AddImage("r", canvasObject, 0, 1000, 400, 400, Color::blue());
  radial->type = Image::Type::Filled;
  radial->fillMethod = Image::FillMethod::Radial360;
  radial->fillOrigin = 2;  // from the top, clockwise: a quarter is the top-right quadrant
  radial->fillAmount = 0.25f;
  const PixelImage image = Draw();
  EXPECT_EQ(Count(image, Color::red()), 20 * 40);
  EXPECT_EQ(Count(image, Color::red(), 0, 152, 20, 192), 20 * 40);  // the left half
  EXPECT_EQ(Count(image, Color::green()), 40 * 10);
  EXPECT_EQ(Count(image, Color::green(), 60, 152, 100, 162), 40 * 10);  // the top quarter
  // The image covers columns 0 to 39 and rows 52 to 91, with its centre at (20, 72). The tolerance
  // of 4 allows for pixels along the straight edges of the sweep.
  EXPECT_NEAR(Count(image, Color::blue()), 20 * 20, 4);
  EXPECT_NEAR(Count(image, Color::blue(), 20, 52, 40, 72), 20 * 20, 4);  // device top-right quadrant
}

TEST_F(UiRender, SlicedKeepsBordersAndTiledRepeats) {
  // A 60 px sprite: a 20 px red frame round a green middle.
  PixelImage pixels(60, 60, Color::red());
  pixels.FillRect(20, 20, 20, 20, Color::green());
  auto sprite = Sprite::FromTexture(std::make_shared<Texture>(pixels));
  sprite->borderLeft = sprite->borderRight = sprite->borderTop = sprite->borderBottom = 20;
  Ref<Image> sliced = AddImage("sliced", canvasObject, 0, 0, 600, 300, Color::white());
  sliced->sprite = sprite;
  sliced->type = Image::Type::Sliced;
  PixelImage image = Draw();
  // 2 device pixels of frame on every side, the rest stretched middle.
  EXPECT_EQ(Count(image, Color::green()), 56 * 26);
  // The image is 60 x 30 pixels; less 2 on each side the middle is 56 x 26 = 1456, which leaves
  // 344 for the frame.
  EXPECT_EQ(Count(image, Color::red()), 60 * 30 - 56 * 26);
  sliced->type = Image::Type::Simple;  // stretched whole: a third of each side is frame
  EXPECT_EQ(Count(Draw(), Color::green()), 20 * 10);
  sliced->type = Image::Type::Tiled;  // 60 px tiles across 600 x 300: 10 x 5 green squares
  sliced->rectTransform()->sizeDelta = {600, 300};
  // A tile keeps the sprite's own size, so its green square of 20 units is 2 x 2 pixels: 50 x 4 =
  // 200.
  EXPECT_EQ(Count(Draw(), Color::green()), 10 * 5 * 2 * 2);
}

TEST_F(UiRender, SortingLayerThenOrderThenHierarchy) {
  SortingLayers::SetNames({"Back", "Default", "Front"});
  auto make = [&](const char* name, const char* layer, int order, const Color& c) {
    Ref<SceneObject> o = SceneObject::Create(name);
    Ref<Canvas> cv = o->AddComponent<Canvas>();
    cv->sortingLayerName = layer;
    cv->sortingOrder = order;
    cv->FitToScreen();
    return AddImage(name, o, 0, 0, 1080, 1920, c);
  };
  // Each canvas covers the screen, so the colour seen is that of the one drawn last. Front wins at
  // order -5 against 100 in Back, as the layer is compared before the order.
  make("front", "Front", -5, Color::red());
  make("default-high", "Default", 10, Color::green());
  make("back", "Back", 100, Color::blue());
  EXPECT_EQ(Count(Draw(), Color::red()), 108 * 192);

  // No canvas is touched, only the list is turned round, so a layer's rank has to come from the
  // list as it stands at drawing time.
  SortingLayers::SetNames({"Front", "Default", "Back"});
  EXPECT_EQ(Count(Draw(), Color::blue()), 108 * 192);
}

TEST_F(UiRender, NestedCanvasOverrideAndSiblingOrder) {
  Ref<Image> a = AddImage("a", canvasObject, 0, 0, 1080, 1920, Color::red());
  Ref<Image> b = AddImage("b", canvasObject, 0, 0, 1080, 1920, Color::green());
  EXPECT_EQ(Count(Draw(), Color::green()), 108 * 192);  // later sibling on top
  a->rectTransform()->SetAsLastSibling();
  EXPECT_EQ(Count(Draw(), Color::red()), 108 * 192);
  // A nested canvas with a lower order drawn on its own goes under the parent canvas.
  Ref<Canvas> nested = b->sceneObject().AddComponent<Canvas>();
  nested->overrideSorting = true;
  nested->sortingOrder = 5;
  EXPECT_EQ(Count(Draw(), Color::green()), 108 * 192);
  nested->sortingOrder = -5;
  EXPECT_EQ(Count(Draw(), Color::red()), 108 * 192);
}

TEST_F(UiRender, CanvasGroupAlphaAndRectMask) {
  Ref<SceneObject> panel = SceneObject::Create("panel", canvasObject);
  Ref<RectTransform> prt = RectTransform::Of(*panel);
  prt->anchorMin = prt->anchorMax = prt->pivot = {0, 0};
  prt->sizeDelta = {500, 500};
  panel->AddComponent<RectMask>();
  Ref<CanvasGroup> group = panel->AddComponent<CanvasGroup>();
  AddImage("big", panel, 0, 0, 1080, 1920, Color::white());
  PixelImage image = Draw();
  EXPECT_EQ(Count(image, Color::white()), 50 * 50);
  group->alpha = 0.5f;
  image = Draw();
  // White at half alpha over black gives 0.5. The mask shows columns 0 to 49 and rows 142 to 191,
  // so this point is inside it and (60, 100) is outside, where black must remain.
  EXPECT_NEAR(image.GetPixel(10, 180).r, 0.5f, 0.01f);
  EXPECT_EQ(image.GetPixel(60, 100), Color::black());
}

TEST_F(UiRender, MaterialsGreyGradientLerpAndWallFloor) {
  Ref<Image> grey = AddImage("grey", canvasObject, 0, 0, 100, 100, Color::red());
  grey->material = std::make_shared<Material>("grey", Material::kGrey);
  Ref<Image> gradient = AddImage("gradient", canvasObject, 200, 0, 100, 1000, Color::white());
  auto g = std::make_shared<Material>("bg", Material::kGradient);
  g->SetColor("_1stColor", Color::red());
  g->SetColor("_2ndColor", Color::blue());
  gradient->material = g;
  Ref<Image> lerp = AddImage("lerp", canvasObject, 400, 0, 100, 100, Color::red());
  auto l = std::make_shared<Material>("lerp", Material::kColorLerp);
  l->SetColor("_Color", Color::blue());
  l->SetFloat("_Lerp", 1.0f);
  lerp->material = l;
  Ref<Image> wall = AddImage("wall", canvasObject, 600, 0, 400, 400, Color::white());
  auto w = std::make_shared<Material>("wall", Material::kWallFloor);
  w->SetColor("_Color", Color::green());
  w->SetColor("_LineColor", Color::red());
  w->SetFloat("_Thickness", 20.0f);
  w->SetFloat("_tileNum", 2.0f);
  wall->material = w;
  const PixelImage image = Draw();
  const Color gp = image.GetPixel(5, 187);
  // Red counts for 0.299 in the usual luma sum, and grey puts that into red and green alike, so
  // green rises from 0.
  EXPECT_NEAR(gp.r, 0.299f, 0.01f);
  EXPECT_NEAR(gp.g, 0.299f, 0.01f);
  // The gradient covers rows 92 to 191. The samples lie within a row of its ends, where the colour
  // is nearly pure: the first colour at the top, the second at the bottom.
  const Color top = image.GetPixel(25, 93);
  const Color bottom = image.GetPixel(25, 191);
  EXPECT_GT(top.r, 0.9f);
  EXPECT_GT(bottom.b, 0.9f);
  EXPECT_EQ(image.GetPixel(45, 187), Color::blue());
  // The wall starts at column 60 and is 40 pixels wide, so its two tiles meet at column 80, while
  // column 61 is inside the first.
  EXPECT_EQ(image.GetPixel(61, 189), Color::green());
  EXPECT_EQ(image.GetPixel(80, 189), Color::red());  // the middle line of two tiles
}

TEST_F(UiRender, TextDrawsInsideItsRect) {
  Ref<Text> text = AddLabel();
  text->fontSize = 200;
  text->text = "Hello";
  text->alignment = TextAnchor::MiddleCenter;
  const PixelImage image = Draw();
  int inside = 0, outside = 0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (image.GetPixel(x, y).r < 0.3f) continue;
      const bool in = x >= 10 && x < 90 && y >= 192 - 50 && y < 192 - 10;
      (in ? inside : outside)++;
    }
  }
  EXPECT_GT(inside, 30);
  EXPECT_EQ(outside, 0);
}

TEST_F(UiRender, TextShadowMaterialDrawsAnOffsetCopy) {
  Ref<Text> text = AddLabel();
  text->fontSize = 300;
  // A single narrow letter moved by six pixels leaves part of its shadow uncovered, so both
  // colours can be counted.
  text->text = "I";
  text->color = Color::white();
  auto shadow = std::make_shared<Material>("shadow", Material::kTextShadow);
  shadow->SetColor("_ShadowColor", Color::red());
  shadow->SetFloat("_ShadowOffset", 60.0f);  // six device pixels
  text->material = shadow;
  const PixelImage image = Draw();
  int red = 0, white = 0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const Color c = image.GetPixel(x, y);
      // Green tells the two apart, since shadow and letter both have full red. Blended edge pixels
      // count as neither.
      red += c.r > 0.9f && c.g < 0.1f ? 1 : 0;
      white += c.r > 0.9f && c.g > 0.9f ? 1 : 0;
    }
  }
  EXPECT_GT(red, 10);
  EXPECT_GT(white, 10);
  text->material = std::make_shared<Material>("grey", Material::kGrey);
  text->color = Color::red();
  const PixelImage grey = Draw();
  int greyPixels = 0;
  // Red text turned grey has about 0.299 in red and green; without the material green would be 0,
  // so the limit of 0.2 shows that it was applied.
  for (int y = 0; y < grey.height; ++y)
    for (int x = 0; x < grey.width; ++x) greyPixels += grey.GetPixel(x, y).r > 0.2f && grey.GetPixel(x, y).g > 0.2f ? 1 : 0;
  EXPECT_GT(greyPixels, 10);
}

TEST_F(UiRender, MaskedLabelRasterizesOnlyWhatTheMaskShows) {
  // A 600 x 200 mask over screen (100, 300)..(700, 500) and a long label hanging from its top.
  Ref<SceneObject> mask = AddMask("mask", canvasObject, 100, 300, 600, 200);
  Ref<SceneObject> o = SceneObject::Create("label", mask);
  Ref<RectTransform> rt = RectTransform::Of(*o);
  rt->anchorMin = rt->anchorMax = rt->pivot = {0, 1};
  rt->sizeDelta = {600, 40000};
  Ref<Text> text = o->AddComponent<Text>();
  text->fontSize = 40;
  // Ends up as 364 repeats of 44 characters, 16016 in all, so that text is still under the mask
  // after scrolling by 5020.
  std::string prose;
  while (prose.size() < 16000) prose += "the quick brown fox jumps over the lazy dog ";
  text->text = prose;
  // The jump to 5000 shares no line with the first view, while 5020 still shows 180 of the 200
  // units seen before it. The same label is drawn three times, so textures of lines scrolled away
  // must be given up or the limit below is passed.
  for (const float scrolled : {0.0f, 5000.0f, 5020.0f}) {
    SCOPED_TRACE(scrolled);
    rt->anchoredPosition = {0, 200 + scrolled};
    const PixelImage image = Draw();
    int inside = 0, outside = 0;
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        if (image.GetPixel(x, y).r < 0.3f) continue;
        (x >= 10 && x < 70 && y >= 192 - 50 && y < 192 - 30 ? inside : outside)++;
      }
    }
    EXPECT_GT(inside, 20);
    EXPECT_EQ(outside, 0);
    // Four whole lines and a cut one at each edge are the most that can show, hence six.
    EXPECT_LE(text->textBlock().textureCount(), 6u);  // 200 px of lines about 47 px high
  }
}

// A plain transform that counts how often its place is read.
class CountingTransform : public Transform {
 public:
  mutable int reads = 0;
  Vector3 localPosition() const override {
    ++reads;
    return Transform::localPosition();
  }
};

TEST_F(UiRender, NestedMasksReadEachPlaceOnceAFrame) {
  // Masks 200 deep below a counted transform at the screen's middle, each 2 px smaller on
  // every side than the one above.
  constexpr int kDepth = 200;
  Ref<SceneObject> holder = SceneObject::Create("holder", canvasObject);
  Ref<CountingTransform> counted = holder->AddComponent<CountingTransform>();
  Ref<SceneObject> at = SceneObject::Create("mask", holder);
  Ref<RectTransform> outer = RectTransform::Of(*at);
  outer->sizeDelta = {1080, 1920};
  at->AddComponent<RectMask>();
  for (int i = 1; i < kDepth; ++i) {
    at = SceneObject::Create("mask", at);
    RectTransform::Of(*at)->Stretch(2, 2, 2, 2);
    at->AddComponent<RectMask>();
  }
  // Stretched 500 past the innermost mask on each side, so that the masks alone set the edge of
  // the red.
  AddImage("inside", at, -1000, -1000, 4000, 4000, Color::red())->rectTransform()->Stretch(-500, -500, -500, -500);
  const PixelImage image = Draw();
  // There are 200 masks below the counted transform; if each found its place by walking up to the
  // root, there would be about 200 reads.
  EXPECT_LE(counted->reads, 2);
  // The innermost mask is 4 * 199 px smaller each way: 284 x 1124 canvas pixels.
  EXPECT_NEAR(Count(image, Color::red()), 28 * 112, 2 * (28 + 112));
  counted->reads = 0;
  EXPECT_TRUE(UiSystem::Raycast({540, 960}).graphic);
  // The innermost mask spans x 398 to 682. The point at 100 is within the image and the outermost
  // mask, so a hit must pass the whole chain of masks and not just one.
  EXPECT_FALSE(UiSystem::Raycast({100, 960}).graphic);
  EXPECT_LE(counted->reads, 4);
}

class UiRaycast : public engine::testing::UiFixture {};

TEST_F(UiRaycast, TopMostTargetFirstAndGroupsGate) {
  Ref<Image> under = AddImage("under", canvasObject, 0, 0, 500, 500, Color::red());
  Ref<Image> over = AddImage("over", canvasObject, 0, 0, 200, 200, Color::green());
  EXPECT_EQ(UiSystem::Raycast({100, 100}).graphic, over);
  EXPECT_EQ(UiSystem::Raycast({300, 300}).graphic, under);
  EXPECT_FALSE(UiSystem::Raycast({700, 700}).graphic);
  over->raycastTarget = false;
  EXPECT_EQ(UiSystem::Raycast({100, 100}).graphic, under);
  over->raycastTarget = true;
  Ref<CanvasGroup> g = over->sceneObject().AddComponent<CanvasGroup>();
  g->blocksRaycasts = false;
  EXPECT_EQ(UiSystem::Raycast({100, 100}).graphic, under);
  g->blocksRaycasts = true;
  // A group that is not interactable still takes the hit and only reports it as such, so what lies
  // behind stays covered. With blocksRaycasts off the ray went through instead.
  g->interactable = false;
  EXPECT_EQ(UiSystem::Raycast({100, 100}).graphic, over);
  EXPECT_FALSE(UiSystem::Raycast({100, 100}).interactable);
  EXPECT_EQ(UiSystem::RaycastAll({100, 100}).size(), 2u);
}

TEST_F(UiRaycast, HitAreaTakesHitsAndRotatedRectsHitByShape) {
  Ref<SceneObject> o = SceneObject::Create("area", canvasObject);
  Ref<RectTransform> rt = RectTransform::Of(*o);
  rt->sizeDelta = {400, 100};  // centred on the screen: (340..740, 910..1010)
  rt->SetLocalEulerAngles({0, 0, 90});  // now (490..590, 760..1160)
  Ref<HitArea> area = o->AddComponent<HitArea>();
  // Inside the turned shape but above the unturned one; (700, 960) is the reverse, so a test
  // against the unturned rectangle would get both wrong.
  EXPECT_EQ(UiSystem::Raycast({540, 1100}).graphic, area);
  EXPECT_FALSE(UiSystem::Raycast({700, 960}).graphic);
  EXPECT_EQ(Count(Draw(), Color::white()), 0);  // draws nothing
}

TEST_F(UiRaycast, MaskClipsHits) {
  Ref<SceneObject> panel = SceneObject::Create("panel", canvasObject);
  Ref<RectTransform> prt = RectTransform::Of(*panel);
  prt->anchorMin = prt->anchorMax = prt->pivot = {0, 0};
  prt->sizeDelta = {100, 100};
  panel->AddComponent<RectMask>();
  AddImage("child", panel, 0, 0, 500, 500, Color::red());
  EXPECT_TRUE(UiSystem::Raycast({50, 50}).graphic);
  // Inside the 500 x 500 child but outside the 100 x 100 mask.
  EXPECT_FALSE(UiSystem::Raycast({300, 300}).graphic);
}

TEST_F(UiRaycast, InactiveAndDisabledAreSkipped) {
  Ref<Image> img = AddImage("img", canvasObject, 0, 0, 500, 500, Color::red());
  img->enabled = false;
  EXPECT_FALSE(UiSystem::Raycast({50, 50}).graphic);
  // Enabled again first, so that the second miss comes from the inactive object alone.
  img->enabled = true;
  img->sceneObject().SetActive(false);
  EXPECT_FALSE(UiSystem::Raycast({50, 50}).graphic);
}

}  // namespace

namespace {

class UiFrameLoop : public engine::testing::UiFixture {};

TEST_F(UiFrameLoop, FramesDrawThroughTheMainRenderer) {
  RenderSettings settings;
  settings.width = 108;
  settings.height = 192;
  settings.headless = true;
  // The caller owns the returned renderer; Renderer::Main only points to it while it lives.
  std::unique_ptr<Renderer> main = UiSystem::Open(settings);
  ASSERT_TRUE(main);
  EXPECT_EQ(Renderer::Main(), main.get());
  AddImage("red", canvasObject, 0, 0, 540, 960, Color::red());
  // Nothing is drawn by hand here: the frame itself draws the scene into the main renderer, a
  // quarter of the screen in red.
  Application::RunFrames(1);
  EXPECT_EQ(Count(main->Capture(), Color::red()), 54 * 96);
  // Destroying the renderer must also clear the main pointer, or the next frame would draw through
  // a dangling one.
  main.reset();
  EXPECT_EQ(Renderer::Main(), nullptr);
  Application::RunFrames(1);  // no renderer: frames still run
}

}  // namespace
