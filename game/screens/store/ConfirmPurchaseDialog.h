#pragma once

#include <functional>

#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/screens/store/StoreCardViewModel.h"
#include "game/ui/DialogBase.h"
#include "game/ui/UIButtonPro.h"

namespace game {

// The confirmation of a product paid with gold coins; a time skip takes a second step.
class ConfirmPurchaseDialog : public DialogBase {
 public:
  static void BuildTemplate(engine::SceneObject& root);
  using PurchaseCallback = std::function<void(StoreCardViewModel&)>;
  static constexpr float TimeSkipTitleSize = 70;
  static constexpr float OtherTitleSize = 120;

  engine::Ref<UIButtonPro> _closeBtn;
  engine::Ref<UIButtonPro> _cancelBtn;
  engine::Ref<UIButtonPro> _confirmBtn;
  engine::Ref<engine::Text> _content;
  engine::Ref<engine::SceneObject> _contentTitle;

  void Setup(StoreCardViewModel& model, PurchaseCallback onPurchase);
  // Acts once: a tap while the dialog closes does nothing.
  void OnClickPurchase();

 private:
  void LoadView();

  StoreCardViewModel* _item = nullptr;
  PurchaseCallback _onPurchase;
};

}  // namespace game
