/*
 * Runs a loot flight as two cooperating tasks. Spawn creates the icons, starts BurstAndDrain and
 * then waits; BurstAndDrain spreads the icons, flies them to the HUD target and lands them. They
 * meet in _collecting, the number of icons still out: landing or destruction lowers it, and at
 * zero Spawn reports that everything is collected. Both tasks hold the flight by shared pointer,
 * so it lives on even if the caller drops the returned one.
 */
#include "game/ui/loot/LootExplosion.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Time.h"
#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"
#include "engine/ui/Transform.h"
#include "game/core/ObjectPoolExtensions.h"
#include "game/core/TaskManager.h"
#include "game/ui/UIConfigService.h"
#include "game/ui/loot/ILootTarget.h"
#include "game/ui/loot/LootHudManager.h"
#include "game/ui/loot/LootType.h"
#include "game/ui/settings/LootConfigurationSettings.h"

namespace game {
namespace {

float PlanarDistance(const engine::Vector3& a, const engine::Vector3& b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

// Defaults of the loot settings, for a game without them.
const LootConfigurationSettings& DefaultSettings() {
  static const LootConfigurationSettings defaults;
  return defaults;
}

}  // namespace

std::shared_ptr<LootExplosion> LootExplosion::Explode(const LootType& lootType, LootAmountOrData amountOrData,
                                                      SpawnParameters spawnParameters, Callback onLootsSpawned,
                                                      Callback onExplosionComplete, Callback onAllItemsCollected,
                                                      float delay) {
  std::shared_ptr<LootExplosion> flight(new LootExplosion(lootType, std::move(amountOrData), std::move(spawnParameters)));
  // Both callbacks are stored before the task starts, so a flight that fails early can still
  // report its end.
  flight->_onExplosionCollected = std::move(onExplosionComplete);
  flight->_onAllItemsCollected = std::move(onAllItemsCollected);
  TaskManager::CreateTask(Spawn(flight, onLootsSpawned, delay), TaskManager::UI_GROUP_ID)->Start();
  return flight;
}

LootExplosion::~LootExplosion() {
  // Icons still listed go back to the pool, with their callbacks cleared so that a reused icon
  // cannot report to this flight.
  for (const engine::Ref<LootItemDisplay>& item : _spawnedItems) {
    if (item) {
      item->onExplosionCompleted = nullptr;
      item->onCollected = nullptr;
      ObjectPoolExtensions::Recycle(*item);
    }
  }
}

bool LootExplosion::FindTarget() {
  engine::Ref<LootHudManager> manager = LootHudManager::Instance();
  if (manager) {
    // _targetComponent tells whether the target still exists; it is tested before each use of
    // _target, as the HUD may go away in mid-flight.
    _targetComponent = manager->GetLootTarget(&_lootType, _target);
  }
  if (!_targetComponent) {
    engine::Log::Error("[LootExplosion] the loot kind has no landing target in the HUD; map it in LootHudManager");
    return false;
  }
  return true;
}

void LootExplosion::RunOnce(Callback& callback) {
  // The callback is emptied before it runs, so a second call, even from inside the callback, does
  // nothing.
  if (Callback taken = std::exchange(callback, nullptr)) {
    taken();
  }
}

engine::Routine LootExplosion::Spawn(std::shared_ptr<LootExplosion> self, engine::RoutineFunction<void()> onLootsSpawned,
                                     float delay) {
  if (delay > 0) {
    co_await engine::Seconds{delay};
  }
  auto settings = UIConfigService::Instance().LootConfigurationSettings();
  const LootConfigurationSettings& config = settings ? *settings : DefaultSettings();
  // The settings cap what the kind asks for: 12 wanted with a cap of 8 gives 8. A kind may still
  // return fewer sprites.
  const int count = std::min(self->_lootType._desiredSpriteCount, config._maxSingleExplosionSprites);
  const std::vector<LootSprite> sprites = self->_lootType.GetSprites(self->_amountOrData, count);
  self->_spawnedItems.clear();
  bool spawned = self->FindTarget();
  // The icons are owned by the flight's list, so a shared pointer in their callbacks would form a
  // cycle and keep the flight alive.
  const std::weak_ptr<LootExplosion> weak = self;
  engine::Ref<LootHudManager> manager = LootHudManager::Instance();
  // Stops at the first icon that fails to spawn, and never starts without a target, so the manager
  // is known to exist inside the loop.
  for (std::size_t i = 0; spawned && i < sprites.size(); ++i) {
    engine::Ref<LootItemDisplay> item = LootItemDisplay::SpawnLootItem(
        self->_lootType, engine::Ref<engine::SceneObject>(&manager->sceneObject()), sprites[i].sprite,
        self->_spawnParameters.position, self->_spawnParameters.layer,
        [weak] {
          if (auto flight = weak.lock()) --flight->_bursting;
        },
        [weak] {
          if (auto flight = weak.lock()) --flight->_collecting;
        });
    spawned = static_cast<bool>(item);
    if (item) {
      item->RefreshItemDisplay(self->_amountOrData);
      self->_spawnedItems.push_back(item);
      ++self->_bursting;
      ++self->_collecting;
    }
  }
  if (!spawned) {
    // Nothing can land, so nothing would ever end the flight: end it now.
    for (const engine::Ref<LootItemDisplay>& item : self->_spawnedItems) {
      ObjectPoolExtensions::Recycle(*item);
    }
    self->_spawnedItems.clear();
    self->_collecting = 0;
    self->RunOnce(self->_onExplosionCollected);
    self->RunOnce(self->_onAllItemsCollected);
    co_return;
  }
  // The settings go along as a shared pointer, because the other task reads them across many
  // frames.
  TaskManager::CreateTask(BurstAndDrain(self, settings), TaskManager::UI_GROUP_ID)->Start();
  if (onLootsSpawned) {
    onLootsSpawned();
  }
  if (!sprites.empty()) {
    co_await engine::NextFrame{};
  }
  self->RunOnce(self->_onExplosionCollected);
  // With no sprites the counter is already zero, so the flight completes without waiting for a
  // frame.
  while (self->_collecting > 0) {
    co_await engine::NextFrame{};
  }
  self->RunOnce(self->_onAllItemsCollected);
}

engine::Routine LootExplosion::BurstAndDrain(std::shared_ptr<LootExplosion> self,
                                             std::shared_ptr<const LootConfigurationSettings> settings) {
  const LootConfigurationSettings& config = settings ? *settings : DefaultSettings();
  auto& items = self->_spawnedItems;
  const LootType& kind = self->_lootType;
  if (self->_targetComponent) {
    self->_target->OnCollectableItemSpawned();
  }
  for (float t = 0; t < config._explosionDuration; t += engine::Time::deltaTime()) {
    const float step = engine::Time::deltaTime() * BurstFollowRate;
    // The curve is read by the share of the burst that has passed: 0.2 seconds into a 0.5-second
    // burst reads it at 0.4.
    const float scale = kind._explosionLScaleCurve.Evaluate(t / config._explosionDuration);
    for (const engine::Ref<LootItemDisplay>& item : items) {
      if (!item) {
        continue;
      }
      engine::Transform& transform = *engine::Transform::Of(item->sceneObject());
      const engine::Vector3 burst{item->_targetExplosionPosition.x, item->_targetExplosionPosition.y, 0};
      // Each frame covers a fraction of the remaining way, so icons start fast and slow down. The
      // clamp stops a long frame from overshooting, which the unclamped interpolation would allow.
      engine::Vector3 position = engine::Vector3::LerpUnclamped(transform.position(), burst, std::clamp(step, 0.0f, 1.0f));
      position.z = 0;
      transform.SetPosition(position);
      transform.SetLocalScale({scale, scale, 1});
    }
    co_await engine::NextFrame{};
  }
  for (const engine::Ref<LootItemDisplay>& item : items) {
    if (item && item->onExplosionCompleted) {
      item->onExplosionCompleted();
    }
  }
  engine::Vector3 destination;
  if (self->_targetComponent) {
    // The landing point is read once, before the pause; a target that moves later is not followed.
    // With the target gone, the destination stays at its default.
    const engine::Vector2 centre = self->_target->GetLootTargetWorldRect().center();
    destination = {centre.x, centre.y, 0};
  }
  if (kind._explosionStayTime > 0) {
    co_await engine::Seconds{kind._explosionStayTime};
  }
  // Icons may have been destroyed during the pause, and the first one is dereferenced just below.
  self->DropDestroyed();
  engine::Log::Debug(engine::Format("[LootExplosion] {0} icons fly to their target", items.size()));
  // The time allowed is the first icon's distance over the move speed, up to the configured limit:
  // distance 6 at speed 3 gives 2 seconds, or 1.5 if that is the limit. It applies to all icons,
  // however far the others are.
  const float budget =
      items.empty() ? 0.0f
                    : std::min(config._maxSecondsToDrain,
                               engine::Vector3::Distance(destination, engine::Transform::Of(items.front()->sceneObject())->position()) /
                                   config._moveSpeed);
  for (float t = 0; t < budget && !items.empty(); t += engine::Time::deltaTime()) {
    const float travel = engine::Time::deltaTime() * DrainSpeed;
    // This curve is read in seconds, not as a share of the budget, so it holds its end value after
    // the first second.
    const float scale = kind._drainScaleCurve.Evaluate(std::clamp(t, 0.0f, 1.0f));
    self->DropDestroyed();
    for (std::size_t i = 0; i < items.size();) {
      engine::Transform& transform = *engine::Transform::Of(items[i]->sceneObject());
      const engine::Vector3 position = transform.position();
      if (PlanarDistance(position, destination) > LandingDistance) {
        engine::Vector3 direction{destination.x - position.x, destination.y - position.y, 0};
        transform.SetPosition(position + direction.normalized() * travel);
        transform.SetLocalScale({scale, scale, 1});
        ++i;
      } else {
        // Land removes the icon from the list and the next one moves into its place, so the index
        // must not advance.
        self->Land(i);
      }
    }
    co_await engine::NextFrame{};
  }
  self->DropDestroyed();
  // Icons still on their way when the time is up land where they are, so the flight always empties
  // its list before the target hears that it is over.
  while (!items.empty()) {
    self->Land(0);
  }
  if (self->_targetComponent) {
    self->_target->OnLootFinished();
  }
}

void LootExplosion::DropDestroyed() {
  // A destroyed icon never lands, so it no longer holds the flight open.
  const std::size_t before = _spawnedItems.size();
  std::erase_if(_spawnedItems, [](const engine::Ref<LootItemDisplay>& item) { return !item; });
  // The counter is unsigned; taking the smaller value keeps it from wrapping below zero.
  _collecting -= std::min(_collecting, before - _spawnedItems.size());
}

void LootExplosion::Land(std::size_t index) {
  // Copies the reference first, since erasing the entry would leave nothing to work with.
  engine::Ref<LootItemDisplay> item = _spawnedItems[index];
  _spawnedItems.erase(_spawnedItems.begin() + static_cast<std::ptrdiff_t>(index));
  if (item->onCollected) {
    if (_targetComponent) {
      _target->DidCollect();
    }
    // Taken out before the call, so the icon returns to the pool without it and one landing is
    // counted once.
    std::function<void()> collected = std::exchange(item->onCollected, nullptr);
    collected();
  }
  item->onExplosionCompleted = nullptr;
  ObjectPoolExtensions::Recycle(*item);
}

}  // namespace game
