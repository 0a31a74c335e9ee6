/*
 * Finds, reads and remembers assets for the typed templates of Resources, which go through
 * LoadAssets. It looks for the path and type among the cached assets, then among the known misses,
 * and only then goes to the disk. Both sets live in one static Cache bound to the current
 * resources folder, so callers share results and a new folder starts empty.
 */
#include "engine/resources/Resources.h"

#include <map>
#include <set>
#include <string>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/resources/AssetPaths.h"

namespace engine {
namespace {

using Key = std::pair<std::string, std::type_index>;

struct Cache {
  std::filesystem::path folder;
  std::map<Key, std::vector<LoadedAsset>> assets;
  // Misses are remembered (and logged once), since lazy references ask again at every use
  // and built-in assets do not appear while the game runs.
  std::set<Key> missing;
};

Cache& CacheFor(const std::filesystem::path& folder) {
  static Cache cache;
  if (cache.folder != folder) {
    // Dropping the assets ends the vectors that LoadAssets returned pointers to; objects held by
    // shared_ptr elsewhere live on.
    cache = Cache{folder, {}, {}};
  }
  return cache;
}

void Report(Cache& cache, const Key& key, const std::string& message) {
  cache.missing.insert(key);
  Log::Error("[Resources] " + message);
}

}  // namespace

const std::vector<LoadedAsset>* Resources::LoadAssets(std::string_view path, std::type_index type,
                                                      const AssetLoaders::Loader* loader) {
  if (loader == nullptr) {
    return nullptr;
  }
  const auto folder = AssetPaths::ResourcesFolder();
  Cache& cache = CacheFor(folder);
  Key key{std::string(path), type};
  if (const auto it = cache.assets.find(key); it != cache.assets.end()) {
    return &it->second;
  }
  if (cache.missing.count(key) != 0) {
    return nullptr;
  }
  const auto base = AssetPaths::Inside(folder, path);
  if (!base) {
    Report(cache, key, "\"" + key.first + "\" is not a resource path");
    return nullptr;
  }
  for (const auto& extension : loader->extensions) {
    auto file = *base;
    // Appends rather than replaces: "level.1" with ".json" gives "level.1.json".
    file += extension;
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(file, ignored)) {
      continue;
    }
    std::string error;
    auto assets = loader->read(AssetFile{file, key.first}, error);
    if (assets.empty()) {
      // The first ending that has a file decides: when that file fails to load, later endings are
      // not tried.
      Report(cache, key, "cannot load \"" + key.first + "\" as " + loader->typeName + ": " + error);
      return nullptr;
    }
    // Map nodes do not move, so the returned pointer outlasts later insertions.
    return &cache.assets.emplace(std::move(key), std::move(assets)).first->second;
  }
  std::string tried;
  for (const auto& extension : loader->extensions) {
    tried += (tried.empty() ? "" : ", ") + extension;
  }
  Report(cache, key, "no " + loader->typeName + " asset \"" + key.first + "\" (tried " + tried + " in " +
                         folder.string() + ")");
  return nullptr;
}

}  // namespace engine
