#pragma once

#include <atomic>
#include <memory>
#include <mutex>

#include "game/core/SingletonRegistry.h"

namespace game {

// The base of the services: one T per process, made with T's constructor on first access.
//   class GoalService : public Singleton<GoalService> { ... };
// Instance may be called from any thread; creation is under T's lock, so two threads never
// make two. A constructor that throws leaves none, and the next access tries again.
template <class T>
class Singleton {
 public:
  static T& Instance() {
    if (T* existing = instance_.load(std::memory_order_acquire)) {
      return *existing;
    }
    std::lock_guard guard(lock_);
    if (!holder_) {
      holder_ = std::make_unique<T>();
      instance_.store(holder_.get(), std::memory_order_release);
      SingletonRegistry::Add(&ResetForTests);
    }
    return *holder_;
  }

  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

 protected:
  Singleton() = default;
  ~Singleton() = default;

 private:
  static void ResetForTests() {
    std::unique_ptr<T> dropped;
    {
      std::lock_guard guard(lock_);
      instance_.store(nullptr, std::memory_order_release);
      dropped = std::move(holder_);
    }
    // Destroyed outside the lock: a destructor may reach other singletons.
  }

  static inline std::mutex lock_;
  static inline std::unique_ptr<T> holder_;
  static inline std::atomic<T*> instance_{nullptr};
};

}  // namespace game
