/*
 * Keeps a few device-local flags and a counter as integers in a key-value store. Getters pass a
 * fallback for keys not yet written, and setters go through SetInt, which writes and flushes in
 * one step.
 */
#include "game/player/PrefsHelper.h"

#include "engine/storage/KeyValueStore.h"

namespace game {
namespace {

// These strings are the stored names; changing one makes the getter miss the value already on the
// device and return its fallback.
constexpr const char* HasEngagedPermanentEventKey = "key_has_engaged_permanent_event";
constexpr const char* FacebookFriendsCountKey = "key_facebook_friends_count";
constexpr const char* HasBindFbAccountKey = "has_bind_fb_account";
constexpr const char* IsFirstFreeBoxNotifyKey = "IsFirstFreeBoxNotify";
constexpr const char* IsFirstClaimEventNotifyKey = "IsFirstClaimEventNotify";

}  // namespace

PrefsHelper& PrefsHelper::Instance() {
  static PrefsHelper helper;
  return helper;
}

// Chosen anew on each call, so SetStore takes effect at once and a null pointer returns to the
// default store.
engine::KeyValueStore& PrefsHelper::Store() { return _store ? *_store : engine::KeyValueStore::Default(); }

// Flags are kept as the int 1 for true.
bool PrefsHelper::GetFlag(const char* key, bool fallback) { return Store().GetInt(key, fallback ? 1 : 0) == 1; }

void PrefsHelper::SetInt(const char* key, std::int32_t value) {
  Store().SetInt(key, value);
  Store().Flush();
}

// With no stored value the fallback false becomes 0, and 0 == 1 gives false; a stored 2 would read
// as false as well.
bool PrefsHelper::HasEngagedPermanentEvent() { return GetFlag(HasEngagedPermanentEventKey, false); }
void PrefsHelper::SetHasEngagedPermanentEvent(bool value) { SetInt(HasEngagedPermanentEventKey, value ? 1 : 0); }
std::int32_t PrefsHelper::FacebookFriendsCount() { return Store().GetInt(FacebookFriendsCountKey, 0); }
void PrefsHelper::SetFacebookFriendsCount(std::int32_t value) { SetInt(FacebookFriendsCountKey, value); }
bool PrefsHelper::HasBindFbAccount() { return GetFlag(HasBindFbAccountKey, false); }
void PrefsHelper::SetHasBindFbAccount(bool value) { SetInt(HasBindFbAccountKey, value ? 1 : 0); }
// Defaults to true, so the first notification counts as still due until false is stored.
bool PrefsHelper::IsFirstFreeBoxNotify() { return GetFlag(IsFirstFreeBoxNotifyKey, true); }
void PrefsHelper::SetIsFirstFreeBoxNotify(bool value) { SetInt(IsFirstFreeBoxNotifyKey, value ? 1 : 0); }
bool PrefsHelper::IsFirstClaimEventNotify() { return GetFlag(IsFirstClaimEventNotifyKey, true); }
void PrefsHelper::SetIsFirstClaimEventNotify(bool value) { SetInt(IsFirstClaimEventNotifyKey, value ? 1 : 0); }

}  // namespace game
