#include "engine/resources/ContentBundleLoad.h"

#include <algorithm>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/json/JsonRecord.h"
#include "engine/resources/AssetPaths.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

constexpr const char* kManifestName = "manifest.json";

struct ManifestEntry {
  std::string name;
  std::string file;
  template <class V>
  void Fields(V& v) {
    v("name", name);
    v("file", file);
  }
};

struct Manifest {
  std::vector<ManifestEntry> assets;
  template <class V>
  void Fields(V& v) {
    v("assets", assets);
  }
};

std::optional<std::vector<ContentBundle::Entry>> ReadManifest(const std::filesystem::path& folder) {
  const auto path = folder / kManifestName;
  const auto text = Files::ReadAll(path);
  Manifest manifest;
  if (!text || !json::FromText(*text, manifest)) {
    Log::Error("[ContentBundle] no readable " + std::string(kManifestName) + " in " + folder.string());
    return std::nullopt;
  }
  std::vector<ContentBundle::Entry> entries;
  for (const auto& asset : manifest.assets) {
    const auto file = AssetPaths::Inside(folder, asset.file.empty() ? asset.name : asset.file);
    if (asset.name.empty() || !file) {
      Log::Warning("[ContentBundle] " + path.string() + " skips an entry with a bad name or file: \"" + asset.name +
                   "\"");
      continue;
    }
    entries.push_back({asset.name, *file});
  }
  return entries;
}

}  // namespace

ContentBundleLoad::ContentBundleLoad(std::filesystem::path folder) : folder_(std::move(folder)) {}

bool ContentBundleLoad::Step() {
  if (!listed_) {
    listed_ = ReadManifest(folder_);
    if (!listed_) {
      return true;
    }
  }
  const std::size_t end = std::min(listed_->size(), next_ + kEntriesPerStep);
  for (; next_ < end; ++next_) {
    auto& entry = (*listed_)[next_];
    std::error_code ignored;
    if (std::filesystem::is_regular_file(entry.file, ignored)) {
      checked_.push_back(std::move(entry));
    } else {
      Log::Warning("[ContentBundle] " + folder_.string() + " lists \"" + entry.name + "\" but has no file " +
                   entry.file.string());
    }
  }
  if (next_ < listed_->size()) {
    SetProgress(static_cast<float>(next_) / static_cast<float>(listed_->size()));
    return false;
  }
  bundle_ = std::make_shared<ContentBundle>(folder_, std::move(checked_));
  return true;
}

}  // namespace engine
