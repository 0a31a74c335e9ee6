// A frame redraws only what changed: after every kind of change the dirty-rectangle frame
// must equal, pixel for pixel, a full drawing of the same scene by a fresh renderer.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/ObjectLifetime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// A picture whose every texel differs, so a sampling or blending slip shows.
std::shared_ptr<Sprite> Patterned(int w, int h, float alpha) {
  // Red grows with x, green with y and blue cycles through eleven steps: texel (1, 2) has (7 + 6)
  // % 11 = 2, so blue 0.2. A part drawn one texel off therefore does not match.
  PixelImage pixels(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      pixels.SetPixel(x, y, Color(static_cast<float>(x) / static_cast<float>(w), static_cast<float>(y) / static_cast<float>(h),
                                  static_cast<float>((x * 7 + y * 3) % 11) / 10.0f, alpha));
    }
  }
  auto sprite = Sprite::FromTexture(std::make_shared<Texture>(pixels, "pattern"));
  // Borders of 4 texels leave a middle of 8 x 8 in the 16 x 16 sprite and of 4 x 12 in the 12 x 20
  // one for the sliced image to stretch.
  sprite->borderLeft = sprite->borderRight = sprite->borderTop = sprite->borderBottom = 4;
  return sprite;
}

// One busy scene, built anew for each test. Its images overlap and most let light through, since
// redrawing one must also bring back what lies under and over it within the same bounds.
class UiRedraw : public engine::testing::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    opaque = Patterned(16, 16, 1.0f);
    seeThrough = Patterned(12, 20, 0.6f);
    background = AddImage("background", canvasObject, 0, 0, 1080, 1920, Color::white());
    background->sprite = opaque;
    a = AddImage("a", canvasObject, 100, 100, 300, 300, Color(1, 0, 0, 0.6f));
    b = AddImage("b", canvasObject, 250, 250, 300, 300, Color(0, 0, 1, 0.5f));
    b->sprite = seeThrough;
    turned = AddImage("turned", canvasObject, 500, 900, 200, 200, Color::white());
    turned->sprite = seeThrough;
    // At 30 degrees the 200 unit square needs bounds of 200 x (cos 30 + sin 30), about 273 each
    // way, so a dirty rectangle of its plain size would be too small.
    turned->rectTransform()->SetLocalEulerAngles({0, 0, 30});
    radial = AddImage("radial", canvasObject, 100, 1200, 300, 300, Color::white());
    radial->sprite = opaque;
    radial->type = Image::Type::Filled;
    radial->fillMethod = Image::FillMethod::Radial360;
    radial->fillAmount = 0.6f;
    sliced = AddImage("sliced", canvasObject, 600, 100, 400, 200, Color(0.5f, 1, 0.5f, 0.8f));
    sliced->sprite = seeThrough;
    sliced->type = Image::Type::Sliced;

    panel = SceneObject::Create("panel", canvasObject);
    Ref<RectTransform> prt = RectTransform::Of(*panel);
    prt->anchorMin = prt->anchorMax = prt->pivot = {0, 0};
    prt->anchoredPosition = {100, 600};
    prt->sizeDelta = {400, 400};
    mask = panel->AddComponent<RectMask>();
    group = panel->AddComponent<CanvasGroup>();
    // The image is 900 wide in a panel of 400, so the mask really cuts it and a change to the mask
    // alone moves visible edges.
    inside = AddImage("inside", panel, -200, -100, 900, 300, Color(0, 1, 0, 0.7f));
    inside->sprite = seeThrough;

    Ref<SceneObject> labelObject = SceneObject::Create("label", canvasObject);
    Ref<RectTransform> lrt = RectTransform::Of(*labelObject);
    lrt->anchorMin = lrt->anchorMax = lrt->pivot = {0, 0};
    lrt->anchoredPosition = {500, 1400};
    lrt->sizeDelta = {500, 300};
    label = labelObject->AddComponent<Text>();
    label->fontSize = 120;
    label->text = "Hi 12";
    label->color = Color(1, 1, 0, 0.9f);

    Ref<SceneObject> overlay = SceneObject::Create("overlay", canvasObject);
    RectTransform::Of(*overlay)->Stretch();
    nested = overlay->AddComponent<Canvas>();
    nested->overrideSorting = true;
    nested->sortingOrder = 1;
    top = AddImage("top", overlay, 300, 300, 200, 900, Color(1, 0, 1, 0.5f));
    lit = AddImage("lit", overlay, 700, 700, 300, 300, Color::white());
    lit->sprite = opaque;
    // Kept as a member so that a test can change the material in place: the image holding it is
    // not touched, yet has to be redrawn.
    flow = std::make_shared<Material>("flow", Material::kFlowLight);
    flow->SetFloat("_FlowLightOffset", 0.3f);
    lit->material = flow;
  }

  // The frame the renderer draws against a full drawing of the same scene.
  void ExpectSameAsFullDrawing(const Color& clear = Color::black()) {
    // The fixture's renderer lives on between calls and keeps its last picture, so after the first
    // call this frame builds on the one before.
    UiSystem::Render(*renderer, clear);
    const PixelImage dirty = renderer->Capture();
    RenderSettings settings;
    settings.width = renderer->width();
    settings.height = renderer->height();
    settings.headless = true;
    // A new renderer of the same size has no earlier frame to build on, so it draws the scene
    // whole. Both get the same clear colour, or uncovered pixels would differ.
    std::unique_ptr<Renderer> fresh = Renderer::Create(settings);
    UiSystem::Render(*fresh, clear);
    const PixelImage full = fresh->Capture();
    for (int y = 0; y < full.height; ++y) {
      for (int x = 0; x < full.width; ++x) {
        // A failed assertion leaves only this helper, at the first wrong pixel; the loops that
        // call it look at HasFatalFailure to stop as well.
        ASSERT_EQ(dirty.GetPixel(x, y), full.GetPixel(x, y)) << "at " << x << ", " << y;
      }
    }
  }

  long long WholeArea() const { return static_cast<long long>(renderer->width()) * renderer->height(); }

  std::shared_ptr<Sprite> opaque, seeThrough;
  std::shared_ptr<Material> flow;
  // One of the listed changes destroys the object of turned, so no step after that one may use it.
  Ref<Image> background, a, b, turned, radial, sliced, inside, top, lit;
  Ref<SceneObject> panel;
  Ref<RectMask> mask;
  Ref<CanvasGroup> group;
  Ref<Text> label;
  Ref<Canvas> nested;
};

TEST_F(UiRedraw, AnUnchangedFrameRedrawsNothingAndAChangeOnlyItsBounds) {
  ExpectSameAsFullDrawing();
  EXPECT_EQ(renderer->redrawn().area(), WholeArea()) << "the first frame is drawn whole";
  UiSystem::Render(*renderer);
  EXPECT_TRUE(renderer->redrawn().empty());
  // Screen (100, 100)..(400, 400) moved 100 right: device (10..50) x (152..182) at most.
  a->rectTransform()->anchoredPosition.x += 100;
  UiSystem::Render(*renderer);
  EXPECT_GT(renderer->redrawn().area(), 0);
  // The old place is 10..40 and the new one 20..50, together 40 x 30 pixels; one more each way
  // leaves room for rounding. Two separate 30 x 30 squares would add up to 1800 and miss the limit
  // of 1271.
  EXPECT_LE(renderer->redrawn().area(), 41 * 31);
}

// Each change applies to the scene as the previous ones left it, one frame each.
TEST_F(UiRedraw, EveryKindOfChangeRedrawsTheSameAsAFullDrawing) {
  // The steps capture this by reference, so the one that sets it to blue reaches the next
  // comparison. The opaque background still covers the screen then; blue shows once the following
  // step hides it.
  Color clear = Color::black();
  // The order matters: the mask goes off before it comes back on, the flow material is changed
  // while one image holds it and then given to a second, and b goes to index 1 so that the
  // background stays lowest. Hiding the whole canvas comes last, as later changes under it would
  // not show.
  const std::vector<std::pair<std::string, std::function<void()>>> changes = {
      {"nothing", [] {}},
      {"moved", [&] { a->rectTransform()->anchoredPosition += Vector2{37, -21}; }},
      {"resized", [&] { b->rectTransform()->sizeDelta = {180, 420}; }},
      {"turned", [&] { turned->rectTransform()->SetLocalEulerAngles({0, 0, 75}); }},
      {"scaled", [&] { sliced->rectTransform()->SetLocalScale({1.3f, 0.7f, 1}); }},
      {"colour", [&] { a->color = Color(0.2f, 0.9f, 0.4f, 0.8f); }},
      {"alpha", [&] { b->SetAlpha(0.25f); }},
      {"group alpha", [&] { group->alpha = 0.4f; }},
      {"sprite", [&] { a->sprite = seeThrough; }},
      {"sprite removed", [&] { b->sprite = nullptr; }},
      {"fill amount", [&] { radial->fillAmount = 0.35f; }},
      {"image type", [&] { sliced->type = Image::Type::Tiled; }},
      {"text", [&] { label->text = "Yo 99"; }},
      {"text colour", [&] { label->color = Color(0, 1, 1, 0.7f); }},
      {"font size", [&] { label->fontSize = 90; }},
      {"mask moved", [&] { RectTransform::Of(*panel)->anchoredPosition += Vector2{60, 80}; }},
      {"mask off", [&] { mask->enabled = false; }},
      {"mask on", [&] { mask->enabled = true; }},
      {"drawn last", [&] { a->rectTransform()->SetAsLastSibling(); }},
      {"drawn first", [&] { b->rectTransform()->SetSiblingIndex(1); }},
      {"canvas order", [&] { nested->sortingOrder = -1; }},
      {"canvas order back", [&] { nested->sortingOrder = 2; }},
      {"graphic disabled", [&] { top->enabled = false; }},
      {"graphic enabled", [&] { top->enabled = true; }},
      {"object inactive", [&] { panel->SetActive(false); }},
      {"object active", [&] { panel->SetActive(true); }},
      {"material grey", [&] { a->material = std::make_shared<Material>("grey", Material::kGrey); }},
      {"flow light moved", [&] { flow->SetFloat("_FlowLightOffset", 0.7f); }},
      {"flow light shared", [&] { radial->material = flow; }},
      {"destroyed", [&] { DestroyNow(Ref<SceneObject>(&turned->sceneObject())); }},
      {"added", [&] { AddImage("new", canvasObject, 800, 1500, 150, 250, Color(1, 0.5f, 0, 0.5f)); }},
      {"background colour", [&] { clear = Color::blue(); }},
      {"background hidden", [&] { background->enabled = false; }},
      {"everything", [&] { canvasObject->SetActive(false); }},
  };
  // Uses up the whole first frame, so that each step below is drawn as a change to a kept picture.
  ExpectSameAsFullDrawing(clear);
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    change();
    ExpectSameAsFullDrawing(clear);
    if (::testing::Test::HasFatalFailure()) return;
  }
}

// Many small changes spread over the screen at once, as a busy list animates.
TEST_F(UiRedraw, ManyScatteredChangesRedrawTheSameAsAFullDrawing) {
  std::vector<Ref<Image>> cells;
  // Eight columns 130 apart and ten rows 185 apart. Cell 13 is column 5, row 1, at (665, 205); the
  // last one, 79, ends at (1035, 1845), still on the 1080 x 1920 canvas.
  for (int i = 0; i < 80; ++i) {
    cells.push_back(AddImage("cell", canvasObject, static_cast<float>(i % 8 * 130 + 15), static_cast<float>(i / 8 * 185 + 20),
                             110, 160, Color(0.1f * static_cast<float>(i % 10), 0.5f, 0.9f, 0.75f)));
    cells.back()->sprite = i % 2 ? seeThrough : opaque;
  }
  ExpectSameAsFullDrawing();
  for (int frame = 1; frame <= 4; ++frame) {
    SCOPED_TRACE(frame);
    // Frames 1, 2 and 3 start at cells 1, 2 and 0 and so take different thirds; frame 4 takes the
    // first third again, whose cells have already moved once.
    for (std::size_t i = static_cast<std::size_t>(frame) % 3; i < cells.size(); i += 3) {
      cells[i]->color.a = 0.2f * static_cast<float>(frame);
      cells[i]->rectTransform()->anchoredPosition.y += static_cast<float>(frame * 7);
    }
    ExpectSameAsFullDrawing();
    // The 26 or 27 cells changed in a frame are never direct neighbours in a row or column, so
    // their rectangles stay apart and the region holds many.
    EXPECT_GT(renderer->redrawn().rects().size(), 8u) << "looked up through the grid";
    if (::testing::Test::HasFatalFailure()) return;
  }
}

// What the window is sent: everything at first, then only what a frame redrew.
TEST_F(UiRedraw, DrawingAtOnceAfterAFrameMakesTheNextFrameWhole) {
  ExpectSameAsFullDrawing();
  const Vector2 corners[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  // The scene does not change here, but the picture does: a search for changed graphics alone
  // would find nothing and leave the red square standing.
  renderer->DrawQuad(nullptr, corners, Color::red(), Rect(0, 0, 1, 1));
  ExpectSameAsFullDrawing();
  EXPECT_EQ(renderer->redrawn().area(), WholeArea());
}

}  // namespace
