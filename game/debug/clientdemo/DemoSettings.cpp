/*
 * Holds the one DemoSettings instance, built on first use, that supplies both the client's base
 * info and the default user of ReportClickOperation.
 */
#include "game/debug/clientdemo/DemoSettings.h"

#include "game/debug/clientdemo/ReportClickAPI.h"
#include "game/online/backend/LumoAPIBaseHelper.h"

namespace game::ClientDemo {

DemoSettings& DemoSettings::Current() {
  static DemoSettings settings;
  return settings;
}

void DemoSettings::ConfigAPIBaseInfo() {
  const DemoSettings& settings = Current();
  // The same domain fills both address slots.
  LumoAPIBaseHelper::ConfigAPIBaseInfo({settings.domain, settings.domain, settings.clientName});
}

std::string ReportClickOperation::DemoUserId() { return DemoSettings::Current().userId; }

}  // namespace game::ClientDemo
