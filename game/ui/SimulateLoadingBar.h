#pragma once

#include <memory>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class TaskState;

// A loading bar that creeps toward 99 % while loading goes on and shows 100 % once its owner
// clears shouldLoading. Runs as a frame task, so it goes on while its object is inactive.
class SimulateLoadingBar : public engine::Component {
 public:
  engine::Ref<engine::Text> _loadingProgressLabel;
  engine::Ref<engine::Image> _loadingProgressBar;
  bool shouldLoading = true;

  float Progress() const { return _progress; }

 protected:
  void OnCreate() override { Show(0.0f); }
  void OnStart() override;
  void OnDestroy() override;

 private:
  static engine::Routine Loading(engine::Ref<SimulateLoadingBar> bar);
  void Show(float progress);

  float _progress = 0.0f;
  std::shared_ptr<TaskState> _task;
};

}  // namespace game
