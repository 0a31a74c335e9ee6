/*
 * Holds the records for sending a feedback message, listing past messages and asking for the
 * red-point flag. Each call pairs an operation, which fixes method and route, with an input and an
 * output whose Fields methods name the JSON keys. Only sending has body members of its own; the
 * two GET inputs carry just the common ones.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/online/backend/LumoAPIInput.h"
#include "game/online/backend/LumoAPIOperation.h"
#include "game/online/backend/LumoAPIOutput.h"

namespace game {

struct FeedbackConstant {
  static constexpr const char* RECORD_STATUS_SENDING = "sending";
  static constexpr const char* RECORD_STATUS_SUCCEED = "succeed";
  static constexpr const char* RECORD_STATUS_FAILED = "failed";
  // Same text as RECORD_STATUS_SUCCEED but a different use: this one is compared with the state of
  // a send reply, the other with the status of a record.
  static constexpr const char* FEEBACK_MSG_SUCCEED = "succeed";
  static constexpr const char* MSG_TYPE_FEEDBACK = "feedback";
  static constexpr const char* MSG_TYPE_REPLY = "reply";
};

struct FeedbackMessageOperation : LumoAPIOperation {
  // Without a user id the route ends in "/input/", with no placeholder as in the event routes.
  FeedbackMessageOperation()
      : LumoAPIOperation("FeedbackMessageOperation", "POST", "/qrv/user_feedback/input/" + UserIdOrEmpty()) {}
};

struct FeedbackMessageInput : LumoAPIInput {
  std::string device_model;
  std::string message;
  template <class V>
  void Fields(V& v) {
    // Adds the common members first; this Fields hides the base version, which would otherwise not
    // run.
    LumoAPIInput::Fields(v);
    v("device_model", device_model);
    v("message", message);
  }
};

struct FeedbackMessageOutput : LumoAPIOutput {
  std::string state;  // "succeed" on success
  template <class V>
  void Fields(V& v) {
    v("state", state);
  }
};

struct FeedbackAllRecordOperation : LumoAPIOperation {
  FeedbackAllRecordOperation()
      : LumoAPIOperation("FeedbackAllRecordOperation", "GET", "/qrv/user_feedback/all_record/" + UserIdOrEmpty()) {}
};

struct FeedbackAllRecordInput : LumoAPIInput {};

struct FeedbackRecord {
  std::string message;
  std::int64_t timestamp = 0;
  // Type and status are plain texts matching the constants above, so a reply can also bring a
  // value that none of them covers.
  std::string message_type;
  std::string record_status;
  template <class V>
  void Fields(V& v) {
    v("message", message);
    v("timestamp", timestamp);
    v("message_type", message_type);
    v("record_status", record_status);
  }
};

struct FeedbackAllRecordOutput : LumoAPIOutput {
  std::vector<FeedbackRecord> all_record;
  template <class V>
  void Fields(V& v) {
    v("all_record", all_record);
  }
};

struct FeedbackRefreshRecordOperation : LumoAPIOperation {
  FeedbackRefreshRecordOperation()
      : LumoAPIOperation("FeedbackRefreshRecordOperation", "GET",
                         "/qrv/user_feedback/refresh_record/" + UserIdOrEmpty()) {}
};

struct FeedbackRefreshRecordInput : LumoAPIInput {};

struct FeedbackRefreshRecordOutput : LumoAPIOutput {
  bool red_point = false;
  template <class V>
  void Fields(V& v) {
    v("red_point", red_point);
  }
};

}  // namespace game
