/*
 * Adapts the shared board to the friends' ranking of the permanent event and puts an account check
 * in front of its requests. With a bound account the base runs its usual score update and fetch;
 * without one the login panel takes the place of the list. The bonus button shows the friend
 * count, which is read again when the binding changes and when the list is shown.
 */
#include "game/screens/leaderboard/FriendboardDialog.h"

#include "engine/core/StringFormat.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/online/account/SnsAccountService.h"
#include "game/services/event/EventService.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/UIButtonPro.h"
#include "game/ui/UIConfigService.h"
#include "game/ui/ViewBuilder.h"
#include "game/ui/settings/AwardSkinIconSetting.h"

namespace game {

ILeaderBoard& FriendboardDialog::LeaderBoard() const {
  return EventService::Instance().FindLeaderBoardByContentMode(UserData::Content::Permanent);
}

const std::vector<LeaderBoardTopListInfo>* FriendboardDialog::List() const {
  const auto& cached = LeaderBoard().CachedFacebookLeaderBoardAPIOutput();
  // Null until a reply is cached, which the base treats like an empty list: error text and retry
  // button.
  return cached ? &cached->friends_list : nullptr;
}

void FriendboardDialog::Fetch(ILeaderBoard& board) {
  board.RefreshFacebookFriendsLeaderBoard(Succeeded<FacebookLeaderBoardAPIOutput>(), Failed());
}

bool FriendboardDialog::EventRunning() const {
  return EventService::Instance().PermanentEventState() == EventState::Ongoing;
}

void FriendboardDialog::RefreshFriendboard() {
  // The state change can arrive when the board is already closed, and a new request would then
  // start the spinner again.
  if (!IsClosed()) {
    Request();
  }
}

// The binding is checked on every request, so the login panel follows the current state at the
// start, on a retry and on an event change. Without an account nothing is sent, and the list,
// messages and spinner of an earlier request are cleared so they don't show along with the panel.
void FriendboardDialog::Request() {
  const bool bound = SnsAccountService::Instance().HasBindFbAccount();
  if (_fbLoginObject) {
    _fbLoginObject->SetActive(!bound);
  }
  if (!bound) {
    HideStates();
    StopSpinner();
    return;
  }
  BoardDialog::Request();
}

// Called by the base's OnStart before the first request.
void FriendboardDialog::SetUpExtras() {
  engine::Ref<FriendboardDialog> self(this);
  if (_colaBonusButton) {
    _colaBonusButton->onClick.Add([] {
      ScreenManager::Instance().ShowDialogSync<DialogBase>(DialogId_FriendboardBonusDialog, false, false);
    });
  }
  if (_loginButton) {
    _loginButton->onClick.Add([] { SnsAccountService::Instance().LoginViaFacebook(); });
  }
  if (_colaBonusIcon) {
    if (const auto icons = UIConfigService::Instance().AwardSkinIconSetting()) {
      if (auto sprite = icons->EventColaSprite()) {
        _colaBonusIcon->sprite = std::move(sprite);
      }
    }
  }
  RefreshBonusNumber();
  // The handler ignores the flag it is given and reads the friend count anew. The token is kept so
  // that OnDestroy can remove the handler.
  _bindToken = SnsAccountService::Instance().OnFbBindedStateUpdate.Add([self](bool) {
    if (self) {
      self->RefreshBonusNumber();
    }
  });
}

void FriendboardDialog::RefreshBonusNumber() {
  if (_bonusNumTMP) {
    // Twelve friends show as "+12".
    _bonusNumTMP->text = engine::Format("+{0}", SnsAccountService::Instance().FacebookFriendsCount());
  }
}

void FriendboardDialog::OnDestroy() {
  if (_bindToken != 0) {
    SnsAccountService::Instance().OnFbBindedStateUpdate.Remove(_bindToken);
    _bindToken = 0;
  }
  // The base must still run, since it stops the spinner and drops the picture subscriptions.
  BoardDialog::OnDestroy();
}

void FriendboardDialog::BuildTemplate(engine::SceneObject& root) {
  BuildParts(root, *ViewBuilder::Dialog<FriendboardDialog>(root, DialogId_FriendleaderDialog));
}

// Takes the dialog as a parameter, so the same layout can be built over an instance that the
// caller created.
void FriendboardDialog::BuildParts(engine::SceneObject& root, FriendboardDialog& board) {
  engine::Ref<FriendboardDialog> dialog(&board);
  engine::Ref<engine::SceneObject> content = BuildBoard(root, board, "FRIENDS", true);
  const engine::Color white = engine::Color::white();
  dialog->_colaBonusButton = ViewBuilder::Button(*content, "ColaBonusButton", {-380, 700}, {260, 100}, {0.2f, 0.2f, 0.3f, 0.6f});
  dialog->_colaBonusIcon = ViewBuilder::Picture(dialog->_colaBonusButton->sceneObject(), "ColaIcon", {-70, 0}, {80, 80}, white);
  dialog->_bonusNumTMP = ViewBuilder::Label(dialog->_colaBonusButton->sceneObject(), "BonusNum", {50, 0}, {150, 90}, 48, white);
  dialog->_fbLoginObject = ViewBuilder::Child(*content, "FacebookLogin", {0, 0}, {900, 500});
  ViewBuilder::Label(*dialog->_fbLoginObject, "Prompt", {0, 120}, {860, 200}, 46, white,
                     "Log in to see how far your friends have come.");
  dialog->_loginButton = ViewBuilder::TextButton(*dialog->_fbLoginObject, "LoginButton", {0, -100}, {480, 130},
                                                 {0.23f, 0.35f, 0.6f, 1.0f}, "Log in");
  // Hidden in the template; the first request shows it if no account is bound.
  dialog->_fbLoginObject->SetActive(false);
}

}  // namespace game
