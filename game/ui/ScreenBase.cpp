/*
 * Colours a screen's background from the skin settings of the interface configuration when the
 * screen is initialised.
 */
#include "game/ui/ScreenBase.h"

#include "engine/render/Material.h"
#include "game/ui/UIConfigService.h"
#include "game/ui/settings/SkinColorSetting.h"

namespace game {

const ::game::SkinColorSetting* ScreenBase::SkinColorSetting() { return UIConfigService::Instance().SkinColorSetting().get(); }

void ScreenBase::Initialize() { RefreshScreenBgColor(); }

void ScreenBase::RefreshScreenBgColor() {
  // Without a background, its material or the skin settings, the colours stay as they are until
  // the next call.
  if (!_screenBg || !_screenBg->material) {
    return;
  }
  const auto* skin = SkinColorSetting();
  if (skin == nullptr) {
    return;
  }
  _screenBg->material->SetColor("_1stColor", skin->GetColorByKey("bg_screen_1st"));
  _screenBg->material->SetColor("_2ndColor", skin->GetColorByKey("bg_screen_2nd"));
}

}  // namespace game
