#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/store/StoreCardViewModel.h"
#include "game/ui/IRefreshable.h"
#include "game/ui/UIButtonPro.h"

namespace game {

// A product card of the store over its view model. A coin pack goes to the store's purchase at
// once; a pack paid with gold coins asks for confirmation first.
class StoreCardItemView : public engine::Component, public IRefreshable {
 public:
  using PurchaseCallback = std::function<void(StoreCardViewModel&)>;

  engine::Ref<engine::Image> _background;
  engine::Ref<engine::Image> _icon;
  engine::Ref<engine::Image> _titleBackground;
  engine::Ref<engine::Image> _innerLight;
  engine::Ref<engine::Text> _titleTMP;
  engine::Ref<engine::Text> _detailTMP;
  engine::Ref<engine::Text> _costTMP;
  engine::Ref<UIButtonPro> _buyBtn;

  void Setup(std::shared_ptr<StoreCardViewModel> model, PurchaseCallback onPurchase);
  void Refresh() override { LoadView(); }
  void OnClickPurchase();

 private:
  void LoadView();

  std::shared_ptr<StoreCardViewModel> _item;
  PurchaseCallback _onPurchase;
};

}  // namespace game
