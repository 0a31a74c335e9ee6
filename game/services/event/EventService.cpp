#include "game/services/event/EventService.h"

#include <algorithm>
#include <sstream>

#include "engine/core/Log.h"
#include "game/core/FormatUtils.h"
#include "game/economy/EconomyContext.h"
#include "game/online/backend/Client.h"
#include "game/online/backend/EventAPI.h"
#include "game/online/backend/LumoConfigCache.h"
#include "game/online/backend/NetworkError.h"
#include "game/player/UserData.h"
#include "game/services/EventBus.h"
#include "game/services/RewardInfo.h"
#include "game/services/RewardUtils.h"
#include "game/core/WhileAlive.h"

namespace game {

namespace {

UserData* Player() { return EconomyContext::Current().userData; }

std::string SavedEventId() {
  UserData* user = Player();
  return user ? user->LastTimeLimitedEventData()->EventId() : std::string();
}

}  // namespace

EventService::EventService()
    : _timedLeaderBoard([this] {
        return _timedEventState == EventState::Ongoing && _timedEvent ? _timedEvent->event_id.value_or("")
                                                                     : std::string();
      }),
      _self(std::make_shared<EventService*>(this)) {}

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
  if (user->FeatureSwitcher()->IsTimeLimitedEventUnlocked()) {
    SyncTimeLimitedEventState();
    return;
  }
  _unlockToken = EventBus::Instance().OnNewEventUnlocked.Add([weak](EventType type) {
    const auto alive = weak.lock();
    if (!alive || type != EventType::TIME_LIMITED_EVENT_UNLOCKED) {
      return;
    }
    EventService& service = **alive;
    EventBus::Instance().OnNewEventUnlocked.Remove(service._unlockToken);
    service._unlockToken = 0;
    service.SyncTimeLimitedEventState();
  });
}

void EventService::SyncTimeLimitedEventState() {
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
        if (error.code == UnknownEventCode) {
          service.SetReadyToClaim();
        }
      }));
}

void EventService::SetReadyToClaim() {
  _timedEventState = EventState::ReadyToClaim;
  OnTimedEventStateUpdate.Invoke(_timedEventState);
}

void EventService::HandleCurrentTimedEvent(const std::optional<EventCurrentEventInfo>& info) {
  _timedEventState = EventState::None;
  if (info) {
    _timedEvent = info;
    const std::string status = info->status.value_or("");
    if (status == "waiting") {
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
      _timedEventState = !savedId.empty() && info->event_id.value_or("") == savedId ? EventState::ReadyToClaim
                                                                                    : EventState::None;
    }
  }
  OnTimedEventStateUpdate.Invoke(_timedEventState);
}

void EventService::ScheduleRefreshEventTask(std::int64_t timestampMs) {
  TimerService* timer = EconomyContext::Current().timer.Get();
  if (!timer) {
    return;
  }
  const DateTime now = timer->UtcNow();
  const DateTime at = FormatUtils::TimestampToDateTime(static_cast<double>(timestampMs));
  auto sync = [weak = std::weak_ptr<EventService*>(_self)] {
    if (const auto alive = weak.lock()) {
      (*alive)->SyncTimeLimitedEventState();
    }
  };
  if (_refreshGameEventTask) {
    _refreshGameEventTask = timer->ChangeTimerTask(_refreshGameEventTask, now, at, sync, false);
  } else {
    _refreshGameEventTask = timer->AddTimerTask(now, at, sync, false);
  }
}

void EventService::HandleOnContentChanged() {
  UserData* user = Player();
  if (!user || user->ContentMode() != UserData::Content::TimeLimitedEvent || !_timedEvent) {
    return;
  }
  const auto saved = user->LastTimeLimitedEventData();
  if (saved->EventId() != _timedEvent->event_id.value_or("")) {
    _timedEvent->SaveTo(*saved);
  }
  if (!saved->HasEngagedEvent()) {
    _timedLeaderBoard.UpdateUserScore(nullptr, nullptr);
  }
}

std::optional<EventCurrentEventInfo> EventService::RecentlyEngagedEvent() {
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

const std::optional<std::vector<RewardItem>>& EventService::EventBreakpointRewardItems() {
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
  if (text.empty()) {
    return _eventBreakpointRewardItems;
  }
  std::vector<RewardItem> items;
  std::stringstream pieces(text);
  for (std::string piece; std::getline(pieces, piece, ';');) {
    if (auto item = RewardUtils::GenerateRewardItem(piece, RewardFilter::NoFilter)) {
      items.push_back(std::move(*item));
    } else {
      engine::Log::Warning("empty reward item with single rewardId " + piece);
    }
  }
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
  return std::clamp(user->EventUserData()->Cola() / ColaPayoutDivisor, 0, ColaPayoutMaximum);
}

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
    const auto count = std::min(items->size(), static_cast<std::size_t>(reached));
    reward->RewardItems.assign(items->begin(), items->begin() + static_cast<std::ptrdiff_t>(count));
    RewardUtils::ClaimReward(reward);
  }
  const int cola = EventColaRewardAmount();
  if (cola > 0) {
    user->AddCurrency(UserData::Currency::Cola, cola);
  }
  user->SetEventUserData(std::make_shared<UserVariedData>());
  user->SetLastTimeLimitedEventData(std::make_shared<TimeLimitedEventData>());
  _eventBreakpointRewardItems.reset();
  _timedEventState = EventState::None;
  OnTimedEventStateUpdate.Invoke(_timedEventState);
  SyncTimeLimitedEventState();
  return true;
}

}  // namespace game
