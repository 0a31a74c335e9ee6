#pragma once

#include "game/screens/leaderboard/BoardDialog.h"

namespace game {

// The event leaderboard: the running time-limited event's players by the cash earned in the
// event town.
class LeaderboardDialog : public BoardDialog {
 public:
  static constexpr float ListMarginHeight = 474.6f;

  static void BuildTemplate(engine::SceneObject& root);

 protected:
  float ListMargin() const override { return ListMarginHeight; }
  ILeaderBoard& LeaderBoard() const override;
  const std::vector<LeaderBoardTopListInfo>* List() const override;
  void Fetch(ILeaderBoard& board) override;
  bool EventRunning() const override;
};

}  // namespace game
