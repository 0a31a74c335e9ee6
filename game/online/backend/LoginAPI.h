/*
 * Describes the sign-in call, whose body combines an action with three nested records about user,
 * device and connection. The reply brings the user, the remote config and the server's time.
 * MissingRecord names the first required part that is absent, or returns null when the reply can
 * be used. It tests the user before looking inside it, so it also works on an empty reply.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/online/backend/LumoAPIInput.h"
#include "game/online/backend/LumoAPIOperation.h"
#include "game/online/backend/LumoAPIOutput.h"
#include "game/online/backend/LumoRemoteConfig.h"
#include "game/online/backend/LumoUser.h"

namespace game {

struct LoginAPIOperation : LumoAPIOperation {
  // Before the first sign-in there is no id yet, so the route is "/user/no_user_id".
  LoginAPIOperation() : LumoAPIOperation("LoginAPIOperation", "POST", "/user/" + UserIdOrNone()) {}
};

struct LoginInputUserInfo {
  // Optional texts can be left unset, which is distinct from sending an empty text.
  std::optional<std::string> name;
  std::string country_code;
  std::int32_t timezone = 0;
  std::optional<std::string> category, media_source, af_channel, campaign_id;
  std::optional<std::string> ut;
  std::string custom_group;
  template <class V>
  void Fields(V& v) {
    v("name", name);
    v("country_code", country_code);
    v("timezone", timezone);
    v("category", category);
    v("media_source", media_source);
    v("af_channel", af_channel);
    v("campaign_id", campaign_id);
    v("ut", ut);
    v("custom_group", custom_group);
  }
};

struct LoginInputDeviceInfo {
  std::string device_id, advertise_id, localizedModel, device_model, os_TypeVersion;
  // A text rather than a bool, so a changed value must be a text as well.
  std::string needWuPower = "NO";
  std::string platform;
  std::optional<std::string> message_name;
  template <class V>
  void Fields(V& v) {
    v("device_id", device_id);
    v("advertise_id", advertise_id);
    v("localizedModel", localizedModel);
    v("device_model", device_model);
    v("os_TypeVersion", os_TypeVersion);
    v("needWuPower", needWuPower);
    v("platform", platform);
    v("message_name", message_name);
  }
};

// Country code, device id, device model and system version also appear in the two records above.
// Nothing here copies them across, so whoever fills the input must set both places.
struct LoginInputCommonInfo {
  std::string country_code, device_id, device_model, network_type, network_config, carrier, os_TypeVersion;
  template <class V>
  void Fields(V& v) {
    v("country_code", country_code);
    v("device_id", device_id);
    v("device_model", device_model);
    v("network_type", network_type);
    v("network_config", network_config);
    v("carrier", carrier);
    v("os_TypeVersion", os_TypeVersion);
  }
};

struct LoginAPInput : LumoAPIInput {
  std::string action;
  // std::in_place creates the nested record at once, so callers can fill it through `->` without
  // assigning one first. A plain optional would start empty.
  std::optional<LoginInputUserInfo> user{std::in_place};
  std::optional<LoginInputDeviceInfo> device_info{std::in_place};
  std::optional<LoginInputCommonInfo> login_info{std::in_place};
  template <class V>
  void Fields(V& v) {
    LumoAPIInput::Fields(v);
    v("action", action);
    v("user", user);
    v("device_info", device_info);
    v("login_info", login_info);
  }
};

struct LoginAPOutput : LumoAPIOutput {
  std::optional<LumoUser> user;
  // May be empty even when MissingRecord finds nothing wrong, so check it separately.
  std::optional<LumoRemoteConfig> remote_config;
  std::int64_t utc_time = 0;

  // The sign-in cannot go on without its user and the user's id.
  const char* MissingRecord() const { return !user ? "user" : !user->user_id ? "user.user_id" : nullptr; }

  template <class V>
  void Fields(V& v) {
    v("user", user);
    v("remote_config", remote_config);
    v("utc_time", utc_time);
  }
};

}  // namespace game
