/*
 * Shows what a store box may contain and what it costs, and passes the player's confirm back to
 * the caller. Setup fills the view in order: box art and colour first, then a detail line for each
 * kind with a maximum above zero, then the character cards. AddBoxDetail and AddPreviewCards
 * create their rows from the prefabs that BuildTemplate names. The dialog buys nothing itself;
 * OnActionButtonClicked runs the stored callback and closes.
 */
#include "game/screens/store/LumoBoxPreviewDialog.h"

#include "engine/core/StringFormat.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Transform.h"
#include "game/economy/CharacterService.h"
#include "game/screens/character/CharacterCardItem.h"
#include "game/screens/store/BoxdetailItemView.h"
#include "game/ui/UIConfigService.h"
#include "game/ui/ViewBuilder.h"
#include "game/ui/settings/StoreSetting.h"

namespace game {

// The claim test comes first, so a claimable box never shows its price, whatever it costs.
std::string LumoBoxPreviewDialog::PriceText(CommonStoreBox& box) {
  return box.CanClaim() ? std::string("Claim") : engine::Format("<sprite=2>{0}", box.GetCoinsCost());
}

// Adds lines, cards and click handlers without clearing earlier ones, so run it once per dialog.
void LumoBoxPreviewDialog::Setup(CommonStoreBox& box, std::function<void()> onConfirm) {
  _box = &box;
  _onConfirm = std::move(onConfirm);
  if (_title) {
    _title->text = box.BoxConfig().BoxName();
  }
  const auto store = UIConfigService::Instance().StoreSetting();
  if (store) {
    if (_background) _background->sprite = store->GetBoxPreviewBackgroundByType(box.GetBoxType());
    if (_boxIcon) _boxIcon->sprite = store->GetBoxIconByType(box.GetBoxType());
    // Must be set before the detail lines are added, because AddBoxDetail passes it to each line
    // as its background. Without a store setting it keeps its value, white by default.
    labelBgColor = store->GetBoxPreviewTextBgColor(box.GetBoxType());
  }
  for (const engine::Ref<engine::Image>& label : labelBackground) {
    if (label) label->color = labelBgColor;
  }
  if (const std::optional<ChanceOfGettingInfo> preview = box.ChanceOfGettingInfo()) {
    // A box with at most 20 cards, 0 cola and 500 cash gets two lines, cards and then cash.
    if (preview->MaxNumOfCards > 0) AddBoxDetail(ChanceOfGettingType::Cards, *preview);
    if (preview->MaxNumOfColas > 0) AddBoxDetail(ChanceOfGettingType::Colas, *preview);
    if (preview->MaxNumOfCash > 0) AddBoxDetail(ChanceOfGettingType::Cash, *preview);
    AddPreviewCards(*preview);
  }
  if (_priceTMP) {
    _priceTMP->text = PriceText(box);
  }
  if (_confirmBtn) {
    _confirmBtn->onClick.Add([this] { OnActionButtonClicked(); });
  }
  if (_closeBtn) {
    _closeBtn->onClick.Add([this] { Close(); });
  }
}

void LumoBoxPreviewDialog::OnActionButtonClicked() {
  if (IsClosed()) {
    return;
  }
  if (_onConfirm) {
    _onConfirm();
  }
  Close();
}

void LumoBoxPreviewDialog::AddBoxDetail(ChanceOfGettingType type, const ChanceOfGettingInfo& preview) {
  // A missing root or prefab gives a null object, and the checks below then add no line.
  engine::Ref<engine::SceneObject> object =
      _boxDetailRoot && boxDetailPrefab ? engine::Templates::Instantiate(boxDetailPrefab, _boxDetailRoot) : nullptr;
  if (engine::Ref<BoxdetailItemView> line = object ? object->GetComponent<BoxdetailItemView>() : nullptr) {
    line->Setup(type, preview, labelBgColor);
    object->SetActive(true);
    _boxDetails.push_back(line);
  }
  if (auto layout = _boxDetailRoot ? _boxDetailRoot->GetComponent<MiniVerticalLayoutGroup>() : nullptr) {
    layout->ReComposition(true);
  }
}

void LumoBoxPreviewDialog::AddPreviewCards(const ChanceOfGettingInfo& preview) {
  if (!_previewCardRoot || !cardItemPrefab) {
    return;
  }
  for (const int id : preview.ChanceOfGettingCharacterIds) {
    // An id with no known character is skipped, and the others are still shown.
    Character* character = CharacterService::Instance().FindCharacterById(id);
    engine::Ref<engine::SceneObject> object = character ? engine::Templates::Instantiate(cardItemPrefab, _previewCardRoot) : nullptr;
    engine::Ref<CharacterCardItem> card = object ? object->GetComponent<CharacterCardItem>() : nullptr;
    if (!card) {
      continue;
    }
    object->SetActive(true);
    card->SetupAsIdle(*character, !character->IsUnlocked());
    object->GetComponent<engine::Transform>()->SetLocalScale({CardScale, CardScale, CardScale});
    _previewCards.push_back(card);
  }
  if (_previewLayoutGroup && !_previewCards.empty()) {
    // The group spaces the cards by their unscaled width.
    const float width = engine::RectTransform::Of(_previewCards.front()->sceneObject())->size().x;
    // The spacing takes back the width lost by scaling: a card 200 wide is drawn 160 wide at 0.8,
    // so the spacing is 16 - 40 = -24 and the visible gap is 16.
    _previewLayoutGroup->SetSpacing(CardGap - width * (1 - CardScale));
    _previewLayoutGroup->ReComposition(true);
  }
}

void LumoBoxPreviewDialog::BuildTemplate(engine::SceneObject& root) {
  engine::Ref<LumoBoxPreviewDialog> dialog = ViewBuilder::Dialog<LumoBoxPreviewDialog>(root, DialogID_LumoBoxPreviewDialog);
  dialog->cardItemPrefab = CharacterCardItem::TemplatePath;
  dialog->boxDetailPrefab = BoxdetailItemView::TemplatePath;
  // The panel starts with an empty title; Setup writes the box's name through the _title reference
  // filled here.
  engine::Ref<engine::SceneObject> content = ViewBuilder::Panel(root, {860, 1160}, "", &dialog->_title);
  dialog->_background = ViewBuilder::Picture(*content, "Background", {0, 330}, {760, 300}, engine::Color::white());
  dialog->_background->type = engine::Image::Type::Sliced;
  dialog->_boxIcon = ViewBuilder::Picture(*content, "BoxIcon", {0, 330}, {260, 260}, engine::Color::white());
  dialog->labelBackground.push_back(ViewBuilder::Picture(*content, "LabelBackground", {0, 60}, {700, 250}, engine::Color::white()));
  dialog->_boxDetailRoot = ViewBuilder::Child(*content, "BoxDetailRoot", {0, 60}, {620, 0});
  // AddBoxDetail looks this group up by its type on the root, so the lines are only arranged if it
  // is added to this very object.
  dialog->_boxDetailRoot->AddComponent<MiniVerticalLayoutGroup>()->_spacing = 6;
  dialog->_previewCardRoot = ViewBuilder::Child(*content, "PreviewCardRoot", {0, -250}, {0, 0});
  dialog->_previewLayoutGroup = dialog->_previewCardRoot->AddComponent<MiniHorizontalLayoutGroup>();
  dialog->_confirmBtn = ViewBuilder::Button(*content, "ConfirmBtn", {0, -490}, {380, 120}, ViewBuilder::ConfirmColor);
  dialog->_priceTMP = ViewBuilder::Label(dialog->_confirmBtn->sceneObject(), "Price", {0, 0}, {360, 110}, 52, engine::Color::white());
  dialog->_closeBtn = ViewBuilder::TextButton(*content, "CloseBtn", {380, 530}, {90, 90}, ViewBuilder::CloseColor, "X");
}

}  // namespace game
