/*
 * Runs one repeating task that rewrites the countdown label while the component is enabled.
 * OnStart, OnEnable and the gallery's refresh event start it and OnDisable stops it, all through
 * the shared _refreshTask handle.
 */
#include "game/screens/store/StoreExchangeTitle.h"

#include "engine/core/StringFormat.h"
#include "game/core/FormatUtils.h"
#include "game/core/TaskManager.h"
#include "game/services/shop/ShopService.h"

namespace game {

void StoreExchangeTitle::OnStart() {
  _started = true;
  gallery = ShopService::Instance().CreateExchangeGalleryIfNotExist();
  // Once, by reference: the handler does nothing once the title is gone or hidden.
  if (gallery) {
    gallery->OnStoreGalleryRefreshed.Add([self = engine::Ref<StoreExchangeTitle>(this)] {
      if (self && self->sceneObject().activeInHierarchy()) {
        self->OnStoreGalleryRefreshed();
      }
    });
  }
  StartCountDown();
}

void StoreExchangeTitle::OnEnable() {
  // An enable that comes before OnStart is skipped, as the gallery has not been fetched yet;
  // OnStart then starts the countdown itself.
  if (_started) {
    StartCountDown();
  }
}

void StoreExchangeTitle::OnDisable() { StopCountDown(); }

void StoreExchangeTitle::OnStoreGalleryRefreshed() {
  StopCountDown();
  StartCountDown();
}

engine::Routine StoreExchangeTitle::CountDown(engine::Ref<StoreExchangeTitle> self) {
  while (self) {
    if (self->gallery && self->countDownTMP) {
      self->countDownTMP->text = engine::Format(CountDownFormat, FormatUtils::TimeSpanToString(self->gallery->RemainTimeSpan()));
    }
    co_await engine::Seconds{RefreshSeconds};
  }
}

void StoreExchangeTitle::StartCountDown() {
  // A held handle means a countdown is already running, so a second call cannot leave two tasks
  // writing the label.
  if (!_refreshTask) {
    _refreshTask = TaskManager::CreateTask(CountDown(engine::Ref<StoreExchangeTitle>(this)), TaskManager::UI_GROUP_ID);
    _refreshTask->Start();
  }
}

void StoreExchangeTitle::StopCountDown() {
  if (_refreshTask) {
    _refreshTask->Stop();
    _refreshTask.reset();
  }
}

}  // namespace game
