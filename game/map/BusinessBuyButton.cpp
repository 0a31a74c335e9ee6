/*
 * Keeps a site's buy button in step with the current multi-buy quantity and the player's cash.
 * UpdateBuyButton asks MultiBuyService for a price and quantity, redraws what changed and
 * remembers the values; a click asks again and hands the fresh pair to the business. The business
 * is reached through the site each time, so both paths end quietly once the site has none.
 */
#include "game/map/BusinessBuyButton.h"

#include <cmath>

#include "engine/core/StringFormat.h"
#include "game/core/FormatUtils.h"
#include "game/economy/Business.h"
#include "game/economy/EconomyContext.h"
#include "game/economy/MultiBuyService.h"
#include "game/map/BusinessItem.h"
#include "game/player/UserData.h"
#include "game/ui/GraphicMixedUtil.h"

namespace game {
namespace {

// Price changes below this leave the text as it is.
constexpr double PriceTextTolerance = 0.1;

}  // namespace

Business* BusinessBuyButton::BusinessData() const { return _businessItem ? _businessItem->BusinessData() : nullptr; }

void BusinessBuyButton::StepUp(BusinessItem& item) {
  _businessItem = engine::Ref<BusinessItem>(&item);
  if (_buyButton) {
    engine::Ref<BusinessBuyButton> self(this);
    // Clearing first means a second StepUp leaves one click handler, so one tap cannot buy twice.
    _buyButton->onClick.Clear();
    _clickToken = _buyButton->onClick.Add([self] {
      if (self) {
        self->OnBuyButtonClicked();
      }
    });
  }
  UpdateBuyButton();
}

void BusinessBuyButton::UpdateBuyButton() {
  Business* business = BusinessData();
  if (!business) {
    return;
  }
  if (!business->IsBuilt()) {
    if (_buyMaskTrans) {
      _buyMaskTrans->SetActive(false);
    }
    return;
  }
  int quantity = 0;
  const double price = MultiBuyService::Instance().GetCost(*business, quantity);
  UserData* user = EconomyContext::Current().userData;
  const bool canBuy = user && user->CanAfford(UserData::Currency::Cash, price);
  // The remembered quantity starts at -1, so a first count of 0 or more is written. The price text
  // has a tolerance: after 100.00, a price of 100.05 keeps the text and 100.20 rewrites it.
  if (quantity != _quantily && _addCustomerNumText) {
    _addCustomerNumText->text = engine::Format("+{0}", quantity);
  }
  if (std::abs(price - _buyCost) > PriceTextTolerance && _buyCostText) {
    _buyCostText->text = GraphicMixedUtil::GraphicMixedFormat(
        engine::Format(PriceFormat, FormatUtils::MoneyToString(price, 2)), GraphicMixedType::SmallCash);
  }
  if (_buyMaskTrans) {
    _buyMaskTrans->SetActive(!canBuy);
  }
  _curCanBuy = canBuy;
  _buyCost = price;
  _quantily = quantity;
}

void BusinessBuyButton::OnBuyButtonClicked() {
  Business* business = BusinessData();
  // A business was found, so _businessItem is set and can be asked here.
  if (!business || !_businessItem->AcceptsTaps()) {
    return;
  }
  // Priced now: a redraw waits for the frame's end, so the shown price may belong to the last buy.
  int quantity = 0;
  const double price = MultiBuyService::Instance().GetCost(*business, quantity);
  business->AddCustomers(quantity, price);
}

void BusinessBuyButton::OnDestroy() {
  if (_buyButton) {
    _buyButton->onClick.Remove(_clickToken);
  }
}

}  // namespace game
