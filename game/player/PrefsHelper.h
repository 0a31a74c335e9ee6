#pragma once

#include <cstdint>

namespace engine {
class KeyValueStore;
}

namespace game {

// The player data's device-only values, in the engine's key-value store: not in the save
// file and never uploaded. Every write is flushed at once. Main thread.
class PrefsHelper {
 public:
  static PrefsHelper& Instance();

  bool HasEngagedPermanentEvent();
  void SetHasEngagedPermanentEvent(bool value);
  std::int32_t FacebookFriendsCount();
  void SetFacebookFriendsCount(std::int32_t value);
  // Whether a Facebook account is bound to this device's player.
  bool HasBindFbAccount();
  void SetHasBindFbAccount(bool value);
  bool IsFirstFreeBoxNotify();
  void SetIsFirstFreeBoxNotify(bool value);
  bool IsFirstClaimEventNotify();
  void SetIsFirstClaimEventNotify(bool value);

  // The store in use; the game's default store unless a test sets another.
  void SetStore(engine::KeyValueStore* store) { _store = store; }

 private:
  engine::KeyValueStore& Store();
  bool GetFlag(const char* key, bool fallback);
  void SetInt(const char* key, std::int32_t value);

  engine::KeyValueStore* _store = nullptr;
};

}  // namespace game
