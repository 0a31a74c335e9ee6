#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/ui/UIButtonPro.h"

namespace game {

class Business;
class BusinessItem;

// The buy-customers button of a site: shows the quantity and price of the current buy mode.
class BusinessBuyButton : public engine::Component {
 public:
  engine::Ref<UIButtonPro> _buyButton;
  engine::Ref<engine::Text> _buyCostText;
  engine::Ref<engine::Text> _addCustomerNumText;
  engine::Ref<engine::SceneObject> _buyMaskTrans;

  static constexpr const char* PriceFormat = "<size=25><sprite=10></size>{0}";

  void StepUp(BusinessItem& item);
  void UpdateBuyButton();
  void OnBuyButtonClicked();

  int ShownQuantity() const { return _quantily; }
  double ShownCost() const { return _buyCost; }
  bool CurCanBuy() const { return _curCanBuy; }

 private:
  void OnDestroy() override;

  // The site's business, none once the site has let it go.
  Business* BusinessData() const;

  engine::Ref<BusinessItem> _businessItem;
  int _quantily = -1;
  double _buyCost = 0.0;
  bool _curCanBuy = false;
  engine::Event<>::Token _clickToken = 0;
};

}  // namespace game
