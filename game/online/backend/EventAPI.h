/*
 * Describes the event calls as sets of small records: an operation with method and route, an input
 * for the body and, where the reply has members to read, an output. Each Fields method hands its
 * members with their JSON keys to a visitor. The GET inputs add nothing and inherit the common
 * members, while the POST inputs list their own after them. Every route ends in the current user
 * id.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/online/backend/EventCurrentEventInfo.h"
#include "game/online/backend/LumoAPIInput.h"
#include "game/online/backend/LumoAPIOperation.h"
#include "game/online/backend/LumoAPIOutput.h"

namespace game {

// Records of the event routes: feeds, one event, winner check, score update, reward claim.

struct EventFeedsAPIOperation : LumoAPIOperation {
  // The id is read once, during construction. An operation built before there is a user keeps the
  // route "/qrv/game_event/event_feeds/no_user_id" even if a user arrives later, so build a new
  // one for each call.
  EventFeedsAPIOperation()
      : LumoAPIOperation("EventFeedsAPIOperation", "GET", "/qrv/game_event/event_feeds/" + UserIdOrNone()) {}
};
struct EventFeedsAPInput : LumoAPIInput {};
struct EventFeedsAPIOutput : LumoAPIOutput {
  // Either event can be empty, so test it before use.
  std::optional<EventCurrentEventInfo> current_event;
  std::optional<EventCurrentEventInfo> finished_event;
  template <class V>
  void Fields(V& v) {
    v("current_event", current_event);
    v("finished_event", finished_event);
  }
};

struct EventSpecificAPIOperation : LumoAPIOperation {
  EventSpecificAPIOperation()
      : LumoAPIOperation("EventSpecificAPIOperation", "GET", "/qrv/game_event/specific_event/" + UserIdOrNone()) {}
};
struct EventSpecificAPInput : LumoAPIInput {};

struct EventWinnerAPIOperation : LumoAPIOperation {
  EventWinnerAPIOperation()
      : LumoAPIOperation("EventWinnerAPIOperation", "GET",
                         "/qrv/game_event/check_is_event_winner/" + UserIdOrNone()) {}
};
struct EventWinnerAPInput : LumoAPIInput {};
struct EventWinnerAPIOutput : LumoAPIOutput {
  bool is_winner = false;
  std::int32_t has_got_reward = 0;
  std::int32_t rank = 0;
  template <class V>
  void Fields(V& v) {
    v("is_winner", is_winner);
    v("has_got_reward", has_got_reward);
    v("rank", rank);
  }
};

struct EventUpdateScoreAPIOperation : LumoAPIOperation {
  EventUpdateScoreAPIOperation()
      : LumoAPIOperation("EventUpdateScoreAPIOperation", "POST", "/qrv/game_event/update_score/" + UserIdOrNone()) {}
};
struct EventUpdateScoreAPInput : LumoAPIInput {
  std::string event_id;
  // The score travels as two texts, and both are needed to express it; the reply's user record
  // splits it the same way.
  std::string score_number_part;
  std::string score_unit_part;
  std::optional<std::string> sub_event_id;
  template <class V>
  void Fields(V& v) {
    // This Fields hides the one in the base, so without the call the body would lack client name,
    // version and timestamp. Calling it first keeps them at the front.
    LumoAPIInput::Fields(v);
    v("event_id", event_id);
    v("score_number_part", score_number_part);
    v("score_unit_part", score_unit_part);
    v("sub_event_id", sub_event_id);
  }
};
struct EventUserRecordInfo {
  std::string user_id, score_number_part, score_unit_part, event_id;
  std::int32_t has_got_reward = 0;
  template <class V>
  void Fields(V& v) {
    v("user_id", user_id);
    v("score_number_part", score_number_part);
    v("score_unit_part", score_unit_part);
    v("event_id", event_id);
    v("has_got_reward", has_got_reward);
  }
};
struct EventUpdateScoreAPIOutput : LumoAPIOutput {
  bool is_new_high_score = false;
  std::optional<EventUserRecordInfo> user_record;
  template <class V>
  void Fields(V& v) {
    v("is_new_high_score", is_new_high_score);
    v("user_record", user_record);
  }
};

struct RewardUpdateOperation : LumoAPIOperation {
  RewardUpdateOperation()
      : LumoAPIOperation("RewardUpdateOperation", "POST",
                         "/qrv/game_event/get_leader_board_reward/" + UserIdOrNone()) {}
};
struct RewardUpdateInput : LumoAPIInput {
  std::string event_id;
  template <class V>
  void Fields(V& v) {
    LumoAPIInput::Fields(v);
    v("event_id", event_id);
  }
};
// Inherits the empty Fields, so no member of the reply body is read into it.
struct RewardUpdateOutput : LumoAPIOutput {};

}  // namespace game
