#pragma once

#include <functional>

#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/store/StoreCardViewModel.h"
#include "game/ui/DialogBase.h"
#include "game/ui/UIButtonPro.h"

namespace game {

// The second step of a time skip: the time skipped and the cash it brings. Every close of it
// returns to the map.
class TimeSkipClaimDialog : public DialogBase {
 public:
  static void BuildTemplate(engine::SceneObject& root);
  using PurchaseCallback = std::function<void(StoreCardViewModel&)>;

  engine::Ref<engine::Image> _timeIcon;
  engine::Ref<engine::Text> _timeDurationTMP;
  engine::Ref<engine::Text> _moneyClaimTMP;
  engine::Ref<UIButtonPro> _confirmBtn;

  void Setup(StoreCardViewModel& model, PurchaseCallback onPurchase);
  // Acts once: a tap while the dialog closes does nothing.
  void OnClickPurchase();

 protected:
  void OnClosed(DialogBase& dialog) override;

 private:
  StoreCardViewModel* _item = nullptr;
  PurchaseCallback _onPurchase;
};

}  // namespace game
