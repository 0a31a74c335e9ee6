#pragma once

// The request driver of one backend call. Include only in .cpp files: it brings the JSON mapping.

#include <string>
#include <utility>

#include "engine/json/JsonRecord.h"
#include "game/online/backend/LumoAPI.h"
#include "game/online/backend/NetworkManager.h"
#include "game/online/backend/RequestCallbacks.h"

namespace game {

class LumoClientRequestBase {
 public:
  // The development domain in a debug build, the production domain otherwise.
  static std::string apiDomain();

 protected:
  // Hands {"Content-Type", "Client-Name", "Client-Version"} to the network manager.
  static void configHttpHeader();
  // False (logged) when the base settings are missing; nothing may be sent then.
  static bool CheckBaseInfo();
  static std::string SendPost(const std::string& url, const std::string& body,
                              NetworkManager::OnSuccess onText, RequestFail onFail);
  static std::string SendGet(const std::string& url, NetworkManager::OnSuccess onText, RequestFail onFail);
  // A success reply the caller cannot use: the failure callback with the reason.
  static void ReportUnreadable(const std::string& reason, const RequestFail& onFail);
};

template <class APIOperation, class APIInput, class APIOutput>
class LumoClientRequest : public LumoClientRequestBase {
 public:
  LumoClientRequest() { configHttpHeader(); }

  LumoAPI<APIOperation, APIInput, APIOutput> API;

  std::string path() const { return apiDomain() + API.operation.route; }

  // Sends the call; returns the request's tag ("" when nothing was sent).
  std::string Request(RequestSuccess<APIOutput> onSuccess, RequestFail onFail) {
    if (!CheckBaseInfo()) {
      return "";
    }
    const std::string name = API.operation.name;
    auto onText = [name, onSuccess = std::move(onSuccess), onFail](const std::string& text) {
      APIOutput output;
      if (!engine::json::FromText(text, output)) {
        ReportUnreadable("Reply of " + name + " could not be read", onFail);
        return;
      }
      // An output that names what its caller cannot go on without (MissingRecord) is checked.
      if constexpr (requires { output.MissingRecord(); }) {
        if (const char* missing = output.MissingRecord()) {
          ReportUnreadable("Reply of " + name + " lacks " + missing, onFail);
          return;
        }
      }
      if (onSuccess) {
        onSuccess(output);
      }
    };
    if (API.operation.method == "POST") {
      API.input.Stamp();
      return SendPost(path(), engine::json::ToText(API.input, /*writeNulls=*/true), std::move(onText),
                      std::move(onFail));
    }
    return SendGet(path(), std::move(onText), std::move(onFail));
  }
};

}  // namespace game
