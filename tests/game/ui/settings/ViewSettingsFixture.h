#pragma once

#include <memory>
#include <string>

#include "../../economy/EconomyFixture.h"
#include "engine/render/RenderAssetLoaders.h"
#include "engine/render/Sprite.h"
#include "game/core/EventAssetService.h"
#include "game/player/UserData.h"
#include "game/ui/UIConfigService.h"

namespace game::testing {

// The shipped view settings over a small economy, in the main town with its bundle loaded;
// SwitchToEventTown moves to the event town the way the screen manager and the boot do.
class ViewSettingsFixture : public EconomyFixture {
 protected:
  void SetUp() override {
    EconomyFixture::SetUp();
    engine::RegisterRenderAssetLoaders();
    UserData::Services().themeOfRecentlyEngagedEvent = [] { return 1; };
    assets().SetContentThemeProvider([] { return UIConfigService::CurrentContentTheme(); });
    assets().LoadBundleSync("main");
  }
  void TearDown() override {
    assets().UnloadAll();
    EconomyFixture::TearDown();
  }

  void SwitchToEventTown() {
    assets().LoadBundleSync("event_1");
    UIConfigService::Instance().OnActivityChange();
    assets().UnloadBundle("main");
    user->SetContentMode(UserData::Content::TimeLimitedEvent);
  }
  void SwitchToMainTown() {
    assets().LoadBundleSync("main");
    UIConfigService::Instance().OnActivityChange();
    assets().UnloadBundle("event_1");
    user->SetContentMode(UserData::Content::Permanent);
  }

  static EventAssetService& assets() { return EventAssetService::Instance(); }
  static UIConfigService& ui() { return UIConfigService::Instance(); }
  // The sprite's name, or "none".
  static std::string Name(const std::shared_ptr<const engine::Sprite>& sprite) { return sprite ? sprite->name : "none"; }
};

}  // namespace game::testing
