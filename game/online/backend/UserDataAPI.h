#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "game/online/backend/LumoAPIInput.h"
#include "game/online/backend/LumoAPIOperation.h"
#include "game/online/backend/LumoAPIOutput.h"
#include "game/online/backend/LumoUser.h"
#include "game/player/UploadData.h"

namespace game {

// Records of the cloud save: look-ups of a bound account's save and its upload. The look-up's
// free JSON brings nlohmann here, so include this header only where the cloud save is handled.

struct FindHistoryGameRecordAPIOperation : LumoAPIOperation {
  explicit FindHistoryGameRecordAPIOperation(std::string path)
      : LumoAPIOperation("FindHistoryGameRecordAPIOperation", "GET", std::move(path)) {}
  FindHistoryGameRecordAPIOperation() : FindHistoryGameRecordAPIOperation("") {}
};
struct FindHistoryGameRecordAPIInput : LumoAPIInput {};
struct FindHistoryGameRecordAPIOutput : LumoAPIOutput {
  std::optional<LumoUser> user;
  nlohmann::ordered_json data;  // free JSON; the account service reads "summary" and "content"
  template <class V>
  void Fields(V& v) {
    v("user", user);
    v("data", data);
  }
};

struct UploadGameRecordOperation : LumoAPIOperation {
  UploadGameRecordOperation()
      : LumoAPIOperation("UploadGameRecordOperation", "POST", "/user_data/upload_user_data/" + UserIdOrNone()) {}
};
struct UploadGameRecordInput : LumoAPIInput {
  std::string sns_id;
  std::string name;
  std::optional<UploadData> data;
  template <class V>
  void Fields(V& v) {
    LumoAPIInput::Fields(v);
    v("sns_id", sns_id);
    v("name", name);
    v("data", data);
  }
};
struct UploadGameRecordOutput : LumoAPIOutput {
  std::string message;
  template <class V>
  void Fields(V& v) {
    v("message", message);
  }
};

}  // namespace game
