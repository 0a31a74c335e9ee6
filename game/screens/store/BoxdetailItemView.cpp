/*
 * Fills one line of a box's contents list with a maximum amount and a background colour. Setup
 * takes the wording from LineText, which picks the icon and the amount field by kind, and
 * BuildTemplate makes the picture and the label that Setup writes to.
 */
#include "game/screens/store/BoxdetailItemView.h"

#include <string>

#include "engine/ui/RectTransform.h"
#include "game/core/FormatUtils.h"
#include "game/ui/GraphicMixedUtil.h"
#include "game/ui/ViewBuilder.h"

namespace game {

std::string BoxdetailItemView::LineText(ChanceOfGettingType type, const ChanceOfGettingInfo& preview) {
  // The amount is appended after this formatting, so only the fixed prefix passes through it.
  const auto themed = [](const char* text) { return GraphicMixedUtil::GraphicMixedFormat(text, GraphicMixedType::All); };
  switch (type) {
    case ChanceOfGettingType::Cash:
      return themed("<sprite=11> Up to ") + FormatUtils::MoneyToString(preview.MaxNumOfCash, 2);
    case ChanceOfGettingType::Colas:
      return themed("<sprite=4> Up to ") + std::to_string(preview.MaxNumOfColas);
    case ChanceOfGettingType::Cards:
      return themed("<sprite=5> Up to ") + std::to_string(preview.MaxNumOfCards);
    case ChanceOfGettingType::None:
      break;
  }
  // Reached for None or a value outside the enum; the line then has no text.
  return {};
}

void BoxdetailItemView::Setup(ChanceOfGettingType type, const ChanceOfGettingInfo& preview, engine::Color background) {
  if (textBg) {
    textBg->color = background;
  }
  if (number) {
    number->text = LineText(type, preview);
  }
}

void BoxdetailItemView::BuildTemplate(engine::SceneObject& root) {
  constexpr engine::Vector2 size{620, 76};
  engine::RectTransform::Of(root)->sizeDelta = size;
  engine::Ref<BoxdetailItemView> line = root.AddComponent<BoxdetailItemView>();
  line->textBg = ViewBuilder::Picture(root, "TextBg", {0, 0}, size, engine::Color::white());
  // The label is 40 narrower than the background, 580 against 620.
  line->number = ViewBuilder::Label(root, "Number", {0, 0}, {size.x - 40, size.y}, 44, engine::Color::white());
}

}  // namespace game
