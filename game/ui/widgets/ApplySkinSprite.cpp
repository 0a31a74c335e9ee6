/*
 * Swaps an image's sprite for the skin's, passing null when there is no skin setting.
 */
#include "game/ui/widgets/ApplySkinSprite.h"

#include "game/core/ImageExtension.h"
#include "game/ui/UIConfigService.h"
#include "game/ui/settings/SkinSpriteSetting.h"

namespace game {

void ApplySkinSprite::ApplySkin(const std::string& skinKey, bool nativeSize) {
  if (!_image) {
    return;
  }
  auto skin = UIConfigService::Instance().SkinSpriteSetting();
  ImageExtension::SetSprite(*_image, skin ? skin->GetSpriteByKey(skinKey) : nullptr);
  // Must follow SetSprite, so that the size is taken from the new sprite.
  if (nativeSize) {
    _image->SetNativeSize();
  }
}

}  // namespace game
