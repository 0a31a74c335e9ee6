/*
 * Runs the fake progress as a task: OnStart hands the coroutine to the task manager, and OnDestroy
 * stops it. The coroutine works through a checked Ref rather than this, so it ends by itself if
 * the bar is gone after a frame's wait.
 */
#include "game/ui/SimulateLoadingBar.h"

#include "engine/app/Time.h"
#include "engine/core/StringFormat.h"
#include "engine/math/Mathf.h"
#include "engine/routine/Waits.h"
#include "game/core/TaskManager.h"

namespace game {
namespace {

constexpr float Target = 0.99f;

}  // namespace

void SimulateLoadingBar::OnStart() {
  _task = TaskManager::CreateTask(Loading(engine::Ref<SimulateLoadingBar>(this)));
  _task->Start();
}

void SimulateLoadingBar::OnDestroy() {
  if (_task) {
    _task->Stop();
  }
}

void SimulateLoadingBar::Show(float progress) {
  _progress = progress;
  if (_loadingProgressLabel) {
    _loadingProgressLabel->text = engine::Format("{0:0%}", progress);
  }
  if (_loadingProgressBar) {
    _loadingProgressBar->fillAmount = engine::Mathf::Clamp01(progress);
  }
}

engine::Routine SimulateLoadingBar::Loading(engine::Ref<SimulateLoadingBar> bar) {
  float progress = 0.0f;
  while (bar) {
    if (!bar->shouldLoading) {
      bar->Show(1.0f);
      break;
    }
    // Adds a share of the gap that is left, so the bar slows as it climbs: frames of 0.1 s give
    // 0.099, then 0.1881. The clamp keeps a long frame from overshooting Target.
    progress = progress + (Target - progress) * engine::Mathf::Clamp01(engine::Time::deltaTime());
    if (progress >= Target) {
      bar->Show(1.0f);
      break;
    }
    bar->Show(progress);
    co_await engine::NextFrame{};
  }
}

}  // namespace game
