/*
 * Turns a pooled copy of a template into one icon ready to fly. The loot kind picks the template,
 * the copy is reset, dressed with layer and sprite, given its two callbacks, and assigned a random
 * point to burst towards. Nothing moves here: the icon is returned at the spawn position, and
 * whoever runs the flight reads the burst position and calls the callbacks.
 */
#include "game/ui/loot/LootItemDisplay.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Transform.h"
#include "game/core/ObjectPoolExtensions.h"
#include "game/core/RandomSource.h"
#include "game/ui/UIConfigService.h"
#include "game/ui/loot/LootType.h"
#include "game/ui/settings/LootConfigurationSettings.h"

namespace game {
namespace {

// Currency leaves the switch and shares the general template below it; an empty result means the
// settings or the asset are missing.
engine::Ref<engine::SceneObject> TemplateOf(LootKind kind) {
  auto settings = UIConfigService::Instance().LootConfigurationSettings();
  if (!settings) {
    return {};
  }
  switch (kind) {
    case LootKind::BusinessCard: return settings->_businessLootItemPrefab.asset();
    case LootKind::CharacterCard: return settings->_characterLootItemPrefab.asset();
    case LootKind::Currency: break;
  }
  return settings->_lootItemPrefab.asset();
}

// A direction drawn uniformly from the unit disc, made unit length.
float RandomRange(float low, float high) {
  return low + (high - low) * static_cast<float>(RandomSource::Shared().NextDouble());
}

engine::Vector2 RandomDirection() {
  for (;;) {
    const engine::Vector2 point{RandomRange(-1.0f, 1.0f), RandomRange(-1.0f, 1.0f)};
    const float length = std::sqrt(point.x * point.x + point.y * point.y);
    // Points in the corners of the square are drawn again, since keeping them would favour the
    // diagonals. The lower bound keeps the division away from zero. A draw of (0.3, 0.4) has
    // length 0.5 and becomes (0.6, 0.8).
    if (length > 1e-4f && length <= 1.0f) {
      return {point.x / length, point.y / length};
    }
  }
}

}  // namespace

engine::Ref<LootItemDisplay> LootItemDisplay::SpawnLootItem(const LootType& lootType,
                                                            const engine::Ref<engine::SceneObject>& parent,
                                                            const std::shared_ptr<const engine::Sprite>& sprite,
                                                            const engine::Vector3& spawningPosition, const std::string& layer,
                                                            std::function<void()> onExplosionCompleted,
                                                            std::function<void()> onCollected) {
  const engine::Ref<engine::SceneObject> prefab = TemplateOf(lootType.Kind());
  if (!prefab) {
    engine::Log::Error("[LootItemDisplay] the loot settings name no icon template for this kind");
    return {};
  }
  engine::Ref<engine::SceneObject> copy = ObjectPoolExtensions::Spawn(prefab, parent, false);
  engine::Ref<LootItemDisplay> item = copy ? copy->GetComponent<LootItemDisplay>() : engine::Ref<LootItemDisplay>();
  if (!item) {
    engine::Log::Error("[LootItemDisplay] the icon template carries no LootItemDisplay; give the template one");
    // The copy has already left the pool, so it must go back before giving up.
    if (copy) {
      ObjectPoolExtensions::Recycle(copy);
    }
    return {};
  }
  engine::Ref<engine::Transform> transform = engine::Transform::Of(*copy);
  // A pooled copy can still carry the scale its last flight ended with.
  transform->SetLocalScale({1, 1, 1});
  if (!layer.empty()) {
    if (engine::Ref<engine::Canvas> canvas = copy->GetComponent<engine::Canvas>()) {
      canvas->overrideSorting = true;
      canvas->sortingLayerName = layer;
    }
  }
  transform->SetPosition(spawningPosition);
  // Templates that fill no _spriteImage, such as the character card's, skip this step and show
  // their content through RefreshItemDisplay.
  if (item->_spriteImage && sprite) {
    item->_spriteImage->sprite = sprite;
    item->_spriteImage->SetNativeSize();
  }
  // Assigning both, even when they are empty, drops the callbacks of the copy's previous use.
  item->onExplosionCompleted = std::move(onExplosionCompleted);
  item->onCollected = std::move(onCollected);
  const engine::Vector2 direction = RandomDirection();
  // The factor spreads the icons over a ring instead of a thin circle: a configured distance of 2
  // gives 1.6 to 2.4.
  const float distance = lootType._explosionDistanceCircle * RandomRange(0.8f, 1.2f);
  // The offset shifts the whole ring and is not scaled by the distance. Spawning at (1, 1) with
  // direction (0.6, 0.8), distance 2 and offset (0, 0.5) gives (2.2, 3.1).
  item->_targetExplosionPosition = {spawningPosition.x + direction.x * distance + lootType._explosionPosOffset.x,
                                    spawningPosition.y + direction.y * distance + lootType._explosionPosOffset.y};
  return item;
}

}  // namespace game
