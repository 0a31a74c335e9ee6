/*
 * Schedules reminders when the game is paused and cancels them all when it resumes. A pause reads
 * the current user and time, checks the player's settings and progress, and then works out delays
 * for the main town's free box and for the time-limited event. All of them pass through Schedule,
 * which drops delays that are not positive. The fixed ids tell the kinds of reminder apart.
 */
#include "game/services/notification/GameNotificationService.h"

#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"
#include "game/economy/EconomyContext.h"
#include "game/player/UserData.h"
#include "game/services/notification/AndroidNotificationController.h"
#include "game/services/notification/NotificationService.h"

namespace game {

namespace {

constexpr const char* FreeBoxTitle = "🎁Free Box";
constexpr const char* EventBoxTitle = "🎁Event Box";
constexpr const char* NewEventTitle = "🎉New Event";

}  // namespace

GameNotificationService::TimedEventSource& GameNotificationService::TimedEventSlot() {
  static TimedEventSource source;
  return source;
}

void GameNotificationService::OnApplicationPause(bool paused) {
  if (!paused) {
    AndroidNotificationController::CancelAll();
    return;
  }
  const EconomyContext& context = EconomyContext::Current();
  if (context.userData) {
    ScheduleNotifications(*context.userData, context.UtcNow());
  }
}

void GameNotificationService::ScheduleNotifications(UserData& user, DateTime now) {
  if (!user.SettingSwicher()->NotificationOn()) {
    return;
  }
  if (!NotificationService::notificationInited()) {
    NotificationService::RequestPermission();
  }
  // This return comes before both kinds of reminder, so the event ones also wait for the free box
  // to be unlocked.
  if (!user.FeatureSwitcher()->IsFreeBoxUnlocked()) {
    return;
  }
  const auto main = user.PermanentUserData();
  const DateTime lastOpen = main->StoreData()->FreeBoxLastOpenTime();
  // MinValue stands for a box never opened, which leaves no moment to count from. The event check
  // below still runs in that case.
  if (lastOpen != DateTime::MinValue()) {
    ScheduleMainTownFreeBox(lastOpen, now);
  }
  // The first season index that passes is 6.
  if (main->ActiveSeasonIndex() > 5) {
    ScheduleEvent(user, now);
  }
}

void GameNotificationService::ScheduleMainTownFreeBox(DateTime lastOpen, DateTime now) {
  const TimeSpan elapsed = now - lastOpen;
  const char* missedMessage = "You've missed a box. Don't miss next one. Come back and take it!";
  // One hour after opening, the ready message is due in 3 hours and the missed one in 7. At
  // exactly 4 hours the first delay is zero and Schedule drops it, leaving only the missed
  // message, due in 4 hours.
  if (elapsed <= FreeBoxPeriod) {
    Schedule(FREEBOX_REFRESH, FreeBoxPeriod - elapsed, FreeBoxTitle, "Free box is ready! Come and open it!");
    Schedule(FREEBOX_CLAIM, FreeBoxPeriod + FreeBoxPeriod - elapsed, FreeBoxTitle, missedMessage);
    return;
  }
  // To the end of the current four-hour period counted from the last opening.
  const std::int64_t periods = static_cast<std::int64_t>(elapsed.TotalHours()) / 4;
  // With 9.5 hours elapsed, 9 / 4 gives 2 whole periods, the current one began at 8 hours, and the
  // message is due in 2.5 hours. The divisor 4 has to match FreeBoxPeriod, or the start of the
  // period would be wrong.
  const TimeSpan periodStart = TimeSpan::FromTicks(FreeBoxPeriod.ticks * periods);
  Schedule(FREEBOX_CLAIM, FreeBoxPeriod - (elapsed - periodStart), FreeBoxTitle, missedMessage);
}

void GameNotificationService::ScheduleEvent(UserData& user, DateTime now) {
  const TimedEventSource& source = TimedEventSlot();
  if (!source) {
    return;
  }
  // Asked at each pause, so the reminder follows the event's state at that moment.
  const TimedEventNotice event = source();
  if (event.state == EventState::Ongoing) {
    const DateTime lastOpen = user.EventUserData()->StoreData()->FreeBoxLastOpenTime();
    // An event box never opened counts as opened just now, which gives the full two hours. Once
    // more than two hours have passed, the box is already waiting and no reminder is set.
    const TimeSpan elapsed = lastOpen == DateTime::MinValue() ? TimeSpan::Zero() : now - lastOpen;
    if (elapsed <= EventFreeBoxPeriod) {
      Schedule(EVENT_FREEBOX_REFRESH, EventFreeBoxPeriod - elapsed, EventBoxTitle,
               "Free event box is ready now, don't make it wait for so long.");
    }
  } else if (event.state == EventState::Waiting) {
    // Negative if the start has already passed, in which case Schedule sets nothing.
    const TimeSpan delay = event.startTime - now;
    Schedule(EVENT_OPEN, delay, NewEventTitle, event.title + " is open now. Come to join us!");
    engine::Log::Info(engine::Format("notify in {0}", static_cast<std::int64_t>(delay.TotalSeconds())));
  }
}

void GameNotificationService::Schedule(std::int32_t id, TimeSpan delay, const std::string& title,
                                       const std::string& message) {
  if (delay <= TimeSpan::Zero()) {
    return;
  }
  NotificationInfo info;
  info.Id = id;
  info.Delay = delay;
  info.Title = title;
  info.Message = message;
  NotificationService::SendNotification(info);
}

}  // namespace game
