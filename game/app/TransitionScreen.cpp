/*
 * Dresses the town switch's screen when it starts: it subscribes to the manager's completion
 * event, then chooses the bundle, the textures and the tip. OnDestroy takes the subscription back
 * and lets go of the textures.
 */
#include "game/app/TransitionScreen.h"

#include "engine/core/Log.h"
#include "game/app/GameManager.h"
#include "game/core/EventAssetService.h"
#include "game/player/UserData.h"

namespace game {

void TransitionScreen::OnStart() {
  manager_ = engine::Ref<GameManager>(&GameManager::Instance());
  GameManager& manager = *manager_;
  // The handler captures this, so OnDestroy has to remove it by the token before the component is
  // gone.
  completeToken_ = manager.onTransitionComplete.Add([this] {
    loadingBarFinishing = true;
    engine::Log::Info("[TransitionScreen] loading bar finishing");
  });
  const auto& theme = UserData::Services().themeOfRecentlyEngagedEvent;
  preloadBundleName = EventAssetService::GetPreloadBundleName(theme ? theme() : 0);
  const EventAssetService& assets = EventAssetService::Instance();
  title = assets.GetAssetFromBundle<engine::Texture>(preloadBundleName, "loading_title.png");
  backgound = assets.GetAssetFromBundle<engine::Texture>(preloadBundleName, "loading_background.png");
  // The content mode still names the town being left.
  const game::UserData* user = manager.UserData();
  // Without user data the switch counts as leaving the main town, which gives ENTER_TIP.
  const bool leavingMainTown = !user || user->ContentMode() == UserData::Content::Permanent;
  tip = leavingMainTown ? ENTER_TIP : EXIT_TIP;
  engine::Log::Info("[TransitionScreen] " + tip);
}

void TransitionScreen::OnDestroy() {
  if (manager_) {
    manager_->onTransitionComplete.Remove(completeToken_);
  }
  title = {};
  backgound = {};
}

}  // namespace game
