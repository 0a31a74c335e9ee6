#pragma once

#include <memory>

namespace game {

// A backend callback that runs only while the service that sent the request is there: the
// service holds `self` (a shared pointer to itself) and the callback a weak one.
template <class Service, class Handler>
auto WhileAlive(const std::shared_ptr<Service*>& self, Handler handler) {
  return [weak = std::weak_ptr<Service*>(self), handler = std::move(handler)](const auto&... args) {
    if (const auto alive = weak.lock()) {
      handler(**alive, args...);
    }
  };
}

}  // namespace game
