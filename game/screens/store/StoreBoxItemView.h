#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/shop/CommonStoreBox.h"
#include "game/ui/IRefreshable.h"
#include "game/ui/UIButtonPro.h"

namespace game {

// A store box row. It never grants anything: its action hands the box to the store screen's
// purchase callback, which asks the shop to claim it.
class StoreBoxItemView : public engine::Component, public IRefreshable {
 public:
  using PurchaseCallback = std::function<void(CommonStoreBox&)>;

  engine::Ref<engine::Image> _background;
  engine::Ref<engine::Image> _boxIcon;
  engine::Ref<engine::Text> _boxNameTMP;
  engine::Ref<engine::Text> _boxContentTMP;
  engine::Ref<engine::Text> _priceTMP;
  engine::Ref<UIButtonPro> _boxConfirmBtn;
  // The box picture: a tap opens the preview of a paid box, or claims the free one.
  engine::Ref<UIButtonPro> _contentPreviewBtn;

  void Refresh() override { LoadView(); }
  // "Up To" and the box's largest contents.
  static std::string ContentText(CommonStoreBox& box);
  virtual void RefreshActionButtonState() = 0;
  virtual void OnActionButtonClicked() = 0;
  virtual void OpenBox();
  virtual void Setup(CommonStoreBox& box, PurchaseCallback onPurchase);

  CommonStoreBox* Box() const { return _box; }

 protected:
  void LoadView();

  CommonStoreBox* _box = nullptr;
  PurchaseCallback _onPurchase;
};

}  // namespace game
