#pragma once

namespace game {

// Remembers how to reset every Singleton<T> and MonoSingleton<T> created so far, so that a
// test can start from none. Production code never resets: the instances live for the process.
class SingletonRegistry {
 public:
  using Reset = void (*)();

  // Called by the singleton kinds on creation; a reset already entered is kept once.
  static void Add(Reset reset);
  // Test-only: runs every entered reset, the latest first, and forgets them. The engine's
  // objects are a separate matter (engine::Application::ResetForTests destroys them).
  static void ResetAllForTests();
};

}  // namespace game
