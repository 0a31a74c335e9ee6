/*
 * Tracks a time-limited and a permanent event, each as a state plus the backend's record, and pays
 * out the time-limited one. Initialize starts a sync for each as soon as its condition holds;
 * replies set the record and state, then notify listeners. For the time-limited event a timer
 * repeats the sync at the next start or deadline, which carries it from waiting through ongoing to
 * ready to claim. Entering the event town saves the event's record with the player, and that saved
 * id steers later syncs until a claim clears it. The leaderboards read the running event's id from
 * the same state.
 */
#include "game/services/event/EventService.h"

#include <algorithm>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"
#include "game/core/DataManager.h"
#include "game/core/FormatUtils.h"
#include "game/economy/BusinessService.h"
#include "game/economy/CharacterService.h"
#include "game/economy/EconomyContext.h"
#include "game/economy/SavedRecordIndex.h"
#include "game/online/account/SnsAccountService.h"
#include "game/online/backend/Client.h"
#include "game/online/backend/EventAPI.h"
#include "game/online/backend/LumoConfigCache.h"
#include "game/online/backend/NetworkError.h"
#include "game/player/PrefsHelper.h"
#include "game/services/EventBus.h"
#include "game/services/RewardInfo.h"
#include "game/services/RewardUtils.h"
#include "game/core/WhileAlive.h"

namespace game {

namespace {

UserData* Player() { return EconomyContext::Current().userData; }

// Empty both without a player and when no event was saved; SyncTimeLimitedEventState treats the
// two alike and asks for the current event.
std::string SavedEventId() {
  UserData* user = Player();
  return user ? user->LastTimeLimitedEventData()->EventId() : std::string();
}

}  // namespace

// The boards get a function instead of an id, so each request sees the state and record of that
// moment. The functions capture this, which holds because the boards are members of the service.
EventService::EventService()
    : _timedLeaderBoard([this] { return RunningEventId(_timedEventState, _timedEvent); }),
      _permanentLeaderBoard([this] { return RunningEventId(_permanentEventState, _permanentEvent); }),
      _self(std::make_shared<EventService*>(this)) {}

// Both the state and the record must agree: a waiting event, or an ongoing state whose record was
// cleared, gives an empty id, which the boards take as no running event.
std::string EventService::RunningEventId(EventState state, const std::optional<EventCurrentEventInfo>& event) const {
  return state == EventState::Ongoing && event ? event->event_id.value_or("") : std::string();
}

void EventService::Initialize() {
  UserData* user = Player();
  if (!user) {
    return;
  }
  // The player data and the event bus may outlive the service: the handlers hold it weakly.
  const std::weak_ptr<EventService*> weak(_self);
  user->OnContentChanged.Add([weak] {
    if (const auto alive = weak.lock()) {
      (*alive)->HandleOnContentChanged();
    }
  });
  // An unlocked feature is synced at once; otherwise the sync waits for the unlock event and runs
  // a single time.
  if (user->FeatureSwitcher()->IsTimeLimitedEventUnlocked()) {
    SyncTimeLimitedEventState();
  } else {
    _unlockToken = EventBus::Instance().OnNewEventUnlocked.Add([weak](EventType type) {
      const auto alive = weak.lock();
      if (!alive || type != EventType::TIME_LIMITED_EVENT_UNLOCKED) {
        return;
      }
      // The handler takes itself off before it syncs, so a second unlock event does not sync
      // again. From the removal on it uses only its locals, not the captured pointer.
      EventService& service = **alive;
      EventBus::Instance().OnNewEventUnlocked.Remove(service._unlockToken);
      service._unlockToken = 0;
      service.SyncTimeLimitedEventState();
    });
  }
  SnsAccountService& account = SnsAccountService::Instance();
  // The permanent event is looked up only with a bound account. The early return makes this the
  // last step: anything added below it would be skipped for players who are already bound.
  if (account.HasBindFbAccount()) {
    SyncPermanentEventState();
    return;
  }
  _bindToken = account.OnFbBindedStateUpdate.Add([weak](bool bound) {
    const auto alive = weak.lock();
    if (!alive || !bound) {
      return;
    }
    // As with the unlock, the first successful binding removes the handler and starts the sync;
    // updates with bound false leave it waiting.
    EventService& service = **alive;
    SnsAccountService::Instance().OnFbBindedStateUpdate.Remove(service._bindToken);
    service._bindToken = 0;
    service.SyncPermanentEventState();
  });
}

void EventService::SyncPermanentEventState() {
  const auto& misc = LumoConfigCache::Instance().RemoteConfig().misc_config;
  const std::string eventId = misc ? misc->permanent_event_id : std::string();
  // Without a configured id nothing is asked, the state stays as it was and listeners hear
  // nothing.
  if (eventId.empty()) {
    return;
  }
  Client::FetchSpecificEventInfo(eventId,
                                 WhileAlive(_self,
                                            [](EventService& service, const EventCurrentEventInfo& info) {
                                              // A reply without an id drops the stored record. The
                                              // state is changed only for an ongoing event, but
                                              // listeners are told after each reply handled here.
                                              const bool known = !info.event_id.value_or("").empty();
                                              service._permanentEvent =
                                                  known ? std::optional<EventCurrentEventInfo>(info) : std::nullopt;
                                              if (known && info.status.value_or("") == "ongoing") {
                                                service._permanentEventState = EventState::Ongoing;
                                                // Record and state are already set at this point,
                                                // because the board's id function reads both. The
                                                // score is sent without callbacks, as nobody waits
                                                // for the outcome.
                                                if (!PrefsHelper::Instance().HasEngagedPermanentEvent()) {
                                                  service._permanentLeaderBoard.UpdateUserScore(nullptr, nullptr);
                                                }
                                              }
                                              service.OnPermanentEventStateUpdate.Invoke(
                                                  service._permanentEventState);
                                            }),
                                 nullptr);
}

void EventService::SyncTimeLimitedEventState() {
  // A saved event takes precedence over the current one: it is looked up by its own id, so that an
  // event the player took part in can still reach the claim after a newer one has begun.
  const std::string savedId = SavedEventId();
  if (savedId.empty()) {
    Client::FetchGameEventInfo(WhileAlive(_self,
                                          [](EventService& service, const EventFeedsAPIOutput& output) {
                                            service.HandleCurrentTimedEvent(output.current_event);
                                          }),
                               nullptr);
    return;
  }
  Client::FetchSpecificEventInfo(
      savedId,
      WhileAlive(_self,
                 [](EventService& service, const EventCurrentEventInfo& info) {
                   // A reply without a record says nothing about the event: it stays as it was.
                   if (info.event_id.value_or("").empty()) {
                     engine::Log::Warning("[EventService] the event look-up answered without a record");
                     return;
                   }
                   service.HandleCurrentTimedEvent(info);
                 }),
      WhileAlive(_self, [](EventService& service, const NetworkError& error) {
        // The backend no longer knowing the saved event counts as its end, so its reward becomes
        // claimable. Other errors, such as a lost connection, leave the state alone until a later
        // sync.
        if (error.code == UnknownEventCode) {
          service.SetReadyToClaim();
        }
      }));
}

// The stored record is not touched here and may be empty; the reward methods therefore read the
// saved event in this state.
void EventService::SetReadyToClaim() {
  _timedEventState = EventState::ReadyToClaim;
  OnTimedEventStateUpdate.Invoke(_timedEventState);
}

void EventService::HandleCurrentTimedEvent(const std::optional<EventCurrentEventInfo>& info) {
  // Starting from None covers a missing record and any status not listed below. A missing record
  // leaves _timedEvent as it was, but the None state keeps it from counting as running.
  _timedEventState = EventState::None;
  if (info) {
    _timedEvent = info;
    const std::string status = info->status.value_or("");
    if (status == "waiting") {
      // The timer is set for the start here and for the deadline below; each time it fires, a new
      // sync fetches the status that follows.
      ScheduleRefreshEventTask(info->start_timestamp);
      _timedEventState = EventState::Waiting;
    } else if (status == "ongoing") {
      ScheduleRefreshEventTask(info->deadline_timestamp);
      _timedEventState = EventState::Ongoing;
      if (info->config && info->config->event_map) {
        LumoConfigCache::Instance().SetEventMapBonusConfig(*info->config->event_map);
      }
    } else if (status == "finished") {
      const std::string savedId = SavedEventId();
      // With "A" saved, a finished "A" is ready to claim and a finished "B" gives None. The check
      // for an empty saved id keeps a record without an id from matching a player without a saved
      // event.
      _timedEventState = !savedId.empty() && info->event_id.value_or("") == savedId ? EventState::ReadyToClaim
                                                                                    : EventState::None;
    }
  }
  if (info) {
    engine::Log::Info(engine::Format("[EventService] the time-limited event {0} is {1}", info->event_id.value_or(""),
                                     info->status.value_or("")));
  }
  // Listeners are told last, when state, record and timer all belong to the new reply.
  OnTimedEventStateUpdate.Invoke(_timedEventState);
}

void EventService::ScheduleRefreshEventTask(std::int64_t timestampMs) {
  TimerService* timer = EconomyContext::Current().timer.Get();
  if (!timer) {
    return;
  }
  const DateTime now = timer->UtcNow();
  const DateTime at = FormatUtils::TimestampToDateTime(static_cast<double>(timestampMs));
  // The task sits in the timer service, so it holds the service weakly and does nothing once the
  // service is gone.
  auto sync = [weak = std::weak_ptr<EventService*>(_self)] {
    if (const auto alive = weak.lock()) {
      (*alive)->SyncTimeLimitedEventState();
    }
  };
  // One task serves all refreshes: a later sync moves the existing one, so that start and deadline
  // never have two timers running side by side.
  if (_refreshGameEventTask) {
    _refreshGameEventTask = timer->ChangeTimerTask(_refreshGameEventTask, now, at, sync, false);
  } else {
    _refreshGameEventTask = timer->AddTimerTask(now, at, sync, false);
  }
}

void EventService::HandleOnContentChanged() {
  UserData* user = Player();
  if (user && user->ContentMode() == UserData::Content::Permanent) {
    engine::Log::Info("[EventService] back in the main town");
  }
  // Without a record from a sync there is nothing to save, so entering the event town before the
  // first reply ends here.
  if (!user || user->ContentMode() != UserData::Content::TimeLimitedEvent || !_timedEvent) {
    return;
  }
  engine::Log::Info("[EventService] entered the event town of " + _timedEvent->event_id.value_or(""));
  const auto saved = user->LastTimeLimitedEventData();
  // The record is written only when the event differs from the saved one; coming back to the same
  // event leaves the saved data as it is.
  if (saved->EventId() != _timedEvent->event_id.value_or("")) {
    _timedEvent->SaveTo(*saved);
  }
  // The first score goes out after the save, so that the saved data already belongs to this event.
  if (!saved->HasEngagedEvent()) {
    _timedLeaderBoard.UpdateUserScore(nullptr, nullptr);
  }
  RefreshCharacters();
  RefreshGalleryBusinesses();
}

void EventService::RefreshCharacters() {
  // This destroys the characters built on the last entry. Pointers handed out by
  // FindAssociateCharacterReward in the event town end here and must not be kept across a content
  // change.
  _eventRewardCharacterBusinesses.clear();
  UserData* user = Player();
  const std::vector<CharacterConfig>* configs = DataManager::Instance().EventRewardCharacterConfigs();
  if (!user || !configs) {
    return;
  }
  // The records come from the permanent data because the reward must outlast the event: a claim
  // replaces the event's user data, but not these.
  SavedRecordIndex<CharacterData> records(user->PermanentUserData()->CharactersData(), &CharacterData::CharacterID,
                                          &CharacterData::SetCharacterID);
  for (const CharacterConfig& config : *configs) {
    auto character = std::make_unique<Character>(records.Take(config.Id()), config);
    if (config.AutoUnlocked() && !character->IsUnlocked()) {
      character->Unlock();
    }
    // The map owns the character; if an id is listed twice, the later entry replaces the earlier
    // one.
    _eventRewardCharacterBusinesses[config.Id()] = std::move(character);
  }
}

void EventService::RefreshGalleryBusinesses() {
  // Cleared before the checks, so with no player or no configs the look-ups find nothing instead
  // of businesses from the previous event. Pointers to the old ones end here too.
  _eventRewardGalleryBusinesses.clear();
  UserData* user = Player();
  const std::vector<BusinessConfig>* configs = DataManager::Instance().EventRewardBusinessConfigs();
  if (!user || !configs || configs->empty()) {
    return;
  }
  SavedRecordIndex<GalleryBusinessData> records(user->PermanentUserData()->GalleryBusinessesData(),
                                                &GalleryBusinessData::BusinessID, &GalleryBusinessData::SetBusinessID);
  for (const BusinessConfig& config : *configs) {
    _eventRewardGalleryBusinesses[config.Id()] = std::make_unique<GalleryBusiness>(records.Take(config.Id()), config);
  }
}

ILeaderBoard& EventService::FindLeaderBoardByContentMode(UserData::Content content) {
  if (content == UserData::Content::TimeLimitedEvent) {
    return _timedLeaderBoard;
  }
  // Any content other than the time-limited event, the main town included, gets the permanent
  // board.
  return _permanentLeaderBoard;
}

namespace {

bool InEventTown() {
  UserData* user = Player();
  return user && user->ContentMode() == UserData::Content::TimeLimitedEvent;
}

// Gives null for an unknown id. The map keeps ownership, so the pointer lasts only until the map
// is next rebuilt.
template <class Item>
Item* FindIn(const std::map<int, std::unique_ptr<Item>>& items, int id) {
  const auto found = items.find(id);
  return found == items.end() ? nullptr : found->second.get();
}

}  // namespace

// In the event town an id missing from the event's own map gives null; there is no fallback to the
// main town's gallery.
GalleryBusiness* EventService::FindAssociateBusinessReward(int businessId) {
  return InEventTown() ? FindIn(_eventRewardGalleryBusinesses, businessId)
                       : BusinessService::Instance().FindBusinessInGalleryById(businessId);
}

Character* EventService::FindAssociateCharacterReward(int characterId) {
  return InEventTown() ? FindIn(_eventRewardCharacterBusinesses, characterId)
                       : CharacterService::Instance().FindCharacterById(characterId);
}

std::optional<EventCurrentEventInfo> EventService::RecentlyEngagedEvent() {
  // While the event waits or runs, the fetched record is the current one. In the other states the
  // player's saved copy answers, which keeps the theme and cola values available after the event
  // has ended.
  if (_timedEventState == EventState::Ongoing || _timedEventState == EventState::Waiting) {
    return _timedEvent;
  }
  if (UserData* user = Player()) {
    return EventCurrentEventInfo::Saved(*user->LastTimeLimitedEventData());
  }
  return std::nullopt;
}

EventTheme EventService::ThemeOfRecentlyEngagedEvent() {
  const auto event = RecentlyEngagedEvent();
  return event ? event->EventTheme() : EventTheme::MainMap;
}

float EventService::ConvertToColaPercent() {
  const auto event = RecentlyEngagedEvent();
  // Without an event, a default record supplies the value, so the fallback stays defined in one
  // place.
  return (event ? *event : EventCurrentEventInfo{}).ConvertToColaPercent();
}

int EventService::ConvertToColaMaxAmount() {
  const auto event = RecentlyEngagedEvent();
  return (event ? *event : EventCurrentEventInfo{}).ConvertToColaMaxAmount();
}

TimeSpan EventService::EventRefreshRemainTimeSpan() const {
  // MinValue marks that no refresh was ever scheduled, which a caller can tell from a time that
  // has just run out.
  return _refreshGameEventTask ? _refreshGameEventTask->RemainingTime() : TimeSpan::MinValue();
}

const std::optional<std::vector<RewardItem>>& EventService::EventBreakpointRewardItems() {
  // The list is parsed once and kept until a claim resets it. The returned reference is to that
  // member, so it must not be used after the reset.
  if (_eventBreakpointRewardItems) {
    return _eventBreakpointRewardItems;
  }
  std::optional<EventCurrentEventInfo> event;
  if (_timedEventState == EventState::Ongoing || _timedEventState == EventState::Waiting) {
    event = _timedEvent;
  } else if (_timedEventState == EventState::ReadyToClaim && Player()) {
    event = EventCurrentEventInfo::Saved(*Player()->LastTimeLimitedEventData());
  }
  const std::string text =
      event && event->reward_config ? event->reward_config->event_breakpoint_reward_list.value_or("") : "";
  // An empty text is not cached, so a later call tries again once a state or record supplies one.
  if (text.empty()) {
    return _eventBreakpointRewardItems;
  }
  std::vector<RewardItem> items;
  std::stringstream pieces(text);
  // "a;b" gives the pieces "a" and "b". A piece that yields no item is logged and left out, so the
  // list can be shorter than the text.
  for (std::string piece; std::getline(pieces, piece, ';');) {
    if (auto item = RewardUtils::GenerateRewardItem(piece, RewardFilter::NoFilter)) {
      items.push_back(std::move(*item));
    } else {
      engine::Log::Warning("empty reward item with single rewardId " + piece);
    }
  }
  // Stored even if no piece was usable; a caller must check both that the list exists and that it
  // is not empty.
  _eventBreakpointRewardItems = std::move(items);
  return _eventBreakpointRewardItems;
}

int EventService::ReachedEventBreakpointCount() {
  UserData* user = Player();
  return user ? user->LastTimeLimitedEventData()->ReachedCashRequirementBreakpointCount() : 0;
}

int EventService::EventColaRewardAmount() {
  UserData* user = Player();
  if (_timedEventState != EventState::ReadyToClaim || !user) {
    return 0;
  }
  // Assuming a positive balance, the division rounds down, so a balance smaller than the divisor
  // pays nothing, and the maximum caps large ones.
  return std::clamp(user->EventUserData()->Cola() / ColaPayoutDivisor, 0, ColaPayoutMaximum);
}

// Pays the reward, then clears the event and looks for the next one. False means that nothing was
// paid or changed.
bool EventService::TryClaimEventReward() {
  UserData* user = Player();
  if (_timedEventState != EventState::ReadyToClaim || !user) {
    return false;
  }
  // Thresholds beyond the listed rewards pay the listed ones.
  const int reached = ReachedEventBreakpointCount();
  const auto& items = EventBreakpointRewardItems();
  if (items && reached > 0 && !items->empty()) {
    auto reward = std::make_shared<RewardInfo>();
    // With 3 rewards listed, 2 thresholds reached pay the first 2, and 5 reached pay all 3.
    const auto count = std::min(items->size(), static_cast<std::size_t>(reached));
    reward->RewardItems.assign(items->begin(), items->begin() + static_cast<std::ptrdiff_t>(count));
    RewardUtils::ClaimReward(reward);
  }
  // The amount must be read before the resets below: it comes from the event's user data and is 0
  // in any state but ReadyToClaim.
  const int cola = EventColaRewardAmount();
  if (cola > 0) {
    user->AddCurrency(UserData::Currency::Cola, cola);
  }
  engine::Log::Info(engine::Format("[EventService] claimed the event {0}: {1} thresholds, {2} cola",
                                   user->LastTimeLimitedEventData()->EventId(), reached, cola));
  user->SetEventUserData(std::make_shared<UserVariedData>());
  // Fresh saved data clears the saved event, so a second claim has no old progress to pay from and
  // the sync below asks for the current event.
  user->SetLastTimeLimitedEventData(std::make_shared<TimeLimitedEventData>());
  _eventBreakpointRewardItems.reset();
  // Leaving ReadyToClaim before listeners are told makes a claim from inside a listener return
  // false.
  _timedEventState = EventState::None;
  OnTimedEventStateUpdate.Invoke(_timedEventState);
  SyncTimeLimitedEventState();
  return true;
}

}  // namespace game
