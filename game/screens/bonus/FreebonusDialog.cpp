/*
 * Leads from the offer through a rewarded video to the cola confirmation. Setup stores the reward
 * and the credit action and wires the three buttons; the confirm button starts the video, whose
 * end arrives in OnVideoDismissed. The credit action is never run here: it is handed to
 * ColaClaimDialog, so dismissing the video alone credits nothing.
 */
#include "game/screens/bonus/FreebonusDialog.h"

#include "engine/core/StringFormat.h"
#include "game/online/TrackHelper.h"
#include "game/online/TrackService.h"
#include "game/screens/bonus/ColaClaimDialog.h"
#include "game/screens/bonus/RewardedVideo.h"
#include "game/services/ServiceContext.h"
#include "game/ui/GraphicMixedUtil.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/ViewBuilder.h"

namespace game {

void FreebonusDialog::Setup(std::shared_ptr<RewardInfo> reward, std::function<void()> onConfirm, std::function<void()> onCancel) {
  _rewardinfo = std::move(reward);
  _onConfirm = std::move(onConfirm);
  if (_detailTMP) {
    _detailTMP->text = GraphicMixedUtil::GraphicMixedFormat(engine::Format(DetailFormat, ColaAmount()), GraphicMixedType::Cola);
  }
  engine::Ref<FreebonusDialog> self(this);
  if (_confirmBtn) {
    _confirmBtn->onClick.Add([self] {
      if (self) {
        self->OnConfirmButtonClicked();
      }
    });
  }
  if (_cancelBtn) {
    // Cancel closes with an action that the caller supplies, while the close button below closes
    // without one.
    ViewBuilder::CloseOnClick(*_cancelBtn, *this, std::move(onCancel));
  }
  if (_closeBtn) {
    ViewBuilder::CloseOnClick(*_closeBtn, *this);
  }
  if (UserData* user = ServiceContext::Player()) {
    TrackService::Instance().LogEvent("open_freebonus", TrackHelper::CommonEventKey(*user), TrackHelper::CommonEventValue);
  }
}

int FreebonusDialog::ColaAmount() const {
  // The first reward item alone counts; a missing reward or an empty list gives 0, which is also
  // what the detail text then shows.
  return _rewardinfo && !_rewardinfo->RewardItems.empty() ? _rewardinfo->RewardItems.front().AmountAsInt() : 0;
}

void FreebonusDialog::OnConfirmButtonClicked() {
  // A press that arrives after closing must not start another video.
  if (_isClosed) {
    return;
  }
  engine::Ref<FreebonusDialog> self(this);
  RewardedVideo::Play(VideoPlace, [self](bool rewarded) {
    if (self) {
      self->OnVideoDismissed(rewarded);
    }
  });
}

// The cola is credited only at the confirmation; without reward the bonus stays on offer.
void FreebonusDialog::OnVideoDismissed(bool rewarded) {
  if (rewarded) {
    const int cola = ColaAmount();
    // The action is copied to a local, so it no longer depends on this dialog's members when it
    // moves into the next one.
    std::function<void()> confirm = _onConfirm;
    // The setup lambda captures the locals by reference, so it must run before ShowDialogSync
    // returns.
    ScreenManager::Instance().ShowDialogSync<ColaClaimDialog>(DialogId_ColaConfirmDialog, false, false,
                                                              [&](ColaClaimDialog& dialog) { dialog.Setup(cola, std::move(confirm)); });
  }
  // Closing comes after the confirmation has been opened, and happens with or without a reward.
  Close();
}

void FreebonusDialog::BuildTemplate(engine::SceneObject& root) {
  engine::Ref<FreebonusDialog> dialog = ViewBuilder::Dialog<FreebonusDialog>(root, DialogID_FreebonusDialog);
  engine::Ref<engine::SceneObject> content = ViewBuilder::Panel(root, {880, 640}, "Free Bonus");
  ViewBuilder::Label(*content, "Offer", {0, 130}, {760, 70}, 40, ViewBuilder::InkColor)->text = "Watch a video for free cola";
  dialog->_detailTMP = ViewBuilder::Label(*content, "Detail", {0, 20}, {760, 110}, 72, ViewBuilder::InkColor);
  dialog->_confirmBtn = ViewBuilder::TextButton(*content, "ConfirmButton", {-200, -200}, {340, 120}, ViewBuilder::ConfirmColor, "Watch");
  dialog->_cancelBtn = ViewBuilder::TextButton(*content, "CancelButton", {200, -200}, {340, 120}, ViewBuilder::CloseColor, "No thanks");
  dialog->_closeBtn = ViewBuilder::TextButton(*content, "CloseButton", {400, 280}, {100, 100}, ViewBuilder::CloseColor, "X");
}

}  // namespace game
