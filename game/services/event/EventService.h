#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/core/Singleton.h"
#include "game/core/TimeSpan.h"
#include "game/core/TimerService.h"
#include "game/core/config/EventTheme.h"
#include "game/economy/Character.h"
#include "game/economy/GalleryBusiness.h"
#include "game/online/backend/EventCurrentEventInfo.h"
#include "game/player/UserData.h"
#include "game/services/EventType.h"
#include "game/services/RewardItem.h"
#include "game/services/event/EventState.h"
#include "game/services/event/PermanentLeaderBoard.h"
#include "game/services/event/TimeLimitedLeaderBoard.h"

namespace game {

// The backend's time-limited event beside the main town: its state from the event feeds or
// the event the player entered, the task that syncs again at its start or deadline, the cash
// thresholds' rewards and the claim once it has finished. Also the permanent event, whose board
// ranks the bound account's friends by season, and the cards the event rewards refer to.
// Main thread only.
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
  void SyncPermanentEventState();

  EventState TimedEventState() const { return _timedEventState; }
  EventState PermanentEventState() const { return _permanentEventState; }
  const std::optional<EventCurrentEventInfo>& TimedEvent() const { return _timedEvent; }
  const std::optional<EventCurrentEventInfo>& PermanentEvent() const { return _permanentEvent; }
  EventTheme ThemeOfRecentlyEngagedEvent();
  // Of the same record as the theme; shown by the event dialogs.
  float ConvertToColaPercent();
  int ConvertToColaMaxAmount();
  // Until the refresh task fires; the smallest span when none is armed.
  TimeSpan EventRefreshRemainTimeSpan() const;
  // The breakpoint rewards of the event, the i-th for the i-th cash threshold; none without any.
  const std::optional<std::vector<RewardItem>>& EventBreakpointRewardItems();
  int ReachedEventBreakpointCount();
  int EventColaRewardAmount();
  // Only once the event has finished: pays and wipes the event town.
  bool TryClaimEventReward();
  // The time-limited board for the event town, the permanent one otherwise.
  ILeaderBoard& FindLeaderBoardByContentMode(UserData::Content content);
  // The main town's card of that id; in the event town the event reward's, or none.
  GalleryBusiness* FindAssociateBusinessReward(int businessId);
  Character* FindAssociateCharacterReward(int characterId);

  engine::Event<EventState> OnTimedEventStateUpdate;
  engine::Event<EventState> OnPermanentEventStateUpdate;

 private:
  void HandleCurrentTimedEvent(const std::optional<EventCurrentEventInfo>& info);
  void SetReadyToClaim();
  void ScheduleRefreshEventTask(std::int64_t timestampMs);
  void HandleOnContentChanged();
  // The event reward cards, kept in the main town's records so they survive the event town's wipe.
  void RefreshCharacters();
  void RefreshGalleryBusinesses();
  std::optional<EventCurrentEventInfo> RecentlyEngagedEvent();
  std::string RunningEventId(EventState state, const std::optional<EventCurrentEventInfo>& event) const;

  std::optional<EventCurrentEventInfo> _timedEvent;
  EventState _timedEventState = EventState::None;
  TimerService::TaskPtr _refreshGameEventTask;
  std::optional<std::vector<RewardItem>> _eventBreakpointRewardItems;
  TimeLimitedLeaderBoard _timedLeaderBoard;
  std::optional<EventCurrentEventInfo> _permanentEvent;
  EventState _permanentEventState = EventState::None;
  PermanentLeaderBoard _permanentLeaderBoard;
  std::map<int, std::unique_ptr<GalleryBusiness>> _eventRewardGalleryBusinesses;
  std::map<int, std::unique_ptr<Character>> _eventRewardCharacterBusinesses;
  std::uint64_t _unlockToken = 0;
  std::uint64_t _bindToken = 0;
  std::shared_ptr<EventService*> _self;
};

}  // namespace game
