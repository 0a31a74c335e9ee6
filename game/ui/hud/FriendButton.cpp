/*
 * Switches its own scene object off at start unless the player, remote switch and content mode all
 * allow it, and opens the friends dialog on a tap.
 */
#include "game/ui/hud/FriendButton.h"

#include "game/online/backend/LumoConfigCache.h"
#include "game/player/UserData.h"
#include "game/ui/DialogBase.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/UIConfigService.h"

namespace game {

void FriendButton::OnStart() {
  UserData* userData = UIConfigService::CurrentUserData();
  const auto& misc = LumoConfigCache::Instance().RemoteConfig().misc_config;
  // The player and the optional config section are tested before they are read, so a missing one
  // hides the button.
  const bool shown = userData != nullptr && misc && misc->enable_fb_user_friends &&
                     userData->ContentMode() == UserData::Content::Permanent;
  sceneObject().SetActive(shown);
}

void FriendButton::OnButtonClicked() {
  ScreenManager::Instance().ShowDialogSync<DialogBase>(DialogId_FriendleaderDialog, false, false);
}

}  // namespace game
