/*
 * Describes two leader-board calls that share one row type. The general board is a GET and returns
 * the top rows and those near the player; the friends board is a POST, since it has to send a
 * token and an event id. Both replies also give the player's rank and the number of players. The
 * row type adds helpers that work out the shown name and picture from its raw texts.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/online/backend/LumoAPIInput.h"
#include "game/online/backend/LumoAPIOperation.h"
#include "game/online/backend/LumoAPIOutput.h"

namespace game {

struct LeaderBoardTopListInfo {
  std::string user_id, user_name, piture_url, reward_detail;
  std::int32_t rank = 0;
  std::string score_number_part, score_unit_part;
  std::int32_t vip_user = 0;
  std::string country_code, sns_id;

  // `user_name`, or without one the id with the app name replaced by "MorvaneHost".
  std::string DisplayUserName() const;
  // The profile picture of a social id "network_id": none (empty) unless it has exactly those two parts.
  std::string ProfilePictureUrl() const;

  template <class V>
  void Fields(V& v) {
    v("user_id", user_id);
    v("user_name", user_name);
    // The quoted text is the JSON key, so changing its spelling changes which member of the reply
    // is read.
    v("piture_url", piture_url);
    v("reward_detail", reward_detail);
    v("rank", rank);
    v("score_number_part", score_number_part);
    v("score_unit_part", score_unit_part);
    v("vip_user", vip_user);
    v("country_code", country_code);
    v("sns_id", sns_id);
  }
};

struct LeaderBoardAPIOperation : LumoAPIOperation {
  LeaderBoardAPIOperation()
      : LumoAPIOperation("LeaderBoardAPIOperation", "GET", "/qrv/game_event/leader_board/" + UserIdOrNone()) {}
};
struct LeaderBoardAPInput : LumoAPIInput {};
struct LeaderBoardAPIOutput : LumoAPIOutput {
  std::vector<LeaderBoardTopListInfo> top_list;
  std::vector<LeaderBoardTopListInfo> nearby_list;
  // Stays 0 when the reply gives no rank, so 0 cannot be told from a missing value.
  std::int32_t user_rank = 0;
  std::int32_t total_player_count = 0;
  template <class V>
  void Fields(V& v) {
    v("top_list", top_list);
    v("nearby_list", nearby_list);
    v("user_rank", user_rank);
    v("total_player_count", total_player_count);
  }
};

struct FacebookLeaderBoardAPIOperation : LumoAPIOperation {
  FacebookLeaderBoardAPIOperation()
      : LumoAPIOperation("FacebookLeaderBoardAPIOperation", "POST",
                         "/qrv/game_event/facebook_friends_leader_board/" + UserIdOrNone()) {}
};
struct FacebookLeaderBoardAPInput : LumoAPIInput {
  std::string auth_token;
  std::string event_id;
  template <class V>
  void Fields(V& v) {
    // The common members have to be added by hand, because this Fields hides the inherited one.
    LumoAPIInput::Fields(v);
    v("auth_token", auth_token);
    v("event_id", event_id);
  }
};
struct FacebookLeaderBoardAPIOutput : LumoAPIOutput {
  // Rows have the same type as in the general board, so the name and picture helpers work on them
  // too.
  std::vector<LeaderBoardTopListInfo> friends_list;
  std::int32_t user_rank = 0;
  std::int32_t total_player_count = 0;
  template <class V>
  void Fields(V& v) {
    v("friends_list", friends_list);
    v("user_rank", user_rank);
    v("total_player_count", total_player_count);
  }
};

}  // namespace game
