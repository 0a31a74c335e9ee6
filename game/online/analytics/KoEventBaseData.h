#pragma once

#include <string>

#include "game/core/DateTime.h"

namespace game::KoEventSystem {

// The common data of the install; also the head of every batch that is sent.
struct KoEventBaseData {
  std::string ad_sdk_version;
  std::string country;
  std::string bundle_id;
  std::string app_name;
  std::string platform;
  std::string app_version;
  std::string os_version;
  bool wifi = false;
  std::string country_code;
  std::string user_id;
  std::string customer_user_id;
  std::string user_group;
  std::string device_type;
  std::string idfv;
  std::string idfa;
  std::string android_id;
  std::string gaid;
  std::string session;
  std::string init_time;
  std::string time;

  // UTC text of every time field: 2024-05-01T12:30:05.123Z.
  static std::string FormatTime(DateTime utc);

  template <class V>
  void Fields(V& v) {
    InstallFields(v);
    v("time", time);
  }

  // Every field but the time, which is stamped anew for each batch.
  template <class V>
  void InstallFields(V& v) {
    v("ad_sdk_version", ad_sdk_version);
    v("country", country);
    v("bundle_id", bundle_id);
    v("app_name", app_name);
    v("platform", platform);
    v("app_version", app_version);
    v("os_version", os_version);
    v("wifi", wifi);
    v("country_code", country_code);
    v("user_id", user_id);
    v("customer_user_id", customer_user_id);
    v("user_group", user_group);
    v("device_type", device_type);
    v("idfv", idfv);
    v("idfa", idfa);
    v("android_id", android_id);
    v("gaid", gaid);
    v("session", session);
    v("init_time", init_time);
  }
};

}  // namespace game::KoEventSystem
