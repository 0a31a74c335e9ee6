#include "game/ui/loot/LootTemplates.h"

#include "engine/templates/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/loot/LootItemDisplay.h"

namespace game {
namespace {

void BuildLootItem(engine::SceneObject& root) {
  engine::RectTransform::Of(root)->sizeDelta = {LootTemplates::IconSize, LootTemplates::IconSize};
  engine::Ref<engine::Image> image = root.AddComponent<engine::Image>();
  image->raycastTarget = false;
  root.AddComponent<LootItemDisplay>()->_spriteImage = image;
}

}  // namespace

void LootTemplates::Register() {
  for (const char* path : {LootItemPath, BusinessLootItemPath, CharacterLootItemPath}) {
    engine::Templates::Register(path, BuildLootItem);
  }
}

}  // namespace game
