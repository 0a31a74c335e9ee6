#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/screens/trade/TradeItem.h"
#include "game/services/trade/TradeInfo.h"
#include "game/ui/DialogBase.h"
#include "game/ui/UIButtonPro.h"

namespace game {

// The map trader's offer: what the player gives and what the player gets. The deal trades when
// affordable and closes in any case; the cancel declines the offer, starting the trader's wait;
// the close leaves the offer standing. Opened without a setup: it reads the offer on show.
class CardTradeColaDialog : public DialogBase {
 public:
  engine::Ref<UIButtonPro> _cancelBtn;
  engine::Ref<UIButtonPro> _dealBtn;
  engine::Ref<UIButtonPro> _closeBtn;
  engine::Ref<engine::Text> _dealTMP;
  engine::Ref<TradeItem> _withTradeItem;
  engine::Ref<TradeItem> _forTradeItem;

  static void BuildTemplate(engine::SceneObject& root);

  void OnDealBtnClicked();
  void OnCancelBtnClicked();
  bool CanAfford() const;
  const std::shared_ptr<TradeInfo>& Offer() const { return _tradeInfo; }

 protected:
  void OnStart() override;

 private:
  void InitExchangeView();

  std::shared_ptr<TradeInfo> _tradeInfo;
  engine::Color _dealColor = engine::Color::white();
  engine::Color _dealTextColor = engine::Color::white();
};

}  // namespace game
