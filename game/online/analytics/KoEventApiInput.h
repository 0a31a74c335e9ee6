#pragma once

#include <string>

namespace game::KoEventSystem {

// The body of every channel's post: the encrypted batch.
struct KoEventApiInput {
  std::string data;

  template <class V>
  void Fields(V& v) {
    v("data", data);
  }
};

}  // namespace game::KoEventSystem
