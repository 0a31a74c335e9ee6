/*
 * Holds two lists of names, the networks and the ad formats switched on, and mirrors them in the
 * key-value store. The lists are read from the store once, at construction, and queries then use
 * memory only. Each toggle changes a list and writes that whole list back.
 */
#include "game/debug/addemo/TestDemoDebugOptionManager.h"

#include <algorithm>

#include "engine/storage/KeyValueStore.h"
#include "game/debug/DebugText.h"

namespace game {
namespace {

// Empty items are dropped, so "admob,,unity" gives two names. Duplicates in the stored text are
// kept.
std::vector<std::string> ReadList(const char* key) {
  const std::string text = engine::KeyValueStore::Default().GetString(key, "");
  if (text.empty()) {
    return {};
  }
  std::vector<std::string> items = SplitAt(text, ',');
  std::erase(items, std::string());
  return items;
}

// The inverse of ReadList for names that are not empty and hold no comma; a name with a comma
// would come back as two. An empty list becomes empty text, which reads back as an empty list.
std::string Joined(const std::vector<std::string>& items) {
  std::string text;
  for (const std::string& item : items) {
    text += (text.empty() ? "" : ",") + item;
  }
  return text;
}

bool Contains(const std::vector<std::string>& items, const std::string& item) {
  return std::find(items.begin(), items.end(), item) != items.end();
}

}  // namespace

TestDemoDebugOptionManager::TestDemoDebugOptionManager()
    : availablePlatforms(ReadList(PlatformsKey)), availableAdTypes(ReadList(TypesKey)) {}

bool TestDemoDebugOptionManager::isVideoOn() const { return Contains(availableAdTypes, VideoType); }
bool TestDemoDebugOptionManager::isIntersAdsOn() const { return Contains(availableAdTypes, IntersAdsType); }
bool TestDemoDebugOptionManager::isPlatformAvailable(const std::string& key) const { return Contains(availablePlatforms, key); }

void TestDemoDebugOptionManager::toggleVideo() { Toggle(availableAdTypes, VideoType, TypesKey); }
void TestDemoDebugOptionManager::toggleInterstitial() { Toggle(availableAdTypes, IntersAdsType, TypesKey); }

void TestDemoDebugOptionManager::togglePlatform(const std::string& key) {
  // An empty name could not survive storage, as ReadList drops it.
  if (!key.empty()) {
    Toggle(availablePlatforms, key, PlatformsKey);
  }
}

std::string TestDemoDebugOptionManager::availableTypesString() const { return Joined(availableAdTypes); }
std::string TestDemoDebugOptionManager::availablePlatformsString() const { return Joined(availablePlatforms); }

// Switching off erases every copy of the item, so a duplicated entry needs only one toggle.
// Switching on appends, which makes the stored order the order of switching. The flush follows
// each change instead of waiting for a later save.
void TestDemoDebugOptionManager::Toggle(std::vector<std::string>& list, const std::string& item, const char* key) {
  if (Contains(list, item)) {
    std::erase(list, item);
  } else {
    list.push_back(item);
  }
  engine::KeyValueStore& store = engine::KeyValueStore::Default();
  store.SetString(key, Joined(list));
  store.Flush();
}

}  // namespace game
