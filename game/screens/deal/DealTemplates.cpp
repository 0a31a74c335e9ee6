/*
 * Registers the builder that puts together a reward card on an empty root when its path is
 * instantiated.
 */
#include "game/screens/deal/DealTemplates.h"

#include "engine/templates/Templates.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/deal/SpecialDealCardItem.h"
#include "game/screens/store/StoreTemplates.h"
#include "game/ui/ViewBuilder.h"

namespace game {
namespace {

constexpr engine::Vector2 CardSize{300, 480};
constexpr engine::Color ShadowColor{0, 0, 0, 0.35f};

void BuildCard(engine::SceneObject& root) {
  // Created before the card's own parts so that it lies behind them, shifted 8 units right and
  // down.
  engine::Ref<engine::Image> shadow = ViewBuilder::Picture(root, "CardShadow", {8, -8}, CardSize, ShadowColor);
  engine::Ref<SpecialDealCardItem> card = root.AddComponent<SpecialDealCardItem>();
  // Has to come before the labels below, which hang from the card's character and item roots.
  StoreTemplates::BuildPropCard(root, *card, CardSize);
  card->_cardShadow = engine::RectTransform::Of(shadow->sceneObject());
  // The label's middle is at -480 / 2 + 30 = -210, 30 units above the card's bottom edge.
  card->_characterRewardNumTMP =
      ViewBuilder::Label(*card->_characterRoot, "RewardNum", {0, -CardSize.y / 2 + 30}, {CardSize.x - 20, 50}, 40, engine::Color::white());
  card->_cardItemNumber =
      ViewBuilder::Label(*card->_itemRoot, "RewardNum", {0, -CardSize.y / 2 + 30}, {CardSize.x - 20, 50}, 40, engine::Color::white());
}

}  // namespace

void DealTemplates::Register() { engine::Templates::Register(CardPath, BuildCard); }

}  // namespace game
