#pragma once

#include <cstdint>
#include <string>

namespace game::KoEventSystem {

// The endpoint's reply; read, never acted on: any 2xx answer is a success.
struct KoEventApiOutput {
  std::int32_t status = 0;
  std::string msg;

  template <class V>
  void Fields(V& v) {
    v("status", status);
    v("msg", msg);
  }
};

}  // namespace game::KoEventSystem
