/*
 * Pairs a POST that sends the player's record with a GET that reads two settings back. Both routes
 * take the user id when the operation is built. The upload's reply has no members to read, and the
 * read's input adds none to the common ones.
 */
#pragma once

#include <cstdint>
#include <optional>

#include "game/online/backend/LumoAPIInput.h"
#include "game/online/backend/LumoAPIOperation.h"
#include "game/online/backend/LumoAPIOutput.h"
#include "game/player/UploadData.h"

namespace game {

// Records of the second user-data pair: upload of a record and the read of two flags.

struct LoadUserDataAPIOperation : LumoAPIOperation {
  // Despite its name this operation sends data: it posts to the upload route.
  LoadUserDataAPIOperation()
      : LumoAPIOperation("LoadUserDataAPIOperation", "POST", "/qrv/user/upload_user_data/" + UserIdOrNone()) {}
};
struct LoadUserDataAPIInput : LumoAPIInput {
  std::optional<UploadData> data;
  template <class V>
  void Fields(V& v) {
    LumoAPIInput::Fields(v);
    v("data", data);
  }
};
struct LoadUserDataAPIOutput : LumoAPIOutput {};

struct GetUserDataAPIOperation : LumoAPIOperation {
  GetUserDataAPIOperation()
      : LumoAPIOperation("GetUserDataAPIOperation", "GET", "/qrv/user/user_data/" + UserIdOrNone()) {}
};
struct GetUserDataAPIInput : LumoAPIInput {};
struct GetUserDataAPIOutput : LumoAPIOutput {
  // Both members keep these values if the reply does not set them.
  bool is_Purchase_NoAds = false;
  std::int32_t store_ui_param_index = 0;
  template <class V>
  void Fields(V& v) {
    v("is_Purchase_NoAds", is_Purchase_NoAds);
    v("store_ui_param_index", store_ui_param_index);
  }
};

}  // namespace game
