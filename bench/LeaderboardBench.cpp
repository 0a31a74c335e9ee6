// The event leaderboard of 1,000 players scrolled: each frame the list moves on by a third of a
// row and rebinds what came into view, then the frame is laid out, collected and drawn into the
// 1080 x 1920 software target (target: a frame under 2 ms, rows made only for what is visible).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/app/Application.h"
#include "engine/core/StringFormat.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RecycledListView.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiSystem.h"
#include "game/screens/leaderboard/LeaderboardDialog.h"
#include "game/screens/leaderboard/LeaderboardItem.h"

using namespace engine;

namespace {

constexpr int kPlayers = 1000;
// Three steps make one row, so about one frame in three brings a new row to the edge of the view
// and the others only shift the rows already there.
constexpr float kStep = game::LeaderboardItem::RowHeight / 3;

// The scene sits in global engine state that both constructor and destructor reset, so only one
// Board may live at a time. bindRow holds its address, so it must not be copied or moved.
struct Board {
  std::unique_ptr<Renderer> renderer;
  std::vector<game::LeaderBoardTopListInfo> rows;
  Ref<RecycledListView> list;
  Ref<RectTransform> content;
  float furthest = 0;

  Board() {
    Application::ResetForTests();
    TweenManager::Reset();
    RenderSettings settings;
    settings.headless = true;
    renderer = Renderer::Create(settings);
    for (int rank = 1; rank <= kPlayers; ++rank) {
      game::LeaderBoardTopListInfo row;
      row.rank = rank;
      row.user_id = Format("p{0}", rank);
      row.user_name = Format("Player {0}", rank);
      row.score_number_part = Format("{0}.25", kPlayers - rank);
      row.score_unit_part = Format("{0}", rank % 5);
      rows.push_back(row);
    }
    Ref<SceneObject> canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Canvas>()->FitToScreen();
    Ref<SceneObject> view = SceneObject::Create("ScrollView", canvas);
    const float height = game::BoardDialog::ListHeight(1080, 1920, game::LeaderboardDialog::ListMarginHeight);
    RectTransform::Of(*view)->sizeDelta = {1080, height};
    view->AddComponent<RectMask>();
    Ref<SceneObject> rowsObject = SceneObject::Create("Rows", view);
    content = RectTransform::Of(*rowsObject);
    // Pinned by its top centre, the content grows downwards, and a larger anchoredPosition.y moves
    // it up towards later rows.
    content->anchorMin = content->anchorMax = content->pivot = {0.5f, 1.0f};
    content->sizeDelta = {1080, 0};
    Ref<ScrollView> scroll = view->AddComponent<ScrollView>();
    scroll->content = content;
    scroll->horizontal = false;
    list = view->AddComponent<RecycledListView>();
    list->scrollView = scroll;
    list->rowHeight = game::LeaderboardItem::RowHeight;
    list->createRow = [](SceneObject& parent) { return game::LeaderboardItem::Build(parent, false); };
    // RefreshItem receives a pointer into rows, so the vector must be full before the list binds
    // and must not grow afterwards.
    list->bindRow = [this](SceneObject& row, int index) {
      row.GetComponent<game::LeaderboardItem>()->RefreshItem(&rows[static_cast<std::size_t>(index)]);
    };
    list->SetItemCount(kPlayers);
    list->ScrollToIndex(kPlayers / 2);
    // Read only after SetItemCount, which has to give the content its full height. The content
    // started at 0, so an earlier read would make furthest negative and Update would jump back to
    // the top each frame.
    furthest = content->sizeDelta.y - height;
    Frame();
  }
  ~Board() {
    TweenManager::Reset();
    Application::ResetForTests();
  }

  void Frame() {
    Update();
    UiSystem::Render(*renderer, *items);
  }
  // The scroll, the rebinding and the draw list, without the drawing.
  void Update() {
    content->anchoredPosition.y += kStep;
    // Past the end the list jumps to the top, a frame in which the rows in view change together.
    if (content->anchoredPosition.y > furthest) {
      content->anchoredPosition.y = 0;
    }
    list->Refresh();
    UiSystem::FitCanvases();
    // Only the address of the collected list is kept. Frame passes it on to Render, so Update must
    // run first; until then items is null.
    items = &UiSystem::Collect();
  }
  const std::vector<UiSystem::DrawItem>* items = nullptr;
};

void BM_LeaderboardScrollFrame(benchmark::State& state) {
  Board board;
  const long long before = bench::HeapAllocations();
  for (auto _ : state) {
    board.Frame();
  }
  // Counted since the list was built, so it should stay near the number of rows in view, not near
  // 1000.
  state.counters["rows made"] = board.list->RowsCreated();
  state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(bench::HeapAllocations() - before),
                                                      benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LeaderboardScrollFrame)->Unit(benchmark::kMillisecond);

void BM_LeaderboardScrollUpdate(benchmark::State& state) {
  Board board;
  for (auto _ : state) {
    board.Update();
  }
  state.counters["rows made"] = board.list->RowsCreated();
}
BENCHMARK(BM_LeaderboardScrollUpdate)->Unit(benchmark::kMillisecond);

}  // namespace
