/*
 * Keeps bundles in a map keyed by the path text as given, so two spellings of one folder are two
 * entries. Both loads look there first; the asynchronous one relies on emplace at the end as well,
 * because the map can change while it waits.
 */
#include "game/core/AssetManager.h"

#include <system_error>

#include "engine/core/Log.h"
#include "engine/resources/ContentBundleLoad.h"

namespace game {
namespace {

void LogNotFound(const std::string& path) { engine::Log::Error("[AssetManager] bundle was not found: " + path); }

}  // namespace

void AssetManager::LoadBundleSync(const std::string& path) {
  if (_loadedBundles.count(path) != 0) {
    return;
  }
  auto bundle = engine::ContentBundle::LoadFromFolder(path);
  if (!bundle) {
    LogNotFound(path);
    return;
  }
  _loadedBundles.emplace(path, std::move(bundle));
}

engine::Routine AssetManager::LoadBundleAsync(std::string path) {
  if (_loadedBundles.count(path) != 0) {
    co_return;
  }
  // With the error code overload, a path that cannot be examined counts as not found instead of
  // throwing.
  std::error_code ignored;
  if (!std::filesystem::is_directory(path, ignored)) {
    LogNotFound(path);
    co_return;
  }
  const auto load = engine::ContentBundle::LoadFromFolderAsync(path);
  co_await load;
  // A load of the same path that finished first keeps its bundle.
  _loadedBundles.emplace(path, load->bundle());
}

void AssetManager::UnloadBundle(const std::string& path) {
  const auto it = _loadedBundles.find(path);
  if (it == _loadedBundles.end() || !it->second) {
    return;
  }
  // Callers may still hold the pointer from GetBundle, so the bundle is unloaded explicitly;
  // dropping the map's share would not be enough.
  it->second->Unload();
  _loadedBundles.erase(it);
}

void AssetManager::UnloadAll() {
  for (auto& [path, bundle] : _loadedBundles) {
    if (bundle) {
      bundle->Unload();
    }
  }
  _loadedBundles.clear();
}

bool AssetManager::IsBundleLoaded(const std::string& path) const { return GetBundle(path) != nullptr; }

std::shared_ptr<engine::ContentBundle> AssetManager::GetBundle(const std::string& path) const {
  const auto it = _loadedBundles.find(path);
  return it == _loadedBundles.end() ? nullptr : it->second;
}

}  // namespace game
