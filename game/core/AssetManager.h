#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/resources/ContentBundle.h"
#include "engine/routine/Routine.h"

namespace game {

// The loaded content bundles by folder path. A path can be registered with no bundle: an
// asynchronous load that found none leaves it so, and later loads of it do nothing until
// UnloadAll. Main thread.
class AssetManager {
 public:
  // Nothing when the path is registered already; else reads the bundle at once and
  // registers it, or logs that it was not found and registers nothing.
  void LoadBundleSync(const std::string& path);
  // The same over frames: ends at once when registered, else waits once per frame (the first
  // time at once) for the read and registers its result, a bundle or none.
  engine::Routine LoadBundleAsync(std::string path);
  // Unloads a registered bundle with everything read from it and forgets the path; a path
  // registered with no bundle stays.
  void UnloadBundle(const std::string& path);
  void UnloadAll();
  // Registered with a bundle.
  bool IsBundleLoaded(const std::string& path) const;
  // The registered bundle of the path, or none.
  std::shared_ptr<engine::ContentBundle> GetBundle(const std::string& path) const;

 private:
  std::map<std::string, std::shared_ptr<engine::ContentBundle>> _loadedBundles;
};

}  // namespace game
