#pragma once

#include <functional>
#include <string>

#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/shop/CommonStoreBox.h"
#include "game/ui/DialogBase.h"
#include "game/ui/UIButtonPro.h"

namespace game {

// The contents and price of a paid box; its confirm buys or claims the box through the row.
class LumoBoxPreviewDialog : public DialogBase {
 public:
  static void BuildTemplate(engine::SceneObject& root);
  engine::Ref<UIButtonPro> _closeBtn;
  engine::Ref<UIButtonPro> _confirmBtn;
  engine::Ref<engine::Text> _priceTMP;
  engine::Ref<engine::Text> _title;
  engine::Ref<engine::Image> _background;
  engine::Ref<engine::Image> _boxIcon;
  // One line per content the box can give: cards, cola, cash.
  engine::Ref<engine::Text> _detailTMP;

  // "Claim" for a box bought and not yet opened, otherwise its coin price.
  static std::string PriceText(CommonStoreBox& box);
  static std::string DetailText(const ChanceOfGettingInfo& info);

  void Setup(CommonStoreBox& box, std::function<void()> onConfirm);
  // Confirms once: a second tap while the dialog closes does nothing.
  void OnActionButtonClicked();

 private:
  CommonStoreBox* _box = nullptr;
  std::function<void()> _onConfirm;
};

}  // namespace game
