/*
 * Looks the key up again on each call, so a graphic already coloured keeps its colour until
 * ApplySkin runs again.
 */
#include "game/ui/widgets/ApplySkinColor.h"

#include "game/ui/UIConfigService.h"
#include "game/ui/settings/SkinColorSetting.h"

namespace game {

void ApplySkinColor::ApplySkin(const std::string& skinKey) {
  if (!_graphic) {
    return;
  }
  auto skin = UIConfigService::Instance().SkinColorSetting();
  _graphic->color = skin ? skin->GetColorByKey(skinKey) : engine::Color::white();
}

}  // namespace game
