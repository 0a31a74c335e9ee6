/*
 * Finds a bundle's assets by name, reads them through the given loader on first use and keeps the
 * results. The constructor indexes the entries under lower-case names, and Read looks names up in
 * the same form. Unload drops the results and the lifetime token that the handles watch.
 */
#include "engine/resources/ContentBundle.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/resources/ContentBundleLoad.h"

namespace engine {
namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

// Cuts only the last ending, so "a.b.json" becomes "a.b"; a name whose only dot comes first stays
// whole.
std::string WithoutEnding(const std::string& name) {
  const auto dot = name.rfind('.');
  return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

}  // namespace

std::shared_ptr<ContentBundle> ContentBundle::LoadFromFolder(const std::filesystem::path& folder) {
  ContentBundleLoad load(folder);
  // Runs the stepwise load to its end in one call, blocking the caller.
  while (!load.Step()) {
  }
  return load.bundle();
}

std::shared_ptr<ContentBundleLoad> ContentBundle::LoadFromFolderAsync(const std::filesystem::path& folder) {
  auto load = std::make_shared<ContentBundleLoad>(folder);
  AsyncOperation::Start(load);
  return load;
}

ContentBundle::ContentBundle(std::filesystem::path folder, std::vector<Entry> entries)
    : folder_(std::move(folder)), name_(folder_.filename().string()), entries_(std::move(entries)) {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (!index_.emplace(Lower(entries_[i].name), i).second) {
      Log::Warning("[ContentBundle] " + name_ + " lists \"" + entries_[i].name + "\" twice; the first one counts");
    }
  }
  // Short names come second, so a full name always wins over another asset's short name.
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    // A taken key is kept without a warning: with "a.png" before "a.json", "a" means the first.
    index_.emplace(Lower(WithoutEnding(entries_[i].name)), i);
  }
}

const std::vector<LoadedAsset>* ContentBundle::Read(std::string_view assetName, std::type_index type,
                                                    const AssetLoaders::Loader* loader) {
  if (unloaded_ || loader == nullptr || assetName.empty()) {
    return nullptr;
  }
  const auto found = index_.find(Lower(assetName));
  if (found == index_.end()) {
    return nullptr;
  }
  // The type is part of the key, so one entry read as two types is read and kept twice.
  const auto key = std::make_pair(found->second, type);
  if (const auto it = read_.find(key); it != read_.end()) {
    return &it->second;
  }
  const Entry& entry = entries_[found->second];
  std::string error;
  auto assets = loader->read(AssetFile{entry.file, entry.name}, error);
  if (assets.empty()) {
    Log::Error("[ContentBundle] cannot load \"" + entry.name + "\" of " + name_ + " as " + loader->typeName + ": " +
               error);
  }
  // A failed read returns a pointer to an empty list, not null. Map elements do not move, so the
  // pointer holds through later reads until Unload clears them.
  return &read_.emplace(key, std::move(assets)).first->second;
}

void ContentBundle::Unload() {
  // The token goes first, so handles read as none even for assets that someone else keeps alive.
  lifetime_.reset();
  read_.clear();
  unloaded_ = true;
}

}  // namespace engine
