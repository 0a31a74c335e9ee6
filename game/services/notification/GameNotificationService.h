#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/core/DateTime.h"
#include "game/core/MonoSingleton.h"
#include "game/core/TimeSpan.h"
#include "game/services/event/EventState.h"

namespace game {

class UserData;

// Calls the player back while the game is in the background: on pause it schedules the free-box
// and event notifications from the saved box openings and the event state; on resume it cancels
// every scheduled one. Lives for the whole run on the game manager's object.
class GameNotificationService : public MonoSingleton<GameNotificationService> {
 public:
  static constexpr std::int32_t FREEBOX_REFRESH = 0;
  static constexpr std::int32_t FREEBOX_CLAIM = 1;
  static constexpr std::int32_t EVENT_FREEBOX_REFRESH = 2;
  static constexpr std::int32_t EVENT_OPEN = 3;

  static constexpr TimeSpan FreeBoxPeriod = TimeSpan::FromHours(4);
  static constexpr TimeSpan EventFreeBoxPeriod = TimeSpan::FromHours(2);

  // The time-limited event as the pause sees it.
  struct TimedEventNotice {
    EventState state = EventState::None;
    DateTime startTime;
    std::string title;
  };
  using TimedEventSource = std::function<TimedEventNotice()>;

  // Filled by the event service at start-up; without it no event notification is scheduled.
  static void SetTimedEventSource(TimedEventSource source) { TimedEventSlot() = std::move(source); }

  void OnApplicationPause(bool paused) override;

 private:
  static TimedEventSource& TimedEventSlot();
  void ScheduleNotifications(UserData& user, DateTime now);
  void ScheduleMainTownFreeBox(DateTime lastOpen, DateTime now);
  void ScheduleEvent(UserData& user, DateTime now);
  // A delay of zero or less is not scheduled: it would fire as the player leaves.
  static void Schedule(std::int32_t id, TimeSpan delay, const std::string& title, const std::string& message);
};

}  // namespace game
