/*
 * Defines the calls that bind and unbind a social account. Binding sends the account's token with
 * an optional saved progress and gets back a user; unbinding sends an action and gets back a
 * result text.
 */
#pragma once

#include <optional>
#include <string>

#include "game/online/backend/LumoAPIInput.h"
#include "game/online/backend/LumoAPIOperation.h"
#include "game/online/backend/LumoAPIOutput.h"
#include "game/online/backend/LumoUser.h"
#include "game/player/UploadData.h"

namespace game {

struct BindSnsAccountAPIOperation : LumoAPIOperation {
  // The id comes from the caller here; when it is left out, the path ends in a slash.
  explicit BindSnsAccountAPIOperation(const std::string& userId = "")
      : LumoAPIOperation("BindSnsAccountAPIOperation", "POST", "/user/bind_sns_account_upload_user_data/" + userId) {}
};
struct BindSnsAccountAPIInput : LumoAPIInput {
  std::string action;
  std::string sns_name;
  std::string auth_token;
  std::string name;
  std::optional<UploadData> data;
  template <class V>
  void Fields(V& v) {
    LumoAPIInput::Fields(v);
    v("action", action);
    v("sns_name", sns_name);
    v("auth_token", auth_token);
    v("name", name);
    v("data", data);
  }
};
struct BindSnsAccountAPIOutput : LumoAPIOutput {
  std::optional<LumoUser> user;
  template <class V>
  void Fields(V& v) {
    v("user", user);
  }
};

struct UnBindSnsAccountAPIOperation : LumoAPIOperation {
  // Uses the same method and path as UpdateCurrentUserAPIOperation; both inputs carry an action.
  UnBindSnsAccountAPIOperation() : LumoAPIOperation("UnBindSnsAccountAPIOperation", "POST", "/user/" + UserIdOrNone()) {}
};
struct UnBindSnsAccountAPIInput : LumoAPIInput {
  std::string action;
  template <class V>
  void Fields(V& v) {
    LumoAPIInput::Fields(v);
    v("action", action);
  }
};
struct UnBindSnsAccountAPIOutput : LumoAPIOutput {
  std::string result;
  // The match is exact, so the empty result that stands before a reply is read counts as failure.
  bool IsSuccess() const { return result == "OK"; }
  template <class V>
  void Fields(V& v) {
    v("result", result);
  }
};

}  // namespace game
