#pragma once

// How every facade operation sends its request; shared by the Client*.cpp files only.

#include <utility>

#include "game/online/backend/LumoClientRequest.h"

namespace game::client_detail {

// Sends the filled request; on success runs the cache step, then the caller's callback.
template <class Op, class In, class Out, class CacheStep>
void Send(LumoClientRequest<Op, In, Out>& request, RequestSuccess<Out> onSuccess, RequestFail onFail,
          CacheStep cacheStep) {
  request.Request(
      [onSuccess = std::move(onSuccess), cacheStep = std::move(cacheStep)](const Out& output) {
        cacheStep(output);
        if (onSuccess) {
          onSuccess(output);
        }
      },
      [onFail = std::move(onFail)](const NetworkError& error) {
        if (onFail) {
          onFail(error);
        }
      });
}

template <class Op, class In, class Out>
void Send(LumoClientRequest<Op, In, Out>& request, RequestSuccess<Out> onSuccess, RequestFail onFail) {
  Send(request, std::move(onSuccess), std::move(onFail), [](const Out&) {});
}

}  // namespace game::client_detail
