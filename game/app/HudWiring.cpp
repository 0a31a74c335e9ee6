/*
 * Install hands function objects to two shared hook tables, the red-dot service and the
 * rewarded-video class, so that those can reach the HUD, the dialogs, the shop and the ads. The
 * lambdas capture nothing and look up their target on each call, so a HUD that appears or goes
 * away after the wiring is still handled.
 */
#include "game/app/HudWiring.h"

#include <utility>

#include "game/map/MapHudHooks.h"
#include "game/screens/ads/AdsLoadDialog.h"
#include "game/screens/ads/AdsMediationService.h"
#include "game/screens/bonus/DoubleCashDialog.h"
#include "game/screens/bonus/RewardedVideo.h"
#include "game/screens/settings/OptionsDialog.h"
#include "game/services/reddot/RedNotificationService.h"
#include "game/services/shop/ShopService.h"
#include "game/ui/hud/CurrencyOffsetService.h"
#include "game/ui/hud/HudDialogHooks.h"
#include "game/ui/hud/HudManager.h"

namespace game {
namespace {

void FillMapHooks() {
  MapHudHooks& map = MapHudHooks::Current();
  map.PlayLootCurrencyAnimation = [](UserData::Currency currency, double amount, engine::Vector3 fromWorld) {
    // With no HUD at the time of the call the animation is skipped, and nothing is queued for
    // later.
    if (engine::Ref<HudManager> hud = HudManager::Instance()) {
      hud->PlayLootCurrencyAnimation(currency, amount, fromWorld, nullptr, true, 0);
    }
  };
  map.AddCurrencyOffset = [](UserData::Currency currency, double amount) {
    return CurrencyOffsetService::Instance().AddCurrencyOffset(currency, amount, CurrencyOffset::NO_GROUP_ID);
  };
  map.ClearCurrencyOffsetGroup = [](UserData::Currency currency, int groupId) {
    CurrencyOffsetService::Instance().ClearCurrencyOffset(currency, {groupId});
  };
  map.PlayRewardAnimOrder = [](const RewardInfo& reward, const std::vector<int>& offsetIds, engine::Vector3 fromWorld) {
    if (engine::Ref<HudManager> hud = HudManager::Instance()) {
      hud->PlayRewardAnimOrder(&reward, offsetIds, fromWorld);
      return;
    }
    // No HUD to fly to: the credited rewards show at once.
    for (const int groupId : offsetIds) {
      // Clears by group id alone, with no currency named, unlike the hook above. Ids {4, 7} give
      // two calls, an empty list none.
      CurrencyOffsetService::Instance().ClearCurrencyOffset(groupId);
    }
  };
  map.StopRewardAnim = [] {
    if (engine::Ref<HudManager> hud = HudManager::Instance()) {
      hud->StopRewardAnim();
    }
  };
}

void FillDialogHooks() {
  HudDialogHooks& dialogs = HudDialogHooks::Current();
  dialogs.SetUpOptionsDialog = [](DialogBase& dialog) {
    // A dialog of another type fails the cast and is left as it is.
    if (auto* options = dynamic_cast<OptionsDialog*>(&dialog)) {
      options->Setup();
    }
  };
  dialogs.SetUpDoubleCashDialog = [](DialogBase& dialog, std::function<void()> onRewarded) {
    if (auto* offer = dynamic_cast<DoubleCashDialog*>(&dialog)) {
      // The callback is handed over only when the cast succeeds; otherwise it is dropped with the
      // parameter and does not run from here.
      offer->Setup(std::move(onRewarded));
    }
  };
}

// A ready video plays at once; otherwise the loading dialog waits for one.
void ShowRewardedVideo(const std::string& place, AdListener listener) {
  AdsMediationService& ads = AdsMediationService::Instance();
  // Asked anew for each request. Just one branch runs, so the listener is moved once and reaches a
  // single receiver.
  if (ads.CanShowVideoAd()) {
    ads.ShowVideo(place, std::move(listener));
  } else {
    AdsLoadDialog::ShowAdsLoading(place, std::move(listener));
  }
}

}  // namespace

void HudWiring::Install() {
  FillMapHooks();
  FillDialogHooks();
  RedNotificationService::Instance().SetFreeBoxSource([] { return ShopService::Instance().GetClaimableFreeBox(); });
  RewardedVideo::SetVideoShower(&ShowRewardedVideo);
}

}  // namespace game
