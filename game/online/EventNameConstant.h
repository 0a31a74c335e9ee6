/*
 * Holds the event names as compile-time strings that the tracking code hands to the analytics and
 * attribution services. Some are complete names; others carry a {0} slot that engine::Format has
 * to fill before the name is sent. The text itself identifies the event to the receiving service,
 * so changing a string there starts a new event instead of renaming the old one.
 */
#pragma once

namespace game {

// The analytics event names. The analytics service's events go through TrackService::LogEvent;
// the attribution milestones (formatted with their number) through LogAppsflyerEvent.
struct EventNameConstant {
  static constexpr const char* OPEN_SHOP = "open_shop";
  static constexpr const char* CLICK_IAP = "click_iap";
  static constexpr const char* SUCCESS_BUY_IAP = "success_buy_iap";
  static constexpr const char* CHECK_BUY_IAP = "check_buy_iap";
  static constexpr const char* BUY_BOXES = "buy_boxes";
  static constexpr const char* CLAIM_FREEBOX = "claim_freebox";
  static constexpr const char* BUY_TIMEWARPS = "buy_timewarps";
  static constexpr const char* BUY_COLAS = "buy_colas";
  static constexpr const char* OPEN_DOUBLECASH = "open_doublecash";
  static constexpr const char* CLICK_VIDEO_DOUBLECASH = "click_video_doublecash";
  static constexpr const char* WATCH_VIDEO_DOUBLECASH = "watch_video_doublecash";
  static constexpr const char* OPEN_FREEBONUS = "open_freebonus";
  static constexpr const char* CLICK_VIDEO_FREEBONUS = "click_video_freebonus";
  static constexpr const char* WATCH_VIDEO_FREEBONUS = "watch_video_freebonus";
  static constexpr const char* CLICK_VIDEO_TOTAL = "click_video_total";
  static constexpr const char* WATCH_VIDEO_TOTAL = "watch_video_total";
  static constexpr const char* COMPLETE_CHAPTERS = "complete_chapters";
  static constexpr const char* COMPLETE_TASKS = "complete_tasks";
  static constexpr const char* OPEN_MAP_EVENT = "open_map_event";
  static constexpr const char* CLAIM_EVENT_REWARD = "claim_event_reward";
  static constexpr const char* OPEN_EVENT_LEADERBOARD = "open_event_leaderboard";
  static constexpr const char* OPEN_EVENT_PROGRESS = "open_event_progress";

  // The slot takes the season number: season 10 gives "unlock_chapter10".
  static constexpr const char* UNLOCK_CHAPTER = "unlock_chapter{0}";
  static constexpr const char* LAUNCH_TIMES = "launch_{0}";
  // Has no slot because it marks a first time, not a count: a flag in the device store keeps it
  // from going out again.
  static constexpr const char* WATCH_VIDEO_HIGH = "watch_video_high";
  static constexpr const char* WATCH_VIDEO_TIMES = "watch_video_{0}";
  static constexpr const char* IAP_USER = "iap_user";
  // The slot takes the US dollar price, so each distinct price is an event of its own.
  static constexpr const char* BUY_IAP = "buy_iap_{0}";
};

}  // namespace game
