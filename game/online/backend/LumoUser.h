#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace game {

// The backend user, as the sign-in and bind replies carry it and as it is kept on the device.
struct LumoUser {
  std::optional<std::string> user_id;  // absent until the first sign-in reply
  std::optional<std::string> name;
  std::string user_name;
  std::int32_t coins = 0;
  std::string country_code;
  std::string email;
  std::string device_token;
  std::optional<std::string> ut;
  std::int32_t first_signup_user = 0;
  std::string custom_group;
  std::int32_t vip_user = 0;
  std::int32_t timezone = 0;
  std::string sns_profile;
  bool bind_status = false;
  std::string sns_id;

  template <class V>
  void Fields(V& v) {
    v("user_id", user_id);
    v("name", name);
    v("user_name", user_name);
    v("coins", coins);
    v("country_code", country_code);
    v("email", email);
    v("device_token", device_token);
    v("ut", ut);
    v("first_signup_user", first_signup_user);
    v("custom_group", custom_group);
    v("vip_user", vip_user);
    v("timezone", timezone);
    v("sns_profile", sns_profile);
    v("bind_status", bind_status);
    v("sns_id", sns_id);
  }
};

}  // namespace game
