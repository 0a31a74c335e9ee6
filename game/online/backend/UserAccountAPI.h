/*
 * Gives each call three records: an operation with name, method and path, an input for the body
 * and an output for the reply. The inputs visit the base record's fields before their own. The
 * outputs all hold an optional user, so a caller must check that one came back before using it.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/online/backend/LumoAPIInput.h"
#include "game/online/backend/LumoAPIOperation.h"
#include "game/online/backend/LumoAPIOutput.h"
#include "game/online/backend/LumoUser.h"

namespace game {

// Records of the user routes that change the backend user: profile update, coin cost, video bonus.

struct UpdateCurrentUserAPIOperation : LumoAPIOperation {
  // The path takes the user id at construction, so an operation built before the id changes keeps
  // the old one.
  UpdateCurrentUserAPIOperation()
      : LumoAPIOperation("UpdateCurrentUserAPIOperation", "POST", "/user/" + UserIdOrNone()) {}
};
struct UpdateCurrentUserAPIInput : LumoAPIInput {
  std::string action;
  std::optional<LumoUser> user;
  template <class V>
  void Fields(V& v) {
    LumoAPIInput::Fields(v);
    v("action", action);
    v("user", user);
  }
};
struct UpdateCurrentUserAPIOutput : LumoAPIOutput {
  std::optional<LumoUser> user;
  template <class V>
  void Fields(V& v) {
    v("user", user);
  }
};

struct DeductCoinsAPIOperation : LumoAPIOperation {
  DeductCoinsAPIOperation() : LumoAPIOperation("DeductCoinsAPIOperation", "POST", "/coins/cost/" + UserIdOrNone()) {}
};
struct DeductCoinsAPIInput : LumoAPIInput {
  std::int64_t cost_coins = 0;
  std::string reason;
  template <class V>
  void Fields(V& v) {
    LumoAPIInput::Fields(v);
    v("cost_coins", cost_coins);
    v("reason", reason);
  }
};
struct DeductCoinsAPIOutput : LumoAPIOutput {
  std::optional<LumoUser> user;
  // Zero until the visitor writes it, so an absent key and an explicit 0 look alike if the visitor
  // leaves missing keys untouched.
  std::int32_t error_code = 0;
  std::string error_msg;
  template <class V>
  void Fields(V& v) {
    v("user", user);
    v("error_code", error_code);
    v("error_msg", error_msg);
  }
};

struct WatchVideoAPIOperation : LumoAPIOperation {
  WatchVideoAPIOperation()
      : LumoAPIOperation("WatchVideoAPIOperation", "POST", "/bonus/video_bonus/" + UserIdOrNone()) {}
};
struct WatchVideoAPIInput : LumoAPIInput {
  // The amount in the request; the reply has its own in reward, and nothing here ties the two
  // together.
  std::int32_t game_reward = 0;
  template <class V>
  void Fields(V& v) {
    LumoAPIInput::Fields(v);
    v("game_reward", game_reward);
  }
};
struct WatchVideoAPIOutput : LumoAPIOutput {
  std::optional<LumoUser> user;
  std::int32_t reward = 0;
  std::int32_t error_code = 0;
  std::string error_msg;
  template <class V>
  void Fields(V& v) {
    v("user", user);
    v("reward", reward);
    v("error_code", error_code);
    v("error_msg", error_msg);
  }
};

}  // namespace game
