#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/core/TaskState.h"
#include "game/services/shop/StoreExchangeGallery.h"

namespace game {

// The card trade's title with the time to the gallery's next refresh, every half second while
// shown, starting over at each refresh.
class StoreExchangeTitle : public engine::Component {
 public:
  static constexpr float RefreshSeconds = 0.5f;
  static constexpr const char* CountDownFormat = "Refreshs In: <color=#ffd718>{0}</color>";

  engine::Ref<engine::Text> countDownTMP;

  void OnStoreGalleryRefreshed();

 protected:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  static engine::Routine CountDown(engine::Ref<StoreExchangeTitle> self);
  void StartCountDown();
  void StopCountDown();

  StoreExchangeGallery* gallery = nullptr;
  std::shared_ptr<TaskState> _refreshTask;
  bool _started = false;
};

}  // namespace game
