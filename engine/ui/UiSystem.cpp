/*
 * Flattens the scenes into one sorted draw list and uses it both to draw and to hit-test. Collect
 * walks each object tree with a State copied from parent to child, files what it finds into sort
 * units, then joins the units in order. Render plays the list forwards and RaycastAll reads it
 * backwards, so what is drawn last is hit first. The frame hooks tie input, animation, canvas
 * fitting and drawing to the application's stages. The collector and the list are shared and
 * reused, so RaycastAll, too, overwrites the result of an earlier Collect.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/app/Time.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/SdlInput.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/SortedRenderer.h"
#include "engine/ui/SortingLayers.h"

namespace engine {

namespace {

// A run of items that is sorted as a whole; sequence is its creation number in the walk and
// settles ties of rank and order.
struct Unit {
  int rank = 0;
  int order = 0;
  int sequence = 0;
  std::vector<UiSystem::DrawItem> items;
};

// What an object inherits from its ancestors. It is passed by value, so a change made for one
// subtree does not reach its siblings.
struct State {
  // An index into the collector's units, not a pointer, because that vector may move when it
  // grows; -1 means no sorting canvas above yet.
  int unit = -1;
  float alpha = 1.0f;
  bool interactable = true;
  bool blocks = true;
  std::optional<Rect> clip;
  Matrix4x4 worldToScreen;
  Matrix4x4 parentToWorld;
  Rect parentRect;  // rectangles come down the tree with the matrices, one per object
};


std::optional<Rect> Intersect(const std::optional<Rect>& a, const Rect& b) { return a ? a->Intersect(b) : b; }

// Walks the scenes into sort units. The units and their lists are kept from walk to walk, so a
// steady frame allocates nothing.
class Collector {
 public:
  void Begin(const Camera* mainCamera) {
    mainCamera_ = mainCamera;
    used_ = 0;
  }
  // The units of this walk in draw order.
  template <class F>
  void ForEachInOrder(F&& f) {
    order_.resize(used_);
    for (std::size_t i = 0; i < used_; ++i) order_[i] = i;
    // Indices are sorted rather than units, so the item lists stay put. Units with (rank, order)
    // of (1, 0), (0, 5) and (0, 2) are visited as 2, 1, 0. Sequences differ within a walk, so the
    // result does not depend on a stable sort.
    std::sort(order_.begin(), order_.end(), [&](std::size_t a, std::size_t b) {
      const Unit& x = units_[a];
      const Unit& y = units_[b];
      if (x.rank != y.rank) return x.rank < y.rank;
      if (x.order != y.order) return x.order < y.order;
      return x.sequence < y.sequence;
    });
    for (std::size_t i : order_) f(units_[i]);
  }

  // Adds the object before its children, which gives hierarchy order inside a unit. An inactive
  // object drops its whole subtree.
  void Visit(SceneObject& object, State state) {
    if (!object.activeInHierarchy()) {
      return;
    }
    // One pass sorts the components out, the commonest kinds tried first.
    const Transform* transform = nullptr;
    Graphic* graphic = nullptr;
    SortedRenderer* sorted = nullptr;
    const Canvas* canvas = nullptr;
    const CanvasGroup* group = nullptr;
    const RectMask* mask = nullptr;
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
      Component* c = object.GetComponentAt(i).Get();
      if (c == nullptr || !c->isActive()) {
        continue;
      }
      if (auto* g = dynamic_cast<Graphic*>(c)) {
        // The first graphic or sorted renderer wins; of the other kinds the last one does.
        graphic = graphic ? graphic : g;
      } else if (auto* t = dynamic_cast<Transform*>(c)) {
        transform = t;
      } else if (auto* r = dynamic_cast<SortedRenderer*>(c)) {
        sorted = sorted ? sorted : r;
      } else if (auto* cv = dynamic_cast<Canvas*>(c)) {
        canvas = cv;
      } else if (auto* cg = dynamic_cast<CanvasGroup*>(c)) {
        group = cg;
      } else if (auto* m = dynamic_cast<RectMask*>(c)) {
        mask = m;
      }
    }
    const auto* rect = dynamic_cast<const RectTransform*>(transform);
    const Rect ownRect = rect ? rect->RectIn(state.parentRect) : Rect();
    const Matrix4x4 localToWorld =
        !transform ? state.parentToWorld
                   : state.parentToWorld * (rect ? rect->LocalMatrixIn(state.parentRect) : transform->localMatrix());
    if (group) {
      // Group alphas multiply down the tree: 0.5 inside 0.5 gives 0.25. The two flags can only be
      // switched off on the way down.
      state.alpha *= group->alpha;
      state.interactable = state.interactable && group->interactable;
      state.blocks = state.blocks && group->blocksRaycasts;
    }
    // The canvas comes before the mask and the graphic, as they use the screen mapping and the
    // unit it sets. A canvas that does not sort on its own leaves its graphics in the outer unit.
    if (canvas) {
      if (canvas->isRootCanvas()) {
        const Camera* cam = canvas->worldCamera ? canvas->worldCamera.Get() : mainCamera_;
        state.worldToScreen = cam ? cam->worldToScreenMatrix() : Camera::DefaultWorldToScreen();
      }
      if (canvas->sortsOnItsOwn()) {
        state.unit = NewUnit(SortingLayers::Rank(canvas->sortingLayerName), canvas->sortingOrder);
      }
    }
    if (mask && mask->enabled && rect) {
      // Set before the graphic is added, so a mask also clips the graphic on its own object.
      state.clip = Intersect(state.clip, CanvasSpace::ScreenRect(ownRect, state.worldToScreen * localToWorld));
    }
    if (graphic && graphic->enabled && state.unit >= 0) {
      units_[static_cast<std::size_t>(state.unit)].items.push_back(
          {graphic, nullptr, state.alpha, state.interactable, state.blocks, state.clip, state.worldToScreen, localToWorld});
    }
    // Each sorted renderer gets a unit of its own, while state.unit stays as it was for the
    // children. It is mapped by the main camera, even under a canvas that has another one.
    if (sorted && sorted->enabled) {
      const int unit = NewUnit(SortingLayers::Rank(sorted->sortingLayerName), sorted->sortingOrder);
      units_[static_cast<std::size_t>(unit)].items.push_back(
          {nullptr, sorted, state.alpha, state.interactable, false, state.clip,
           mainCamera_ ? mainCamera_->worldToScreenMatrix() : Camera::DefaultWorldToScreen(), localToWorld});
    }
    state.parentToWorld = localToWorld;
    state.parentRect = ownRect;
    for (std::size_t i = 0; i < object.childCount(); ++i) {
      if (Ref<SceneObject> child = object.GetChild(i)) {
        Visit(*child, state);
      }
    }
  }

 private:
  int NewUnit(int rank, int order) {
    // Units left from earlier walks are taken again first; clearing their items keeps the
    // capacity.
    if (used_ == units_.size()) {
      units_.emplace_back();
    }
    Unit& unit = units_[used_];
    unit.rank = rank;
    unit.order = order;
    unit.sequence = static_cast<int>(used_);
    unit.items.clear();
    return static_cast<int>(used_++);
  }

  const Camera* mainCamera_ = nullptr;
  std::vector<Unit> units_;
  std::size_t used_ = 0;
  std::vector<std::size_t> order_;
};

Collector gCollector;
std::vector<UiSystem::DrawItem> gDrawList;

bool gInstalled = false;

}  // namespace

void UiSystem::Install() {
  if (gInstalled) {
    return;
  }
  gInstalled = true;
  // Window points become screen points with y up. With a 1600x1200 target and an 800x600 screen,
  // target point (400, 300) gives x = 400 * 800 / 1600 = 200 and y = 600 - 300 * 600 / 1200 = 450.
  // Without a renderer, one window unit counts as one screen pixel.
  SdlInput::SetWindowToScreen([](float x, float y) {
    const Renderer* r = Renderer::Main();
    if (!r) {
      return Vector2{x, static_cast<float>(Screen::height()) - y};
    }
    const Vector2 target = r->WindowToTarget(x, y);
    return Vector2{target.x * static_cast<float>(Screen::width()) / static_cast<float>(r->width()),
                   static_cast<float>(Screen::height()) - target.y * static_cast<float>(Screen::height()) / static_cast<float>(r->height())};
  });
  Application::AddFrameHook(FrameStage::Input, [] {
    // EventSystem::Process comes last so that it works on the input of this same frame. A quit
    // request does not cut the stage short.
    if (SdlInput::Pump()) {
      Application::Quit();
    }
    ScriptedInput::Step();
    EventSystem::Process();
  });
  Application::AddFrameHook(FrameStage::Animation, [] {
    TweenManager::Update(Time::deltaTime(), Time::unscaledDeltaTime());
    AudioSource::UpdateAll(Time::unscaledDeltaTime());
  });
  Application::AddFrameHook(FrameStage::Layout, [] { FitCanvases(); });
  Application::AddFrameHook(FrameStage::Render, [] {
    // The main renderer is looked up each frame, so it may be set after the hooks are installed;
    // with none, nothing is drawn.
    if (Renderer* renderer = Renderer::Main()) {
      const Camera* cam = Camera::main();
      Render(*renderer, cam ? cam->backgroundColor : Color::black());
      renderer->Present();
    }
  });
}

std::unique_ptr<Renderer> UiSystem::Open(const RenderSettings& settings) {
  std::unique_ptr<Renderer> renderer = Renderer::Create(settings);
  if (renderer) {
    // The main slot gets a plain pointer; ownership goes to the caller.
    Renderer::SetMain(renderer.get());
  }
  Install();
  return renderer;
}

const std::vector<UiSystem::DrawItem>& UiSystem::Collect() {
  gCollector.Begin(Camera::main());
  const State top{-1, 1.0f, true, true, std::nullopt, Camera::DefaultWorldToScreen(), Matrix4x4::identity(), Rect()};
  auto visitScene = [&](const Scene& scene) {
    for (std::size_t i = 0; i < scene.rootCount(); ++i) {
      if (Ref<SceneObject> root = scene.GetRoot(i)) {
        gCollector.Visit(*root, top);
      }
    }
  };
  for (std::size_t i = 0; i < SceneManager::sceneCount(); ++i) {
    if (Ref<Scene> scene = SceneManager::GetSceneAt(i)) {
      visitScene(*scene);
    }
  }
  // Visited last, so at equal rank and order its units draw over those of the other scenes.
  visitScene(SceneManager::PersistentScene());
  gDrawList.clear();
  gCollector.ForEachInOrder([](const Unit& unit) { gDrawList.insert(gDrawList.end(), unit.items.begin(), unit.items.end()); });
  return gDrawList;
}

void UiSystem::FitCanvases() {
  // Visited in place, not gathered into a list: a steady frame allocates nothing.
  SceneRuntime::VisitScenes(false, [](SceneObject& object) {
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
      if (auto* canvas = dynamic_cast<Canvas*>(object.GetComponentAt(i).Get()); canvas && canvas->isRootCanvas()) {
        canvas->FitToScreen();
      }
    }
    return false;
  });
}

Matrix4x4 UiSystem::ScreenToDevice(const Renderer& renderer) {
  const float sx = static_cast<float>(renderer.width()) / static_cast<float>(Screen::width());
  const float sy = static_cast<float>(renderer.height()) / static_cast<float>(Screen::height());
  // Device x is sx * x and device y is height - sy * y, with m[13] as the y translation. From an
  // 800x600 screen to a 1600x1200 renderer, (100, 500) maps to (200, 1200 - 1000 = 200).
  Matrix4x4 m = Matrix4x4::Scale({sx, -sy, 1.0f});
  m.m[13] = static_cast<float>(renderer.height());
  return m;
}

void UiSystem::Render(Renderer& renderer, const Color& clearColor) { Render(renderer, Collect(), clearColor); }

void UiSystem::Render(Renderer& renderer, const std::vector<DrawItem>& items, const Color& clearColor) {
  renderer.BeginFrame(clearColor);
  const Matrix4x4 toDevice = ScreenToDevice(renderer);
  std::optional<Rect> currentClip;
  const Rect target(0, 0, static_cast<float>(renderer.width()), static_cast<float>(renderer.height()));
  Rect visible = target;
  for (const DrawItem& item : items) {
    if (item.clip != currentClip) {
      currentClip = item.clip;
      if (currentClip) {
        // Screen y up to device y down.
        const Vector3 a = toDevice.MultiplyPoint({currentClip->xMin(), currentClip->yMax(), 0});
        // Screen yMax is the top edge and so the smaller device y: at scale 1 and height 600, y
        // from 100 to 300 becomes 300 to 500.
        const Vector3 b = toDevice.MultiplyPoint({currentClip->xMax(), currentClip->yMin(), 0});
        const Rect deviceClip = Rect::MinMax(a.x, a.y, b.x, b.y);
        renderer.SetClip(deviceClip);
        visible = deviceClip.Intersect(target);
      } else {
        renderer.SetClip(std::nullopt);
        visible = target;
      }
    }
    if (item.graphic) {
      renderer.BeginItem(item.graphic);
      // A graphic gets the full local-to-device mapping; a sorted renderer, below, gets only world
      // to device.
      UiDrawContext ctx{renderer, toDevice * item.worldToScreen * item.localToWorld, item.alpha, visible};
      item.graphic->Draw(ctx);
    } else if (item.sorted) {
      renderer.BeginItem(item.sorted);
      item.sorted->Render(renderer, toDevice * item.worldToScreen, item.alpha);
    }
  }
  renderer.EndFrame();
}

std::vector<RaycastHit> UiSystem::RaycastAll(Vector2 screen) {
  std::vector<RaycastHit> hits;
  const std::vector<DrawItem>& items = Collect();
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    const DrawItem& item = *it;
    // interactable is not tested here: a graphic switched off by its group still takes the hit
    // ahead of those beneath, and the flag is passed on with it.
    if (!item.graphic || !item.graphic->raycastTarget || !item.blocksRaycasts) {
      continue;
    }
    if (item.clip && !item.clip->Contains(screen)) {
      continue;
    }
    const Matrix4x4 toScreen = item.worldToScreen * item.localToWorld;
    // A zero scale on one axis makes the determinant 0, and such a matrix has no inverse.
    if (std::fabs(toScreen.Determinant3x3()) < 1e-12f) {
      continue;  // scaled to nothing: nothing to hit
    }
    const Vector3 local = toScreen.Inverse().MultiplyPoint({screen.x, screen.y, 0});
    if (item.graphic->HitsLocalPoint(local.xy())) {
      hits.push_back({Ref<Graphic>(item.graphic), item.interactable});
    }
  }
  return hits;
}

RaycastHit UiSystem::Raycast(Vector2 screen) {
  std::vector<RaycastHit> hits = RaycastAll(screen);
  // With no hit the result has an empty graphic while interactable is still true, so callers must
  // test the graphic first.
  return hits.empty() ? RaycastHit{} : hits.front();
}

}  // namespace engine
