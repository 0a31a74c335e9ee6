#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/resources/AssetHandle.h"
#include "engine/resources/AssetLoaders.h"

namespace engine {

class ContentBundleLoad;

// A content bundle: a folder below StreamingAssets with a "manifest.json" that lists its
// assets, {"assets":["Core Config.asset", {"name":"icons","file":"art/icons.json"}, ...]}: a
// name alone is also the file; files are relative to the folder. Names are matched without regard to case,
// with or without their last ending ("BusinessesWrapper.asset" or "businesseswrapper").
// Assets are read on first use and owned by the bundle: the handles it gives out expire when
// it is unloaded (or destroyed), also while someone still holds the object. Main thread.
class ContentBundle {
 public:
  struct Entry {
    std::string name;
    std::filesystem::path file;
  };

  // None (with a log line) when the folder has no readable manifest.
  static std::shared_ptr<ContentBundle> LoadFromFolder(const std::filesystem::path& folder);
  // The same spread over frames; started on the frame loop already.
  static std::shared_ptr<ContentBundleLoad> LoadFromFolderAsync(const std::filesystem::path& folder);

  ContentBundle(std::filesystem::path folder, std::vector<Entry> entries);

  // The folder's name ("main", "event_1").
  const std::string& name() const { return name_; }
  const std::filesystem::path& folder() const { return folder_; }

  // None for a name the bundle does not hold, an asset that cannot be read as T, or an
  // unloaded bundle.
  template <class T>
  AssetHandle<T> LoadAsset(std::string_view assetName) {
    return {LoadedAsset::First<T>(Read(assetName, typeid(T), AssetLoaders::For<T>())), lifetime_};
  }

  // The asset and its sub-assets of type T; empty as above.
  template <class T>
  std::vector<AssetHandle<T>> LoadAssetWithSubAssets(std::string_view assetName) {
    std::vector<AssetHandle<T>> all;
    for (auto& asset : LoadedAsset::All<T>(Read(assetName, typeid(T), AssetLoaders::For<T>()))) {
      all.emplace_back(asset, lifetime_);
    }
    return all;
  }

  // The first of the asset and its sub-assets of type T named subAssetName, or none.
  template <class T>
  AssetHandle<T> LoadSubAsset(std::string_view assetName, std::string_view subAssetName) {
    return {LoadedAsset::Named<T>(Read(assetName, typeid(T), AssetLoaders::For<T>()), subAssetName), lifetime_};
  }

  // Destroys every asset read from the bundle; later reads give none.
  void Unload();
  bool isUnloaded() const { return unloaded_; }

 private:
  const std::vector<LoadedAsset>* Read(std::string_view assetName, std::type_index type,
                                       const AssetLoaders::Loader* loader);

  std::filesystem::path folder_;
  std::string name_;
  std::vector<Entry> entries_;
  // Lower-case full names and names without their last ending, to the entry.
  std::unordered_map<std::string, std::size_t> index_;
  // What was read, by entry and type; a failed read is kept as empty so it is tried once.
  std::map<std::pair<std::size_t, std::type_index>, std::vector<LoadedAsset>> read_;
  // Ends at unload: every handle given out reads as none from then on.
  std::shared_ptr<const void> lifetime_ = std::make_shared<const bool>(true);
  bool unloaded_ = false;
};

}  // namespace engine
