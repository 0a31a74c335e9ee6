/*
 * Shows a short sentence about the friends' bonus with two numbers and an icon in it. The template
 * builder lays out the fixed words and leaves the number labels empty, and the start fills them
 * from the dialog's fields. Both buttons only close the dialog.
 */
#include "game/screens/leaderboard/FriendboardBonusDialog.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/UIButtonPro.h"
#include "game/ui/UIConfigService.h"
#include "game/ui/ViewBuilder.h"
#include "game/ui/settings/AwardSkinIconSetting.h"

namespace game {

void FriendboardBonusDialog::OnStart() {
  if (_friendNumTMP) {
    _friendNumTMP->text = std::to_string(_friendNum);
  }
  if (_colaNumTMP) {
    _colaNumTMP->text = std::to_string(_colaNum);
  }
  for (const engine::Ref<UIButtonPro>& button : {_closeButton, _okButton}) {
    if (button) {
      ViewBuilder::CloseOnClick(*button, *this);
    }
  }
  // The icon keeps its plain template colour unless both the settings and a sprite are there.
  if (_colaIcon) {
    if (const auto icons = UIConfigService::Instance().AwardSkinIconSetting()) {
      if (auto sprite = icons->EventColaSprite()) {
        _colaIcon->sprite = std::move(sprite);
      }
    }
  }
}

// The sentence is pieced together from separate labels on three lines. With the default values of
// 1 and 1 it reads "Every 1 friend gives", then "1" and the icon, then "more in every free box".
// The fixed words do not change with the numbers, so other values keep the singular "friend".
void FriendboardBonusDialog::BuildTemplate(engine::SceneObject& root) {
  engine::Ref<FriendboardBonusDialog> dialog = ViewBuilder::Dialog<FriendboardBonusDialog>(root, DialogId_FriendboardBonusDialog);
  engine::Ref<engine::SceneObject> content = ViewBuilder::Panel(root, {860, 640}, "Friends Bonus");
  dialog->_closeButton = ViewBuilder::TextButton(*content, "CloseButton", {380, 270}, {90, 90}, ViewBuilder::CloseColor, "X");
  ViewBuilder::Label(*content, "Every", {-250, 80}, {200, 90}, 46, ViewBuilder::InkColor, "Every");
  dialog->_friendNumTMP = ViewBuilder::Label(*content, "FriendNum", {-90, 80}, {100, 90}, 56, ViewBuilder::InkColor);
  ViewBuilder::Label(*content, "FriendsGive", {150, 80}, {360, 90}, 46, ViewBuilder::InkColor, "friend gives");
  dialog->_colaNumTMP = ViewBuilder::Label(*content, "ColaNum", {-60, -40}, {120, 90}, 56, ViewBuilder::InkColor);
  dialog->_colaIcon = ViewBuilder::Picture(*content, "ColaIcon", {60, -40}, {90, 90}, {0.55f, 0.3f, 0.15f, 1.0f});
  ViewBuilder::Label(*content, "PerBox", {0, -130}, {760, 80}, 40, ViewBuilder::InkColor, "more in every free box");
  dialog->_okButton = ViewBuilder::TextButton(*content, "OkButton", {0, -240}, {320, 110}, ViewBuilder::ConfirmColor, "OK");
}

}  // namespace game
