/*
 * Fills the offline-earnings dialog from an away reward and builds its view. BuildTemplate creates
 * the labels and buttons and stores them in the dialog's fields; Show later writes the texts and
 * makes both buttons close the dialog.
 */
#include "game/screens/offline/WelcomeBackDialog.h"

#include "engine/core/StringFormat.h"
#include "game/core/FormatUtils.h"
#include "game/ui/ViewBuilder.h"

namespace game {

void WelcomeBackDialog::Show(const AwayReward& awayReward) {
  // Kept as a member because ShownAwayReward hands out a reference to it after Show has returned.
  _awayReward = awayReward;
  if (_awayEarnedLabel) {
    _awayEarnedLabel->text = engine::Format(Away_Earned_Template, FormatUtils::MoneyToString(awayReward.AwayCashAmount, 2));
  }
  if (_awayTimeSpanLabel) {
    _awayTimeSpanLabel->text = engine::Format(Away_TimeSpan_Template, FormatUtils::TimeSpanToString(awayReward.AwayTimeSpan));
  }
  // A button that the view lacks is skipped, and the other one still closes the dialog.
  for (const engine::Ref<UIButtonPro>& button : {_closeBtn, _decentButton}) {
    if (button) {
      ViewBuilder::CloseOnClick(*button, *this);
    }
  }
}

// A field left unset here is not an error later: Show checks each label and button and leaves out
// what is absent.
void WelcomeBackDialog::BuildTemplate(engine::SceneObject& root) {
  engine::Ref<WelcomeBackDialog> dialog = ViewBuilder::Dialog<WelcomeBackDialog>(root, DialogID_WelcomeBackDialog);
  engine::Ref<engine::SceneObject> content = ViewBuilder::Panel(root, {880, 640}, "Welcome Back!");
  ViewBuilder::Label(*content, "WhileAway", {0, 130}, {760, 70}, 40, ViewBuilder::InkColor)->text = "While you were away you earned";
  dialog->_awayEarnedLabel = ViewBuilder::Label(*content, "AwayEarned", {0, 30}, {760, 110}, 72, ViewBuilder::InkColor);
  dialog->_awayTimeSpanLabel = ViewBuilder::Label(*content, "AwayTimeSpan", {0, -70}, {760, 70}, 40, ViewBuilder::InkColor);
  dialog->_decentButton = ViewBuilder::TextButton(*content, "DecentButton", {0, -220}, {360, 120}, ViewBuilder::ConfirmColor, "Decent!");
  dialog->_closeBtn = ViewBuilder::TextButton(*content, "CloseButton", {400, 280}, {100, 100}, ViewBuilder::CloseColor, "X");
}

}  // namespace game
