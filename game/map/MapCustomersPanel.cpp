/*
 * Feeds customers from a queue of ids onto the road and takes them back after their walk. Two
 * timers, one for each side, run every frame; when one passes its random interval it takes the
 * front id and sends a customer along that side's path. A finished walk queues a new random id,
 * fades the figure out and recycles its object. Walkers still on the way are tracked so that they
 * can be recycled with the panel.
 */
#include "game/map/MapCustomersPanel.h"

#include "engine/anim/FigureAnimation.h"
#include "engine/app/Time.h"
#include "engine/tween/Tweens.h"
#include "game/core/ObjectPoolExtensions.h"
#include "game/map/MapPool.h"
#include "game/core/RandomSource.h"
#include "game/core/config/CustomerConfig.h"
#include "game/map/MapCustomer.h"
#include "game/map/MapScreen.h"
#include "game/map/MapTower.h"
#include "game/ui/UIConfigService.h"

namespace game {

// Only queues an id; the walker appears when a side's timer takes it. Without a config or an id
// the queue stays as it is.
void MapCustomersPanel::AddRandomCustomer() {
  const auto customers = UIConfigService::Instance().CustomerConfig();
  if (const std::optional<int> id = customers ? customers->RandomCustomerId() : std::nullopt) {
    AddCustomer(*id);
  }
}

void MapCustomersPanel::AddRandomCustomer(int customerNum) {
  for (int i = 0; i < customerNum; ++i) {
    AddRandomCustomer();
  }
}

void MapCustomersPanel::OnUpdate() {
  StepSide(_leftTime, _curLeftTimeIntervalAddCustomer, true);
  StepSide(_rightTime, _curRightTimeIntervalAddCustomer, false);
}

void MapCustomersPanel::StepSide(float& time, float& interval, bool left) {
  time += engine::Time::deltaTime();
  if (!(interval < time)) {
    return;
  }
  // The timer restarts and a new interval is drawn even when the queue is empty, so an id queued
  // later waits for the interval under way. A draw of 0.25 gives 1 + 0.25 * 4 = 2 seconds.
  time = 0.0f;
  interval = MIN_TIME_INTERVAL_ADD_CUSTOMER +
             static_cast<float>(RandomSource::Shared().NextDouble()) *
                 (MAX_TIME_INTERVAL_ADD_CUSTOMER - MIN_TIME_INTERVAL_ADD_CUSTOMER);
  if (_tempCustomerToAdd.empty()) {
    return;
  }
  const int id = _tempCustomerToAdd.front();
  _tempCustomerToAdd.pop_front();
  SendCustomer(id, left);
}

void MapCustomersPanel::SendCustomer(int id, bool left) {
  const auto customers = UIConfigService::Instance().CustomerConfig();
  const Customer* customer = customers ? customers->GetCharacterIconConfigByCharacterId(id) : nullptr;
  const engine::Ref<engine::SceneObject> prefab = customer ? customer->CustomerPrefab() : nullptr;
  MapScreen* screen = MapScreen::Current();
  MapTower* tower = screen ? screen->MapTower().Get() : nullptr;
  if (!prefab || !tower) {
    return;
  }
  const engine::Ref<engine::SceneObject> object =
      MapPool::Spawn(prefab, engine::Ref<engine::SceneObject>(&sceneObject()));
  engine::Ref<MapCustomer> walker = object ? object->GetComponent<MapCustomer>() : nullptr;
  if (!walker) {
    walker = object ? object->AddComponent<MapCustomer>() : nullptr;
  }
  if (!walker) {
    return;
  }
  // Depth sorting can move the walker out from under this panel, so the callback holds a checked
  // reference instead of using the panel directly.
  engine::Ref<MapCustomersPanel> self(this);
  // Listed before StepUp, because a path too short to walk finishes inside that call and the
  // finish handler removes the walker from this list.
  _walking.push_back(walker);
  walker->StepUp(*this, id, left ? tower->LeftPathCorners() : tower->RightPathCorners(),
                 CUSTOMER_MOVE_SPEED, [self](MapCustomer& done) {
                   if (self) {
                     self->OnCustomerMoveFinished(done);
                   }
                 },
                 left);
}

void MapCustomersPanel::OnDestroy() {
  for (const engine::Ref<MapCustomer>& walker : _walking) {
    if (walker) {
      ObjectPoolExtensions::Recycle(*walker);
    }
  }
  _walking.clear();
}

void MapCustomersPanel::OnCustomerMoveFinished(MapCustomer& customer) {
  // Off the list, the walker is no longer recycled by OnDestroy; the code below does that, at once
  // or after the fade.
  std::erase(_walking, engine::Ref<MapCustomer>(&customer));
  // Every finished walk brings a new customer.
  AddRandomCustomer();
  const engine::Ref<engine::SceneObject> object(&customer.sceneObject());
  const engine::Ref<engine::FigureAnimation> figure = object->GetComponentInChildren<engine::FigureAnimation>(true);
  if (!figure) {
    ObjectPoolExtensions::Recycle(object);
    return;
  }
  // Kept so that the full colour can be put back before the object is recycled; otherwise its next
  // use would start with alpha 0.
  const engine::Color colour = figure->color;
  engine::Tweens::To<float>(
      [figure] { return figure ? figure->color.a : 0.0f; },
      [figure](float alpha) {
        if (figure) {
          figure->color.a = alpha;
        }
      },
      0.0f, FadeOutSeconds)
      .OnComplete([figure, object, colour] {
        if (figure) {
          figure->color = colour;
        }
        if (object) {
          ObjectPoolExtensions::Recycle(object);
        }
      });
}

}  // namespace game
