#include "game/screens/store/LumoBoxPreviewDialog.h"

#include "engine/core/StringFormat.h"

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

}  // namespace game
