#include "game/screens/lumobox/LumoBoxDialog.h"

namespace game {

void LumoBoxDialog::Setup(std::shared_ptr<RewardInfo> info, std::function<void()> claim) {
  _rewardInfo = std::move(info);
  _onClaim = std::move(claim);
  _claimed = false;
  if (!_rewardInfo || _rewardInfo->RewardItems.empty()) {
    ClaimBox();
    Close();
  }
}

void LumoBoxDialog::ClaimBox() {
  if (_claimed) {
    return;
  }
  _claimed = true;
  // Moved out first: the claim may close this dialog, which must not run it again.
  const std::function<void()> claim = std::move(_onClaim);
  _onClaim = nullptr;
  if (claim) {
    claim();
  }
}

void LumoBoxDialog::OnClosed(DialogBase& dialog) {
  ClaimBox();
  DialogBase::OnClosed(dialog);
}

void LumoBoxDialog::OnDestroy() {
  ClaimBox();
  DialogBase::OnDestroy();
}

}  // namespace game
