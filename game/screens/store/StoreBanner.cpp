/*
 * Shows the cola offer and carries its purchase from the tap to the flying reward. Refresh copies
 * the shop's offer, OnClickBuy starts the purchase, PurchaseResult holds the reward back from the
 * shown balance and opens the claim dialog, and OnColaConfirmed lifts that hold and plays the
 * animation. The currency offset group ties the last two steps together and has to be cleared on
 * whichever path the claim ends.
 */
#include "game/screens/store/StoreBanner.h"

#include "engine/core/StringFormat.h"
#include "engine/ui/Transform.h"
#include "game/screens/bonus/ColaClaimDialog.h"
#include "game/services/shop/ShopService.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/hud/CurrencyOffset.h"
#include "game/ui/hud/CurrencyOffsetService.h"
#include "game/ui/hud/HudManager.h"

namespace game {

void StoreBanner::OnStart() {
  if (buyBtn) {
    buyBtn->onClick.Clear();
    buyBtn->onClick.Add([this] { OnClickBuy(); });
  }
}

void StoreBanner::Refresh() {
  // The offer is copied by value, so the banner does not depend on the service's pointer after
  // this call. No offer hides the root and leaves the old texts in place.
  const StoreColaOffer* offer = ShopService::Instance().GetColaOfferInfo();
  colaOffer = offer ? std::optional<StoreColaOffer>(*offer) : std::nullopt;
  if (offerRoot) {
    offerRoot->SetActive(colaOffer.has_value());
  }
  if (!colaOffer) {
    return;
  }
  if (colaNumberTMP) {
    colaNumberTMP->text = engine::Format(colaNumberFormat, colaOffer->reward_colas);
  }
  if (prizeTMP) {
    prizeTMP->text = engine::Format(bannerPriceFormat, colaOffer->price);
  }
}

void StoreBanner::OnClickBuy() {
  if (_purchasing || !colaOffer) {
    return;
  }
  // Set before the call, so an answer that comes back during PurchaseColaOffer can still reset it
  // in PurchaseResult.
  _purchasing = true;
  ShopService::Instance().PurchaseColaOffer([self = engine::Ref<StoreBanner>(this)](bool success) {
    if (self) {
      self->PurchaseResult(success);
    }
  });
}

void StoreBanner::PurchaseResult(bool success) {
  _purchasing = false;
  // The amount is read from colaOffer, so the claim goes on only while the offer is still held
  // here.
  if (!success || !colaOffer) {
    return;
  }
  // Kept as a local because a Refresh may replace or drop colaOffer while the dialog is open. For
  // a reward of 50 the offset is -50, which cancels the credited cola in the displayed balance.
  const int amount = colaOffer->reward_colas;
  // A group of its own: a group numbered after the amount could be another flight's.
  const int group = CurrencyOffsetService::Instance().AddCurrencyOffset(UserData::Currency::Cola, -amount, CurrencyOffset::NO_GROUP_ID);
  auto* dialog = ScreenManager::Instance().ShowDialogSync<ColaClaimDialog>(
      DialogId_ColaConfirmDialog, true, false, [self = engine::Ref<StoreBanner>(this), amount, group](ColaClaimDialog& dialog) {
        dialog.Setup(amount, [self, amount, group] {
          if (self) {
            self->OnColaConfirmed(amount, group);
          } else {
            // With the banner gone there is nothing to animate from, but the offset still has to
            // go or the balance would stay short by the amount.
            CurrencyOffsetService::Instance().ClearCurrencyOffset(group);
          }
        });
      });
  if (!dialog) {
    // Nothing to confirm with: the balance shows as it is.
    CurrencyOffsetService::Instance().ClearCurrencyOffset(group);
  }
}

// The offset is cleared before the animation starts. The flight begins at the offer's position, or
// at the zero vector when there is no root or transform, and the root is hidden only after that
// position is read.
void StoreBanner::OnColaConfirmed(int amount, int offsetGroup) {
  CurrencyOffsetService::Instance().ClearCurrencyOffset(offsetGroup);
  if (engine::Ref<HudManager> hud = HudManager::Instance()) {
    const auto from = offerRoot ? offerRoot->GetComponent<engine::Transform>() : nullptr;
    hud->PlayLootCurrencyAnimation(UserData::Currency::Cola, amount, from ? from->position() : engine::Vector3{}, {}, true, 0.0f);
  }
  if (offerRoot) {
    offerRoot->SetActive(false);
  }
}

}  // namespace game
