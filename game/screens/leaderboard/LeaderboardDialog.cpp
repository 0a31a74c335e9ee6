/*
 * Supplies the shared board with the ranking of the time-limited event: its data source, its rows,
 * its fetch and its running check.
 */
#include "game/screens/leaderboard/LeaderboardDialog.h"

#include "engine/scene/SceneObject.h"
#include "game/services/event/EventService.h"
#include "game/ui/ViewBuilder.h"

namespace game {

ILeaderBoard& LeaderboardDialog::LeaderBoard() const {
  return EventService::Instance().FindLeaderBoardByContentMode(UserData::Content::TimeLimitedEvent);
}

const std::vector<LeaderBoardTopListInfo>* LeaderboardDialog::List() const {
  const auto& cached = LeaderBoard().CachedLeaderBoardAPIOutput();
  // Without a cached reply the base gets null and shows the error state with the retry button.
  return cached ? &cached->top_list : nullptr;
}

void LeaderboardDialog::Fetch(ILeaderBoard& board) {
  board.RefreshGeneralUsersLeaderBoard(Succeeded<LeaderBoardAPIOutput>(), Failed());
}

bool LeaderboardDialog::EventRunning() const { return EventService::Instance().TimedEventState() == EventState::Ongoing; }

void LeaderboardDialog::BuildTemplate(engine::SceneObject& root) {
  engine::Ref<LeaderboardDialog> dialog = ViewBuilder::Dialog<LeaderboardDialog>(root, DialogId_LeaderboardDialog);
  // Passing false builds general rows; the own row's type later makes the list create the same
  // kind.
  BuildBoard(root, *dialog, "LEADERBOARD", false);
}

}  // namespace game
