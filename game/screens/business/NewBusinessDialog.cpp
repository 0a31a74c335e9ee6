/*
 * Shows a business and holds back its OK button until a timed light sweep has gone far enough.
 * StepUp fills the view and resets the timing, then OnUpdate goes through entrance, pause and
 * sweep by frame time. Clicking OK closes the dialog and runs the callback given to StepUp.
 */
#include "game/screens/business/NewBusinessDialog.h"

#include "engine/app/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/BusinessService.h"
#include "game/economy/GalleryBusiness.h"
#include "game/screens/character/GalleryBlocks.h"
#include "game/ui/UIConfigService.h"
#include "game/ui/settings/BusinessIconConfig.h"

namespace game {

void NewBusinessDialog::StepUp(int businessId, InfluenceType /*influenceType*/, std::function<void()> closedCallback) {
  _closedCallback = std::move(closedCallback);
  if (const auto icons = UIConfigService::Instance().BusinessIconConfig(); icons && _businessIcon) {
    if (const BusinessIconAsset* icon = icons->GetBusinessIconAsset(businessId)) _businessIcon->sprite = icon->BusinessIconSprite();
  }
  if (GalleryBusiness* business = BusinessService::Instance().FindBusinessInGalleryById(businessId); business && _businessNameText) {
    _businessNameText->text = business->BusinessConfig().DisplayName();
  }
  GalleryBlocks::OnClick(_okBtn.Get(), [this] { OnOkButtonClicked(); });
  liuguangOffset = LightStart;
  isLiuguangReady = false;
  animationEndTime = 0;
  PlaceLight();
  if (_okBtn) _okBtn->sceneObject().SetActive(false);
}

// The entrance is the dialog's scale-in; the light sweeps once it has played and a pause has
// passed. The sweep runs whether or not a light is drawn, so OK always comes.
void NewBusinessDialog::OnUpdate() {
  if (!isLiuguangReady) {
    // Counts elapsed seconds, first for the entrance and then, from zero again, for the pause.
    animationEndTime += engine::Time::deltaTime();
    isLiuguangReady = animationEndTime >= WINDOW_OPEN_ANIMATION_DURATION;
    if (isLiuguangReady) animationEndTime = 0;
    return;
  }
  if (animationEndTime < PauseSeconds) {
    animationEndTime += engine::Time::deltaTime();
  } else {
    // Going from -0.5 to 2.2 at 4 per second takes 2.7 / 4, about 0.68 seconds, so OK shows
    // roughly 1.2 seconds after the entrance, pause included.
    liuguangOffset += engine::Time::deltaTime() * LightSpeed;
    PlaceLight();
  }
  if (liuguangOffset >= LightShowsOk && _okBtn && !_okBtn->sceneObject().activeSelf()) {
    _okBtn->sceneObject().SetActive(true);
  }
}

void NewBusinessDialog::PlaceLight() {
  if (_flowLight) {
    // An offset of -0.5 puts the light at x = -50, and 2.2 puts it at 220.
    engine::RectTransform::Of(_flowLight->sceneObject())->anchoredPosition.x = liuguangOffset * 100.0f;
  }
}

void NewBusinessDialog::OnOkButtonClicked() {
  if (IsClosed()) {
    return;
  }
  const std::function<void()> closed = std::move(_closedCallback);
  Close();
  if (closed) closed();
}

}  // namespace game
