/*
 * Asks the player to confirm the end of the chapter, or shows a plain notice when the active
 * season is the last one. SetUp chooses between the two and wires the buttons of the built
 * template. Confirming closes the dialog and, if the boss goal still stands and the clock check
 * passes, starts the boss fight through the flow on the screen manager's object.
 */
#include "game/screens/boss/EndSeasonDialog.h"

#include "engine/core/StringFormat.h"
#include "engine/ui/RectTransform.h"
#include "game/core/TimerService.h"
#include "game/player/UserData.h"
#include "game/screens/boss/BossFightFlow.h"
#include "game/services/GoalService.h"
#include "game/services/ServiceContext.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/ToastDialog.h"
#include "game/ui/ViewBuilder.h"

namespace game {

void EndSeasonDialog::SetUp(int seasonIndex) {
  UserData* user = ServiceContext::Player();
  const bool lastSeason = user && user->PermanentUserData()->IsLastSeason();
  if (_titleTMP) {
    if (lastSeason) {
      _titleTMP->text = "Future chapters are being produced, please wait for the next update.";
      _titleTMP->fontSize = LastSeasonFontSize;
    } else {
      _titleTMP->text = engine::Format("End Chapter {0}?", seasonIndex);
    }
  }
  // Confirm and cancel show together, or OK alone, since OK sits between them in the same row.
  for (const engine::Ref<UIButtonPro>& button : {_confirmBtn, _cancelBtn}) {
    if (button) {
      button->sceneObject().SetActive(!lastSeason);
    }
  }
  if (_okBtn) {
    _okBtn->sceneObject().SetActive(lastSeason);
    ViewBuilder::CloseOnClick(*_okBtn, *this);
  }
  if (_cancelBtn) {
    ViewBuilder::CloseOnClick(*_cancelBtn, *this);
  }
  if (_confirmBtn) {
    // Closes at once; the fight starts when the clock check answers.
    ViewBuilder::CloseOnClick(*_confirmBtn, *this, &EndSeasonDialog::OnConfirmBtnClicked);
  }
}

// Static, with a callback that captures nothing, because the dialog is already closing when the
// clock check answers. The boss goal is tested again at the click, and an unreached one ends here
// silently.
void EndSeasonDialog::OnConfirmBtnClicked() {
  if (!GoalService::Instance().GoalAssociateMode().IsReachedBossGoal()) {
    return;
  }
  TimerService::Instance().IsVaildLocalTime([](bool valid) {
    if (!valid) {
      ToastDialog::ShowToast("ERROR", "Error contacting the server. Please try again later.", "Ok");
      return;
    }
    // The flow is looked up only when the answer arrives; if the screen manager's object has none,
    // nothing starts.
    if (engine::Ref<BossFightFlow> flow = ScreenManager::Instance().sceneObject().GetComponent<BossFightFlow>()) {
      flow->StartBossFight();
    }
  });
}

void EndSeasonDialog::BuildTemplate(engine::SceneObject& root) {
  engine::Ref<EndSeasonDialog> dialog = ViewBuilder::Dialog<EndSeasonDialog>(root, DialogID_EndSeasonDialog);
  // The panel hands back its title label through the pointer, so the label can be moved and
  // resized only after this call.
  engine::Ref<engine::SceneObject> content = ViewBuilder::Panel(root, {880, 560}, "", &dialog->_titleTMP);
  engine::RectTransform::Of(dialog->_titleTMP->sceneObject())->anchoredPosition = {0, 70};
  engine::RectTransform::Of(dialog->_titleTMP->sceneObject())->sizeDelta = {760, 260};
  dialog->_confirmBtn = ViewBuilder::TextButton(*content, "ConfirmButton", {-200, -180}, {340, 120}, ViewBuilder::ConfirmColor, "Confirm");
  dialog->_cancelBtn = ViewBuilder::TextButton(*content, "CancelButton", {200, -180}, {340, 120}, ViewBuilder::CloseColor, "Cancel");
  dialog->_okBtn = ViewBuilder::TextButton(*content, "OkButton", {0, -180}, {340, 120}, ViewBuilder::ConfirmColor, "OK");
}

}  // namespace game
