/*
 * Runs the store row of a free box, switching between a claimable look and a countdown.
 * OnFreeBoxAvailableStateChanged picks the look; Setup, Refresh, OnEnable and the box's own event
 * all lead to it. For a waiting box it starts a CountDown task that calls RefreshProgress until
 * StopCountDown ends it, which happens on each new state and when the row is disabled.
 */
#include "game/screens/store/FreeStoreBoxItemView.h"

#include <algorithm>

#include "game/core/FormatUtils.h"
#include "game/core/TaskManager.h"
#include "game/ui/UIConfigService.h"
#include "game/ui/settings/UIColorSetting.h"

namespace game {
namespace {

// The action button's look while the box counts down.
constexpr engine::Color WaitingButtonColor{0.6f, 0.6f, 0.6f, 1.0f};

}  // namespace

void FreeStoreBoxItemView::Setup(CommonStoreBox& box, PurchaseCallback onPurchase) {
  StoreBoxItemView::Setup(box, std::move(onPurchase));
  // Read before the state is first applied below, since that may turn the button grey and its own
  // colour would be lost.
  if (_boxConfirmBtn && _boxConfirmBtn->_graphicImage) {
    _availableColor = _boxConfirmBtn->_graphicImage->color;
  }
  // A box of another type leaves FreeBox_ null; the row then starts no countdown and its action
  // does nothing.
  FreeBox_ = dynamic_cast<FreeBox*>(&box);
  if (!FreeBox_) {
    return;
  }
  FreeBox_->OnFreeBoxAvailableStateChanged.Add(
      [self = engine::Ref<FreeStoreBoxItemView>(this)](bool available) {
        if (self) {
          self->OnFreeBoxAvailableStateChanged(available);
        }
      });
  OnFreeBoxAvailableStateChanged(FreeBox_->IsStoreFreeBoxAvailable());
  if (_contentPreviewBtn) {
    _contentPreviewBtn->onClick.Add([this] { OnActionButtonClicked(); });
  }
}

void FreeStoreBoxItemView::RefreshActionButtonState() {
  if (_priceTMP) {
    _priceTMP->text = "Claim";
  }
}

void FreeStoreBoxItemView::OnActionButtonClicked() {
  if (FreeBox_ && FreeBox_->CanClaim()) {
    OpenBox();
  }
}

void FreeStoreBoxItemView::Refresh() {
  StoreBoxItemView::Refresh();
  if (FreeBox_) {
    OnFreeBoxAvailableStateChanged(FreeBox_->IsStoreFreeBoxAvailable());
  }
}

void FreeStoreBoxItemView::OnFreeBoxAvailableStateChanged(bool available) {
  // Stopping first keeps at most one countdown running when the same state is applied again, as
  // Refresh does while the box still waits.
  StopCountDown();
  const auto colors = UIConfigService::Instance().ColorSetting();
  if (_boxConfirmBtn && _boxConfirmBtn->_graphicImage) {
    _boxConfirmBtn->_graphicImage->color = available ? _availableColor : WaitingButtonColor;
  }
  if (_priceTMP && colors) {
    _priceTMP->color = available ? colors->EnoughBoxColor() : colors->LackColor();
  }
  if (available) {
    if (_progressBar) {
      _progressBar->fillAmount = 1.0f;
    }
    if (_timeTMP) {
      _timeTMP->text = "FREE";
    }
    return;
  }
  RefreshProgress();
  // An inactive row starts no task; OnEnable applies the state again and starts it then.
  if (sceneObject().activeInHierarchy()) {
    _countDownTask = TaskManager::CreateTask(CountDown(engine::Ref<FreeStoreBoxItemView>(this)), TaskManager::UI_GROUP_ID);
    _countDownTask->Start();
  }
}

void FreeStoreBoxItemView::RefreshProgress() {
  if (!FreeBox_) {
    return;
  }
  const TimeSpan remaining = std::max(FreeBox_->RemainTimeSpan(), TimeSpan::Zero());
  // With 3600 seconds in all and 900 left, the bar shows 0.25. A whole of zero gives an empty bar
  // instead of a division by zero.
  const double whole = FreeBox_->MaxTimeSpan().TotalSeconds();
  if (_progressBar) {
    _progressBar->fillAmount = whole > 0 ? static_cast<float>(std::clamp(remaining.TotalSeconds() / whole, 0.0, 1.0)) : 0.0f;
  }
  if (_timeTMP) {
    _timeTMP->text = FormatUtils::TimeSpanToString(remaining);
  }
}

engine::Routine FreeStoreBoxItemView::CountDown(engine::Ref<FreeStoreBoxItemView> self) {
  while (self) {
    self->RefreshProgress();
    co_await engine::Seconds{RefreshSeconds};
  }
}

void FreeStoreBoxItemView::StopCountDown() {
  if (_countDownTask) {
    _countDownTask->Stop();
    _countDownTask.reset();
  }
}

void FreeStoreBoxItemView::OnEnable() {
  if (FreeBox_) {
    OnFreeBoxAvailableStateChanged(FreeBox_->IsStoreFreeBoxAvailable());
  }
}

// The box's handler stays: it holds the row by reference, which reads as none once the row is
// gone, and the box may be dropped (a town switch) before the row is.
void FreeStoreBoxItemView::OnDisable() { StopCountDown(); }

}  // namespace game
