/*
 * The part of a backend call that does not depend on its input and output types. The request
 * template sets the headers in its constructor, then on sending checks the base settings and
 * passes the URL, the body and both callbacks here. SendPost and SendGet hand them to the network
 * manager and return its string, while ReportUnreadable turns an unusable reply into a failure.
 */
#include "game/online/backend/LumoClientRequest.h"

#include "engine/core/Log.h"
#include "game/online/backend/LumoAPIBaseHelper.h"
#include "game/online/backend/NetworkExtensions.h"

namespace game {

std::string LumoClientRequestBase::apiDomain() {
#ifdef NDEBUG
  return LumoAPIBaseHelper::lumo_domain_production;
#else
  return LumoAPIBaseHelper::lumo_domain_development;
#endif
}

void LumoClientRequestBase::configHttpHeader() {
  NetworkManager::Instance().ConfigHTTPHeader(NetworkManager::Headers{
      {"Content-Type", "application/json"},
      {"Client-Name", LumoAPIBaseHelper::lumo_client_name.value_or("")},
      {"Client-Version", LumoAPIBaseHelper::app_version},
  });
}

bool LumoClientRequestBase::CheckBaseInfo() {
  if (!LumoAPIBaseHelper::lumo_client_name) {
    engine::Log::Error("LumoNewwork: Client Name must be configured");
    return false;
  }
  return true;
}

std::string LumoClientRequestBase::SendPost(const std::string& url, const std::string& body,
                                            NetworkManager::OnSuccess onText, RequestFail onFail) {
  engine::Log::Info("");
  // Skips building the log text when it would not be written.
  if (engine::Log::Enabled(engine::LogLevel::Info)) {
    engine::Log::Info("post request body " + NetworkExtensions::ForLog(body));
  }
  // Encrpt derives the final URL from both URL and body, so it must get the same body that is
  // posted.
  return NetworkManager::Instance().Post(NetworkExtensions::Encrpt(url, body), body, std::move(onText),
                                         std::move(onFail));
}

std::string LumoClientRequestBase::SendGet(const std::string& url, NetworkManager::OnSuccess onText,
                                           RequestFail onFail) {
  engine::Log::Info("");
  return NetworkManager::Instance().Get(url, std::move(onText), std::move(onFail));
}

void LumoClientRequestBase::ReportUnreadable(const std::string& reason, const RequestFail& onFail) {
  NetworkError error{ErrorState::Error, 0, reason};
  engine::Log::Warning("【LumoNetwork】:" + error.ToString());
  // The failure callback may be empty; the warning is logged either way.
  if (onFail) {
    onFail(error);
  }
}

}  // namespace game
