/*
 * Derives the asset folders from one changeable root at each call, so a new root applies to later
 * calls but not to paths already handed out.
 */
#include "engine/resources/AssetPaths.h"

namespace engine {
namespace {

std::filesystem::path& Setting() {
  static std::filesystem::path root;
  return root;
}

}  // namespace

std::filesystem::path AssetPaths::Root() {
  return Setting().empty() ? std::filesystem::path(TYCOON_SOURCE_DIR) / "assets" : Setting();
}

void AssetPaths::SetRoot(std::filesystem::path root) { Setting() = std::move(root); }

std::filesystem::path AssetPaths::ResourcesFolder() { return Root() / "Resources"; }

std::filesystem::path AssetPaths::StreamingAssetsFolder() { return Root() / "StreamingAssets"; }

// Checks whole path parts: "a..b" passes, while "a/../b" is refused although it would stay inside.
// Rooted paths are refused because joining one can discard the folder.
std::optional<std::filesystem::path> AssetPaths::Inside(const std::filesystem::path& folder,
                                                         std::string_view relative) {
  const std::filesystem::path path(relative);
  if (relative.empty() || path.is_absolute() || path.has_root_name()) {
    return std::nullopt;
  }
  for (const auto& part : path) {
    if (part == "..") {
      return std::nullopt;
    }
  }
  return folder / path;
}

}  // namespace engine
