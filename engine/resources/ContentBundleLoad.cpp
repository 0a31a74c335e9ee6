/*
 * Turns a folder with a manifest into a ContentBundle, a bounded share of the work per Step.
 * ReadManifest puts the listed names and files into listed_, Step moves those whose file exists
 * into checked_, and the last step hands checked_ to the new bundle. next_ carries the position
 * between steps. A bad entry or a missing file costs only that entry, while an unreadable manifest
 * ends the load with bundle_ still null.
 */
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

// An entry is the asset's name, which is also its file, or {"name": .., "file": ..}.
std::optional<std::pair<std::string, std::string>> ReadEntry(const json::Json& item) {
  if (item.is_string()) {
    return std::make_pair(item.get<std::string>(), item.get<std::string>());
  }
  std::string name;
  std::string file;
  // A missing "name" reads as empty, which ReadManifest refuses; a missing or empty "file" falls
  // back to the name.
  if (!item.is_object() || !json::Read(item.value("name", json::Json("")), name) ||
      !json::Read(item.value("file", json::Json(name)), file)) {
    return std::nullopt;
  }
  return std::make_pair(name, file.empty() ? name : file);
}

std::optional<std::vector<ContentBundle::Entry>> ReadManifest(const std::filesystem::path& folder) {
  const auto path = folder / kManifestName;
  const auto text = Files::ReadAll(path);
  json::Json manifest;
  if (!text || !json::Parse(*text, manifest) || !manifest.is_object() || !manifest.contains("assets") ||
      !manifest["assets"].is_array()) {
    Log::Error("[ContentBundle] no readable " + std::string(kManifestName) + " in " + folder.string());
    return std::nullopt;
  }
  std::vector<ContentBundle::Entry> entries;
  for (const auto& item : manifest["assets"]) {
    const auto entry = ReadEntry(item);
    const auto file = entry ? AssetPaths::Inside(folder, entry->second) : std::nullopt;
    if (!entry || entry->first.empty() || !file) {
      Log::Warning("[ContentBundle] " + path.string() + " skips a bad entry: " + json::Dump(item));
      continue;
    }
    entries.push_back({entry->first, *file});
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
  // With 150 entries the steps end at 64, 128 and 150; the first also reads the manifest. An empty
  // list goes straight to an empty bundle.
  const std::size_t end = std::min(listed_->size(), next_ + kEntriesPerStep);
  for (; next_ < end; ++next_) {
    auto& entry = (*listed_)[next_];
    std::error_code ignored;
    if (std::filesystem::is_regular_file(entry.file, ignored)) {
      // The slot in listed_ stays, moved from, so its size and next_ still measure progress.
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
