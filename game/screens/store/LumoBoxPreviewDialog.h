#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/ChanceOfGettingType.h"
#include "game/services/shop/CommonStoreBox.h"
#include "game/ui/DialogBase.h"
#include "game/ui/MiniLayoutGroup.h"
#include "game/ui/UIButtonPro.h"

namespace game {

class BoxdetailItemView;
class CharacterCardItem;

// The contents and price of a paid box: a line per kind it gives and a card per character it
// may give. Its confirm buys or claims the box through the row.
class LumoBoxPreviewDialog : public DialogBase {
 public:
  static constexpr float CardScale = 0.8f;
  static constexpr float CardGap = 16.0f;

  static void BuildTemplate(engine::SceneObject& root);
  engine::Ref<UIButtonPro> _closeBtn;
  engine::Ref<UIButtonPro> _confirmBtn;
  engine::Ref<engine::Text> _priceTMP;
  engine::Ref<engine::Text> _title;
  engine::Ref<engine::Image> _background;
  engine::Ref<engine::Image> _boxIcon;
  engine::Ref<engine::SceneObject> _previewCardRoot;
  engine::Ref<engine::SceneObject> _boxDetailRoot;
  engine::Ref<MiniHorizontalLayoutGroup> _previewLayoutGroup;
  const char* cardItemPrefab = nullptr;
  const char* boxDetailPrefab = nullptr;
  // Take the box's colour.
  std::vector<engine::Ref<engine::Image>> labelBackground;
  engine::Color labelBgColor = engine::Color::white();

  // "Claim" for a box bought and not yet opened, otherwise its coin price.
  static std::string PriceText(CommonStoreBox& box);

  void Setup(CommonStoreBox& box, std::function<void()> onConfirm);
  // Confirms once: a second tap while the dialog closes does nothing.
  void OnActionButtonClicked();

  const std::vector<engine::Ref<BoxdetailItemView>>& BoxDetails() const { return _boxDetails; }
  const std::vector<engine::Ref<CharacterCardItem>>& PreviewCards() const { return _previewCards; }

 private:
  void AddBoxDetail(ChanceOfGettingType type, const ChanceOfGettingInfo& preview);
  void AddPreviewCards(const ChanceOfGettingInfo& preview);

  CommonStoreBox* _box = nullptr;
  std::function<void()> _onConfirm;
  std::vector<engine::Ref<BoxdetailItemView>> _boxDetails;
  std::vector<engine::Ref<CharacterCardItem>> _previewCards;
};

}  // namespace game
