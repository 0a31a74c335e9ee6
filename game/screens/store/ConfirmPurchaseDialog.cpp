/*
 * Asks the player to confirm a store purchase, then either reports it through the callback or
 * hands over to a further dialog. Setup stores the item and callback, wires the buttons and fills
 * the view; OnClickPurchase takes one of the two paths and closes this dialog in either case.
 */
#include "game/screens/store/ConfirmPurchaseDialog.h"

#include "engine/core/Log.h"
#include "game/screens/store/TimeSkipClaimDialog.h"
#include "game/ui/GraphicMixedUtil.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/ViewBuilder.h"

namespace game {

// The dialog keeps a bare pointer to the model, so the model must outlive it. Each call adds click
// handlers without removing earlier ones, so call it once per dialog.
void ConfirmPurchaseDialog::Setup(StoreCardViewModel& model, PurchaseCallback onPurchase) {
  _item = &model;
  _onPurchase = std::move(onPurchase);
  if (_confirmBtn) {
    _confirmBtn->onClick.Add([this] { OnClickPurchase(); });
  }
  for (const engine::Ref<UIButtonPro>& button : {_closeBtn, _cancelBtn}) {
    if (button) {
      button->onClick.Add([this] { Close(); });
    }
  }
  LoadView();
}

void ConfirmPurchaseDialog::LoadView() {
  const bool timeSkip = _item->CardType() == StoreCardType::TimeSkip;
  if (_content) {
    _content->text = GraphicMixedUtil::GraphicMixedFormat(_item->PurchaseTip(), GraphicMixedType::All);
    _content->fontSize = timeSkip ? TimeSkipTitleSize : OtherTitleSize;
  }
  if (_contentTitle) {
    _contentTitle->SetActive(timeSkip);
  }
}

void ConfirmPurchaseDialog::OnClickPurchase() {
  if (IsClosed() || !_item) {
    return;
  }
  // Only an affordable time skip goes to the second dialog. One the player cannot afford takes the
  // else branch, so the callback must not assume that the price is covered.
  if (_item->CanAfford() && _item->CardType() == StoreCardType::TimeSkip) {
    StoreCardViewModel& item = *_item;
    // The lambda captures the item and a copy of the callback, not this dialog, which closes right
    // after.
    if (ScreenManager::Instance().ShowDialogSync<TimeSkipClaimDialog>(
            DialogID_TimeSkipClaimDialog, true, false,
            [&item, onPurchase = _onPurchase](TimeSkipClaimDialog& claim) { claim.Setup(item, onPurchase); })) {
      engine::Log::Debug("[StoreScreen] the time skip's claim is open");
    }
  } else {
    if (_confirmBtn) {
      _confirmBtn->isOverrideClickAudio = true;
    }
    if (_onPurchase) {
      _onPurchase(*_item);
    }
  }
  Close();
}

void ConfirmPurchaseDialog::BuildTemplate(engine::SceneObject& root) {
  engine::Ref<ConfirmPurchaseDialog> dialog = ViewBuilder::Dialog<ConfirmPurchaseDialog>(root, DialogID_ConfirmPurchaseDialog);
  engine::Ref<engine::SceneObject> content = ViewBuilder::Panel(root, {820, 700}, "Confirm Purchase");
  engine::Ref<engine::Text> contentTitle =
      ViewBuilder::Label(*content, "ContentTitle", {0, 150}, {700, 70}, 44, ViewBuilder::InkColor, "Skip ahead and collect");
  dialog->_contentTitle = engine::Ref<engine::SceneObject>(&contentTitle->sceneObject());
  dialog->_content = ViewBuilder::Label(*content, "Content", {0, 20}, {720, 180}, OtherTitleSize, ViewBuilder::InkColor);
  dialog->_cancelBtn = ViewBuilder::TextButton(*content, "CancelBtn", {-190, -240}, {320, 120}, ViewBuilder::CloseColor, "Cancel");
  dialog->_confirmBtn = ViewBuilder::TextButton(*content, "ConfirmBtn", {190, -240}, {320, 120}, ViewBuilder::ConfirmColor, "Buy");
  dialog->_closeBtn = ViewBuilder::TextButton(*content, "CloseBtn", {360, 300}, {90, 90}, ViewBuilder::CloseColor, "X");
}

}  // namespace game
