/*
 * Configures the backend client in OnCreate and sends one request in OnStart, so the base info is
 * in place before the request needs it; the time is logged on success and a failure is ignored.
 */
#include "game/debug/clientdemo/Demo.h"

#include <string>

#include "engine/core/Log.h"
#include "game/debug/clientdemo/DemoSettings.h"
#include "game/debug/clientdemo/ReportClickAPI.h"
#include "game/online/backend/LumoClientRequest.h"

namespace game::ClientDemo {

void Demo::OnCreate() { DemoSettings::ConfigAPIBaseInfo(); }

void Demo::OnStart() {
  LumoClientRequest<ReportClickOperation, ReportClickInput, ReportClickOutput> request;
  request.Request(
      [](const ReportClickOutput& output) { engine::Log::Info("returned utc time: " + std::to_string(output.utc_time)); },
      [](const NetworkError&) {});
}

}  // namespace game::ClientDemo
