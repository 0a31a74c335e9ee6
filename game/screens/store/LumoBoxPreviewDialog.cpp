#include "game/screens/store/LumoBoxPreviewDialog.h"

#include "engine/core/StringFormat.h"
#include "game/core/FormatUtils.h"
#include "game/ui/UIConfigService.h"
#include "game/ui/ViewBuilder.h"
#include "game/ui/settings/StoreSetting.h"

namespace game {

std::string LumoBoxPreviewDialog::PriceText(CommonStoreBox& box) {
  return box.CanClaim() ? std::string("Claim") : engine::Format("<sprite=2>{0}", box.GetCoinsCost());
}

void LumoBoxPreviewDialog::Setup(CommonStoreBox& box, std::function<void()> onConfirm) {
  _box = &box;
  _onConfirm = std::move(onConfirm);
  if (_title) {
    _title->text = box.BoxConfig().BoxName();
  }
  const auto store = UIConfigService::Instance().StoreSetting();
  if (_background && store) {
    _background->sprite = store->GetBoxPreviewBackgroundByType(box.GetBoxType());
  }
  if (_boxIcon && store) {
    _boxIcon->sprite = store->GetBoxIconByType(box.GetBoxType());
  }
  if (_detailTMP) {
    const std::optional<ChanceOfGettingInfo> info = box.ChanceOfGettingInfo();
    _detailTMP->text = info ? DetailText(*info) : std::string();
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

std::string LumoBoxPreviewDialog::DetailText(const ChanceOfGettingInfo& info) {
  std::string lines;
  const auto line = [&lines](const std::string& text) { lines += (lines.empty() ? "" : "\n") + text; };
  if (info.MaxNumOfCards > 0) {
    line(engine::Format("<sprite=5> Up to {0} cards", info.MaxNumOfCards));
  }
  if (info.MaxNumOfColas > 0) {
    line(engine::Format("<sprite=4> Up to {0} cola", info.MaxNumOfColas));
  }
  if (info.MaxNumOfCash > 0) {
    line("<sprite=11> Up to " + FormatUtils::MoneyToString(info.MaxNumOfCash, 2) + " cash");
  }
  return lines;
}

void LumoBoxPreviewDialog::BuildTemplate(engine::SceneObject& root) {
  engine::Ref<LumoBoxPreviewDialog> dialog = ViewBuilder::Dialog<LumoBoxPreviewDialog>(root, DialogID_LumoBoxPreviewDialog);
  engine::Ref<engine::SceneObject> content = ViewBuilder::Panel(root, {860, 1000}, "", &dialog->_title);
  dialog->_background = ViewBuilder::Picture(*content, "Background", {0, 160}, {760, 420}, engine::Color::white());
  dialog->_background->type = engine::Image::Type::Sliced;
  dialog->_boxIcon = ViewBuilder::Picture(*content, "BoxIcon", {0, 160}, {300, 300}, engine::Color::white());
  dialog->_detailTMP = ViewBuilder::Label(*content, "Detail", {0, -170}, {720, 200}, 44, ViewBuilder::InkColor);
  dialog->_confirmBtn = ViewBuilder::Button(*content, "ConfirmBtn", {0, -380}, {380, 130}, ViewBuilder::ConfirmColor);
  dialog->_priceTMP = ViewBuilder::Label(dialog->_confirmBtn->sceneObject(), "Price", {0, 0}, {360, 120}, 52, engine::Color::white());
  dialog->_closeBtn = ViewBuilder::TextButton(*content, "CloseBtn", {380, 450}, {90, 90}, ViewBuilder::CloseColor, "X");
}

}  // namespace game
