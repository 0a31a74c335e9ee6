#include "game/online/analytics/KoEventRequest.h"

#include "engine/json/JsonRecord.h"
#include "game/online/analytics/KoEventNetworkManager.h"

namespace game::KoEventSystem {

std::string KoEventRequest::Request(KoEventNetworkManager& manager, RequestSuccess onSuccess, RequestFail onFail) {
  return manager.Post(
      API.operation.Uri(), engine::json::ToText(API.input),
      [onSuccess = std::move(onSuccess)](const std::string& text) {
        // A reply of another shape leaves the defaults: it is never acted on.
        KoEventApiOutput output;
        engine::json::FromText(text, output);
        if (onSuccess) {
          onSuccess(output);
        }
      },
      std::move(onFail));
}

}  // namespace game::KoEventSystem
