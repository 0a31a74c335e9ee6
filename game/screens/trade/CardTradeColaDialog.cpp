/*
 * Presents the trade service's current offer as two cards and settles it by button. OnStart takes
 * the offer once, and the views, the affordability check and the handlers all work from that
 * shared pointer. A deal goes through the service and then plays the reward animation, while
 * cancelling reports the refusal to the service. BuildTemplate creates the views and button
 * colours that OnStart relies on.
 */
#include "game/screens/trade/CardTradeColaDialog.h"

#include "game/screens/store/StoreTemplates.h"
#include "game/services/trade/TradeService.h"
#include "game/ui/UIConfigService.h"
#include "game/ui/ViewBuilder.h"
#include "game/ui/hud/HudManager.h"
#include "game/ui/settings/UIColorSetting.h"

namespace game {
namespace {

// The deal button's look while the offer is not affordable; it stays clickable.
constexpr engine::Color LackButtonColor{0.6f, 0.6f, 0.6f, 1.0f};
constexpr engine::Vector2 TradeCardSize{300, 440};

}  // namespace

void CardTradeColaDialog::OnStart() {
  _tradeInfo = TradeService::Instance().TradeInfo();
  const auto bind = [](const engine::Ref<UIButtonPro>& button, std::function<void()> action) {
    if (button) {
      button->onClick.Clear();
      button->onClick.Add(std::move(action));
    }
  };
  // The buttons are bound before the offer is checked, so a dialog without an offer can still be
  // closed.
  bind(_cancelBtn, [this] { OnCancelBtnClicked(); });
  bind(_closeBtn, [this] { Close(); });
  bind(_dealBtn, [this] { OnDealBtnClicked(); });
  if (!_tradeInfo) {
    return;
  }
  InitExchangeView();
  if (_forTradeItem) {
    _forTradeItem->InitTradeItem(_tradeInfo, _tradeInfo->TradeForProp);
  }
  if (_withTradeItem) {
    _withTradeItem->InitTradeItem(_tradeInfo, _tradeInfo->TradeWithProp);
  }
}

bool CardTradeColaDialog::CanAfford() const { return _tradeInfo && TradeService::Instance().CanAffordTrade(_tradeInfo); }

void CardTradeColaDialog::InitExchangeView() {
  // Only colours change here. An affordable offer, or a missing colour setting, gives the label
  // its normal colour; the lack colour needs both an unaffordable offer and a setting to read it
  // from.
  const bool affordable = CanAfford();
  if (_dealBtn && _dealBtn->_graphicImage) {
    _dealBtn->_graphicImage->color = affordable ? _dealColor : LackButtonColor;
  }
  const auto colors = UIConfigService::Instance().ColorSetting();
  if (_dealTMP) {
    _dealTMP->color = affordable || !colors ? _dealTextColor : colors->LackColor();
  }
}

void CardTradeColaDialog::OnDealBtnClicked() {
  if (IsClosed()) {
    return;
  }
  TradeService& trades = TradeService::Instance();
  // The local pointer keeps the offer alive through the deal and the reward animation.
  const std::shared_ptr<TradeInfo> offer = _tradeInfo;
  // Affordability is checked again at the tap, because the balance may have changed since the
  // button was coloured. The checks run left to right, so MakeADeal is reached only with an
  // affordable offer, and the animation only after it succeeds.
  if (offer && trades.CanAffordTrade(offer) && trades.MakeADeal(offer)) {
    if (engine::Ref<HudManager> hud = HudManager::Instance(); hud && offer->TradeForProp) {
      PropInfo& received = *offer->TradeForProp;
      const double amount = received.PropAmount();
      // Currency 1 keeps its amount as a double. Every other prop is cast to a whole number, which
      // drops the fraction: 2.5 is animated as 2.
      const RewardItem::Amount shown = received.PropType() == PropType::Currency && received.PropId() == 1
                                           ? RewardItem::Amount{amount}
                                           : RewardItem::Amount{static_cast<std::int32_t>(amount)};
      hud->PlayRewardAnim(received.PropType(), received.PropId(), shown, engine::Vector3{});
    }
  }
  Close();
}

void CardTradeColaDialog::OnCancelBtnClicked() {
  if (IsClosed()) {
    return;
  }
  if (_tradeInfo) {
    TradeService::Instance().FuckOff();
  }
  Close();
}

void CardTradeColaDialog::BuildTemplate(engine::SceneObject& root) {
  engine::Ref<CardTradeColaDialog> dialog = ViewBuilder::Dialog<CardTradeColaDialog>(root, DialogId_CardTradeColaDialog);
  engine::Ref<engine::SceneObject> content = ViewBuilder::Panel(root, {960, 1000}, "Trade");
  const auto side = [&content](const char* name, float x, const char* caption) {
    // With a height of 440, the caption sits at 220 + 40 = 260 and the amount at -260, both beyond
    // the card's half height of 220. The balance, at -220 + 80 = -140, lies on the card.
    engine::Ref<engine::SceneObject> object = ViewBuilder::Child(*content, name, {x, 60}, TradeCardSize);
    engine::Ref<TradeItem> item = object->AddComponent<TradeItem>();
    StoreTemplates::BuildPropCard(*object, *item, TradeCardSize);
    ViewBuilder::Label(*object, "Caption", {0, TradeCardSize.y / 2 + 40}, {TradeCardSize.x, 60}, 40, ViewBuilder::InkColor, caption);
    item->_numTMP = ViewBuilder::Label(*object, "Num", {0, -TradeCardSize.y / 2 - 40}, {TradeCardSize.x, 60}, 48, ViewBuilder::InkColor);
    item->_progressBarNumTMP = ViewBuilder::Label(*object, "Balance", {0, -TradeCardSize.y / 2 + 80}, {TradeCardSize.x - 40, 44}, 32,
                                                  engine::Color::white());
    return item;
  };
  dialog->_withTradeItem = side("WithTradeItem", -220, "You give");
  dialog->_forTradeItem = side("ForTradeItem", 220, "You get");
  ViewBuilder::Label(*content, "Arrow", {0, 60}, {120, 100}, 80, ViewBuilder::InkColor, ">");
  dialog->_cancelBtn = ViewBuilder::TextButton(*content, "CancelBtn", {-200, -390}, {320, 120}, ViewBuilder::CloseColor, "No Thanks");
  dialog->_dealBtn = ViewBuilder::Button(*content, "DealBtn", {200, -390}, {320, 120}, ViewBuilder::ConfirmColor);
  dialog->_dealTMP = ViewBuilder::Label(dialog->_dealBtn->sceneObject(), "Label", {0, 0}, {300, 110}, 48, engine::Color::white(), "Deal");
  // Must match the colour the button was built with, since InitExchangeView writes it back
  // whenever the offer is affordable.
  dialog->_dealColor = ViewBuilder::ConfirmColor;
  dialog->_closeBtn = ViewBuilder::TextButton(*content, "CloseBtn", {420, 450}, {90, 90}, ViewBuilder::CloseColor, "X");
}

}  // namespace game
