#include "game/map/MapEffects.h"

#include "engine/routine/Waits.h"
#include "engine/scene/Ref.h"
#include "game/economy/BusinessService.h"
#include "game/economy/GalleryBusiness.h"
#include "game/map/BusinessItem.h"
#include "game/map/MapScreen.h"
#include "game/ui/ScreenManager.h"

namespace game {

engine::Event<int>& MapEffects::OnBusinessBuildEffectPlayFinished() {
  static engine::Event<int> finished;
  return finished;
}

engine::Routine MapEffects::PlayBusinessBuildEffect(BusinessItem& site) {
  engine::Ref<BusinessItem> self(&site);
  const int businessId = site.GetBusinessItemId();
  ScreenManager::Instance().ShowOverlay(engine::Color::black(), OverlayAlpha);
  site.SetBusinessItemState(BusinessItem::BusinessItemState::ShowingPermanentBonusInMap);
  MapScreen* screen = MapScreen::Current();
  if (ScrollViewAutoScroll* scroll = screen ? screen->MapScrollViewAutoScroll().Get() : nullptr) {
    auto scrolled = std::make_shared<bool>(false);
    scroll->ScrollToFrame(site.sceneObject(), [scrolled] { *scrolled = true; });
    auto done = [scrolled] { return *scrolled; };
    co_await engine::Until{done};
  }
  co_await engine::Seconds{AfterScrollSeconds};
  if (self) {
    GalleryBusiness* card = BusinessService::Instance().FindBusinessInGalleryById(businessId);
    co_await self->PlayBusinessProductIconLevelUpAnim(0, card ? card->GetCurrentLevel() : 0);
  }
  ScreenManager::Instance().HideOverlay();
  if (self) {
    self->SetBusinessItemState(BusinessItem::BusinessItemState::StandardInMap);
  }
  OnBusinessBuildEffectPlayFinished().Invoke(businessId);
}

}  // namespace game
