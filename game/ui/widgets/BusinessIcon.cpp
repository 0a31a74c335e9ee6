/*
 * Finds its two images by child position when created, then colours the background by rarity and
 * picks the icon by influence type. Each image is handled on its own, so a missing one does not
 * stop the other.
 */
#include "game/ui/widgets/BusinessIcon.h"

#include "game/core/ImageExtension.h"
#include "game/ui/UIConfigService.h"
#include "game/ui/settings/BusinessIconConfig.h"
#include "game/ui/settings/UIColorSetting.h"

namespace game {
namespace {

engine::Ref<engine::Image> ChildImage(engine::SceneObject& object, std::size_t index) {
  // The bounds check gives an empty reference when the object has too few children.
  return index < object.childCount() ? object.GetChild(index)->GetComponent<engine::Image>() : engine::Ref<engine::Image>();
}

}  // namespace

void BusinessIcon::OnCreate() {
  background = ChildImage(sceneObject(), BackgroundChild);
  icon = ChildImage(sceneObject(), IconChild);
}

void BusinessIcon::Setup(int businessId, InfluenceType influenceType, ItemRarity rarity) {
  auto config = UIConfigService::Instance().BusinessIconConfig();
  // Points into the config, so config must stay in scope until the sprite is set.
  const BusinessIconAsset* row = nullptr;
  if (config) {
    switch (influenceType) {
      case InfluenceType::AllBusiness: row = &config->GetAllIconAsset(); break;
      case InfluenceType::OneBusiness: row = config->GetBusinessIconAsset(businessId); break;
      // Takes the fight and any unlisted type; businessId matters only for OneBusiness.
      default: row = &config->GetBossFightIconAsset(); break;
    }
  }
  if (background) {
    if (auto colors = UIConfigService::Instance().ColorSetting()) {
      background->color = colors->GetIconBackgroundColorByRarity(rarity);
    }
  }
  // A missing row leaves the icon as it was.
  if (row != nullptr && icon) {
    ImageExtension::SetSprite(*icon, row->BusinessIconSprite());
  }
}

// Call this after Setup, which colours the background again.
void BusinessIcon::OverrideBackgroundColor(const engine::Color& color) {
  if (background) {
    background->color = color;
  }
}

}  // namespace game
