/*
 * Adds the event button and, in the event town, the progress view to the main HUD, looking for
 * each by name first so that repeated calls add nothing twice.
 */
#include "game/screens/event/EventHudFlow.h"

#include <string_view>

#include "engine/scene/SceneObject.h"
#include "game/player/UserData.h"
#include "game/screens/event/ActivityProgressView.h"
#include "game/screens/event/EventEnterButton.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/UIConfigService.h"

namespace game {
namespace {

bool HasChild(const engine::SceneObject& parent, std::string_view name) {
  for (std::size_t i = 0; i < parent.childCount(); ++i) {
    engine::Ref<engine::SceneObject> child = parent.GetChild(i);
    if (child && child->name() == name) {
      return true;
    }
  }
  return false;
}

}  // namespace

void EventHudFlow::OnScreensReady() {
  ScreenManager* screens = Screens();
  engine::Ref<engine::SceneObject> hud = screens ? screens->MainHud() : nullptr;
  // With no screen manager or no HUD yet there is nothing to attach to, and a later call can still
  // do the work.
  if (!hud) {
    return;
  }
  if (!HasChild(*hud, EventEnterButton::ObjectName)) {
    EventEnterButton::Build(*hud);
  }
  UserData* user = UIConfigService::CurrentUserData();
  // The town is checked on each call, so the view can be added after a switch.
  if (user && user->ContentMode() == UserData::Content::TimeLimitedEvent && !HasChild(*hud, ActivityProgressView::ObjectName)) {
    ActivityProgressView::Build(*hud)->Setup();
  }
}

}  // namespace game
