#pragma once

#include <string>

#include "game/online/backend/LumoAPIBaseInfo.h"

namespace game::ClientDemo {

// Who the backend demos are to the backend: their own client name and domains (the local
// devserver's by default), user and event.
struct DemoSettings {
  std::string clientName = "tycoon-demo";
  std::string domain = "http://127.0.0.1:8080";
  std::string userId = "demo-user";
  std::string eventId = "donut_1";

  static DemoSettings& Current();
  // Points the backend client at the demo's domain under the demo's name.
  static void ConfigAPIBaseInfo();
};

}  // namespace game::ClientDemo
