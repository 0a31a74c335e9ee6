#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "game/ui/loot/LootAmountOrData.h"
#include "game/ui/loot/LootKind.h"

namespace game {

class LootType;

// One flying icon, on a pooled copy of the icon template of its loot kind.
class LootItemDisplay : public engine::Component {
 public:
  // A pooled icon under the parent at the spawn position (world), with the sprite at its native
  // size and a burst position around the spawn. None, with an error log, when the template is
  // missing or carries no icon display.
  static engine::Ref<LootItemDisplay> SpawnLootItem(const LootType& lootType, const engine::Ref<engine::SceneObject>& parent,
                                                    const std::shared_ptr<const engine::Sprite>& sprite,
                                                    const engine::Vector3& spawningPosition, const std::string& layer,
                                                    std::function<void()> onExplosionCompleted, std::function<void()> onCollected);

  // Shows what the icon's flight carries; card icons show the card and its count.
  virtual void RefreshItemDisplay(const LootAmountOrData& /*amountOrData*/) {}

  engine::Ref<engine::Image> _spriteImage;
  std::function<void()> onExplosionCompleted;
  std::function<void()> onCollected;
  engine::Vector2 _targetExplosionPosition;
};

}  // namespace game
