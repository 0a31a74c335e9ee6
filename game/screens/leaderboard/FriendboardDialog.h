#pragma once

#include "game/screens/leaderboard/BoardDialog.h"

namespace game {

// The friends board: the bound account's friends by the season reached in the main town, with
// the friends' cola bonus of the free box; without a bound account it offers the login.
class FriendboardDialog : public BoardDialog {
 public:
  static constexpr float ListMarginHeight = 582.0f;

  engine::Ref<engine::SceneObject> _fbLoginObject;
  engine::Ref<UIButtonPro> _loginButton;
  engine::Ref<engine::Text> _bonusNumTMP;
  engine::Ref<UIButtonPro> _colaBonusButton;
  engine::Ref<engine::Image> _colaBonusIcon;

  // The permanent event's state changed: asks again.
  virtual void RefreshFriendboard();

  static void BuildTemplate(engine::SceneObject& root);
  // The parts of the template over the given dialog.
  static void BuildParts(engine::SceneObject& root, FriendboardDialog& dialog);

 protected:
  float ListMargin() const override { return ListMarginHeight; }
  ILeaderBoard& LeaderBoard() const override;
  const std::vector<LeaderBoardTopListInfo>* List() const override;
  void Fetch(ILeaderBoard& board) override;
  void Request() override;
  bool EventRunning() const override;
  void SetUpExtras() override;
  void OnListShown() override { RefreshBonusNumber(); }
  void OnDestroy() override;

 private:
  void RefreshBonusNumber();

  engine::Event<bool>::Token _bindToken = 0;
};

}  // namespace game
