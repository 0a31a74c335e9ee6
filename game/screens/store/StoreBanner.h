#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/online/backend/MapItemBonusConfig.h"
#include "game/ui/IRefreshable.h"
#include "game/ui/UIButtonPro.h"

namespace game {

// The town's one-time cola offer for real money. The cola is credited by the shop at the
// store's answer; the HUD keeps the old balance until the player confirms and the cola flies in.
class StoreBanner : public engine::Component, public IRefreshable {
 public:
  static constexpr const char* colaNumberFormat = "x{0}";
  static constexpr const char* bannerPriceFormat = "US ${0:0.##}";

  engine::Ref<engine::Text> colaNumberTMP;
  engine::Ref<engine::Text> prizeTMP;
  engine::Ref<UIButtonPro> buyBtn;
  engine::Ref<engine::SceneObject> offerRoot;

  void Refresh() override;
  void OnClickBuy();
  void PurchaseResult(bool success);
  const std::optional<StoreColaOffer>& ColaOffer() const { return colaOffer; }

 protected:
  void OnStart() override;

 private:
  void OnColaConfirmed(int amount, int offsetGroup);

  std::optional<StoreColaOffer> colaOffer;
  // A purchase is with the store: a second tap buys nothing.
  bool _purchasing = false;
};

}  // namespace game
