#pragma once

#include <memory>

namespace game {

// The one instance of a backend cache, created on first use; tests drop it to start clean.
// Main thread only. T befriends this class to keep its constructor private.
template <class T>
class BackendInstance {
 public:
  static T& Get() {
    auto& slot = Slot();
    if (!slot) {
      slot.reset(new T());
    }
    return *slot;
  }
  static void Reset() { Slot().reset(); }

 private:
  static std::unique_ptr<T>& Slot() {
    static std::unique_ptr<T> instance;
    return instance;
  }
};

}  // namespace game
