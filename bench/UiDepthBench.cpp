// Deep UI trees: a layout rebuild of 16 nested vertical groups that control their children's
// sizes, and a frame of 1,000 nested masks with an image at the bottom.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/app/Application.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

using namespace engine;

namespace {

// The tree is built before timing starts. Each pass gives the current object a group, a leaf and a
// nested child, then moves down into that child. Depth 16 thus makes 16 groups with two children
// each, and the innermost "Nested" object has no group of its own.
void BM_NestedLayoutRebuild(benchmark::State& state) {
  Application::ResetForTests();
  const int depth = static_cast<int>(state.range(0));
  Ref<SceneObject> canvas = SceneObject::Create("Canvas");
  canvas->AddComponent<Canvas>()->FitToScreen();
  Ref<SceneObject> root = SceneObject::Create("Root", canvas);
  RectTransform::Of(*root)->sizeDelta = {800, 800};
  Ref<SceneObject> at = root;
  for (int i = 0; i < depth; ++i) {
    Ref<VerticalLayoutGroup> group = at->AddComponent<VerticalLayoutGroup>();
    group->childControlWidth = group->childControlHeight = true;
    group->spacing = 2;
    group->paddingLeft = group->paddingTop = 1;
    // A leaf beside each nested group, so every level lays out two children.
    Ref<SceneObject> leaf = SceneObject::Create("Leaf", at);
    RectTransform::Of(*leaf);
    // The leaf has no layout group or graphic to derive a size from, so its height is stated here.
    leaf->AddComponent<LayoutElement>()->preferredHeight = 20;
    at = SceneObject::Create("Nested", at);
    RectTransform::Of(*at);
  }
  for (auto _ : state) {
    // Nothing in the tree changes between iterations: the time is that of repeated rebuilds from
    // the root, without object creation.
    LayoutRebuilder::ForceRebuildLayoutImmediate(*RectTransform::Of(*root));
  }
  Application::ResetForTests();
}
BENCHMARK(BM_NestedLayoutRebuild)->Arg(8)->Arg(16)->Arg(18)->Unit(benchmark::kMicrosecond);

// Chains the masks one inside the other: "at" moves to the new mask in each pass, so with an
// argument of 1000 the image ends up below 1000 masks. Building the chain is not timed.
void BM_NestedMasksFrame(benchmark::State& state) {
  Application::ResetForTests();
  const int depth = static_cast<int>(state.range(0));
  RenderSettings settings;
  settings.headless = true;
  std::unique_ptr<Renderer> renderer = Renderer::Create(settings);
  Ref<SceneObject> at = SceneObject::Create("Canvas");
  at->AddComponent<Canvas>()->FitToScreen();
  for (int i = 0; i < depth; ++i) {
    at = SceneObject::Create("Mask", at);
    RectTransform::Of(*at)->Stretch(0.25f, 0.25f, 0.25f, 0.25f);
    at->AddComponent<RectMask>();
  }
  Ref<SceneObject> image = SceneObject::Create("Image", at);
  RectTransform::Of(*image)->Stretch();
  image->AddComponent<Image>()->color = Color::green();
  for (auto _ : state) {
    UiSystem::Render(*renderer);
    // Using a result of the frame keeps the compiler from treating the drawing as unused work.
    benchmark::DoNotOptimize(renderer->drawCalls());
  }
  Application::ResetForTests();
}
BENCHMARK(BM_NestedMasksFrame)->Arg(400)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
