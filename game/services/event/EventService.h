#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/core/Singleton.h"
#include "game/core/TimeSpan.h"
#include "game/core/TimerService.h"
#include "game/core/config/EventTheme.h"
#include "game/online/backend/EventCurrentEventInfo.h"
#include "game/services/EventType.h"
#include "game/services/RewardItem.h"
#include "game/services/event/EventState.h"
#include "game/services/event/TimeLimitedLeaderBoard.h"

namespace game {

class UserData;

// The backend's time-limited event beside the main town: its state from the event feeds or
// the event the player entered, the task that syncs again at its start or deadline, the cash
// thresholds' rewards and the claim once it has finished. Main thread only.
class EventService : public Singleton<EventService> {
 public:
  // The claim pays the event town's cola divided by this, up to the maximum.
  static constexpr int ColaPayoutDivisor = 4;
  static constexpr int ColaPayoutMaximum = 500;
  // The backend's answer for an event it no longer knows.
  static constexpr int UnknownEventCode = 955;

  EventService();

  void Initialize();
  void SyncTimeLimitedEventState();

  EventState TimedEventState() const { return _timedEventState; }
  const std::optional<EventCurrentEventInfo>& TimedEvent() const { return _timedEvent; }
  EventTheme ThemeOfRecentlyEngagedEvent();
  // The breakpoint rewards of the event, the i-th for the i-th cash threshold; none without any.
  const std::optional<std::vector<RewardItem>>& EventBreakpointRewardItems();
  int ReachedEventBreakpointCount();
  int EventColaRewardAmount();
  // Only once the event has finished: pays and wipes the event town.
  bool TryClaimEventReward();
  // Of the event running now.
  TimeLimitedLeaderBoard& TimedLeaderBoard() { return _timedLeaderBoard; }

  engine::Event<EventState> OnTimedEventStateUpdate;

 private:
  void HandleCurrentTimedEvent(const std::optional<EventCurrentEventInfo>& info);
  void SetReadyToClaim();
  void ScheduleRefreshEventTask(std::int64_t timestampMs);
  void HandleOnContentChanged();
  std::optional<EventCurrentEventInfo> RecentlyEngagedEvent();

  std::optional<EventCurrentEventInfo> _timedEvent;
  EventState _timedEventState = EventState::None;
  TimerService::TaskPtr _refreshGameEventTask;
  std::optional<std::vector<RewardItem>> _eventBreakpointRewardItems;
  TimeLimitedLeaderBoard _timedLeaderBoard;
  std::uint64_t _unlockToken = 0;
  std::shared_ptr<EventService*> _self;
};

}  // namespace game
