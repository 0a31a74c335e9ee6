/*
 * Turns bundle names into full paths under the streaming-assets folder and passes them to the
 * asset manager. Loading, unloading and look-ups all build the path through GetBundlePath, so one
 * name reaches the same bundle in each. Reading the current bundle does not load it; that must
 * happen first.
 */
#include "game/core/EventAssetService.h"

#include <filesystem>

#include "engine/core/StringFormat.h"
#include "engine/resources/AssetPaths.h"

namespace game {

EventAssetService::EventAssetService() : BASE_PATH(engine::AssetPaths::StreamingAssetsFolder().string()) {}

std::string EventAssetService::GetPreloadBundleName(int eventId) {
  return engine::Format(EventPreloadBundleFormat, eventId);
}

std::string EventAssetService::GetBundlePath(const std::string& bundleName) const {
  return (std::filesystem::path(BASE_PATH) / bundleName).string();
}

void EventAssetService::LoadBundleSync(const std::string& bundleName) {
  assetManager.LoadBundleSync(GetBundlePath(bundleName));
}

engine::Routine EventAssetService::LoadBundleAsync(const std::string& bundleName) {
  return assetManager.LoadBundleAsync(GetBundlePath(bundleName));
}

void EventAssetService::UnloadBundle(const std::string& bundleName) {
  assetManager.UnloadBundle(GetBundlePath(bundleName));
}

void EventAssetService::UnloadAll() { assetManager.UnloadAll(); }

bool EventAssetService::IsBundleLoaded(const std::string& bundleName) const {
  return assetManager.IsBundleLoaded(GetBundlePath(bundleName));
}

// Asks the theme provider again on each call, so a result kept across a town switch still refers
// to the earlier town's bundle.
std::shared_ptr<engine::ContentBundle> EventAssetService::currentEventBundle() const {
  return Bundle(CurrentBundleName());
}

std::string EventAssetService::CurrentBundleName() const {
  // Theme 0 gives "main", while theme 3 gives "event_3".
  const int theme = contentThemeProvider_ ? contentThemeProvider_() : 0;
  return theme == 0 ? MainBundleName : engine::Format(EventBundleFormat, theme);
}

std::shared_ptr<engine::ContentBundle> EventAssetService::Bundle(const std::string& bundleName) const {
  return assetManager.GetBundle(GetBundlePath(bundleName));
}

}  // namespace game
