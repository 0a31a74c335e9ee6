#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "game/core/TaskState.h"
#include "game/screens/store/StoreBoxItemView.h"
#include "game/services/shop/FreeBox.h"

namespace game {

// The free box row: "FREE" with a full bar while the box can be opened, otherwise the time
// left, refreshed every second, with the bar emptying towards the next opening.
class FreeStoreBoxItemView : public StoreBoxItemView {
 public:
  static constexpr float RefreshSeconds = 1.0f;

  engine::Ref<engine::Text> _timeTMP;
  engine::Ref<engine::Image> _progressBar;

  void Setup(CommonStoreBox& box, PurchaseCallback onPurchase) override;
  void RefreshActionButtonState() override;
  // Opens the box only while it can be claimed.
  void OnActionButtonClicked() override;
  void Refresh() override;
  void OnFreeBoxAvailableStateChanged(bool available);
  void RefreshProgress();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  static engine::Routine CountDown(engine::Ref<FreeStoreBoxItemView> self);
  void StopCountDown();

  FreeBox* FreeBox_ = nullptr;
  // The action button's own colour, shown while the box can be opened.
  engine::Color _availableColor = engine::Color::white();
  std::shared_ptr<TaskState> _countDownTask;
};

}  // namespace game
