#pragma once

#include <atomic>

namespace game {

// The one store of the player data: whether it changed since the last save snapshot, and its
// load and save.
class DataStore {
 public:
  static DataStore& Instance();

  // Written by every record write on the main thread and by the worker's load.
  bool IsDirty() const { return _isDirty.load(std::memory_order_acquire); }
  void SetIsDirty(bool dirty) { _isDirty.store(dirty, std::memory_order_release); }
  static void MarkDirty() { Instance().SetIsDirty(true); }

 private:
  std::atomic<bool> _isDirty{false};
};

}  // namespace game
