#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/ContentBundle.h"
#include "engine/resources/Resources.h"
#include "engine/routine/Routine.h"
#include "game/core/AssetManager.h"
#include "game/core/Singleton.h"

namespace game {

// Loads and unloads the content bundles by name and reads assets out of them or out of the
// built-in resources. The current content bundle is the event town's "event_{theme}" while
// a town of a theme other than 0 is in play, else "main"; it is worked out at every read,
// so reads after a town switch go to the new town. Main thread.
class EventAssetService : public Singleton<EventAssetService> {
 public:
  static constexpr const char* MainBundleName = "main";
  static constexpr const char* EventBundleFormat = "event_{0}";
  static constexpr const char* EventPreloadBundleFormat = "event_{0}_preload";

  EventAssetService();

  // The streaming-assets folder, read when the service is made.
  std::string BASE_PATH;
  AssetManager assetManager;

  // The theme of the town in play (the player data's current content theme); until the game
  // sets it, and while there is no player data, 0: the main town.
  void SetContentThemeProvider(std::function<int()> provider) { contentThemeProvider_ = std::move(provider); }

  static std::string GetPreloadBundleName(int eventId);
  std::string GetBundlePath(const std::string& bundleName) const;

  void LoadBundleSync(const std::string& bundleName);
  engine::Routine LoadBundleAsync(const std::string& bundleName);
  void UnloadBundle(const std::string& bundleName);
  void UnloadAll();
  bool IsBundleLoaded(const std::string& bundleName) const;
  // The current content bundle, or none when it is not loaded.
  std::shared_ptr<engine::ContentBundle> currentEventBundle() const;

  // The built-in resource of type T at the path, or none.
  template <class T>
  std::shared_ptr<const T> GetAsset(std::string_view resourcesPath) const {
    return engine::Resources::Load<T>(resourcesPath);
  }

  // The asset of that name and type from the current bundle or a named one; none for an
  // empty name or a bundle that is not loaded.
  template <class T>
  engine::AssetHandle<T> GetAssetFromBundle(std::string_view assetName) const {
    return assetName.empty() ? engine::AssetHandle<T>() : GetAssetFromBundle<T>(CurrentBundleName(), assetName);
  }
  template <class T>
  engine::AssetHandle<T> GetAssetFromBundle(const std::string& bundleName, std::string_view assetName) const {
    const auto bundle = Bundle(bundleName);
    return bundle && !assetName.empty() ? bundle->LoadAsset<T>(assetName) : engine::AssetHandle<T>();
  }

  // The asset and its sub-assets of type T (a sprite sheet's sprites); empty as above.
  template <class T>
  std::vector<engine::AssetHandle<T>> GetAssetWithSubAssets(std::string_view assetName) const {
    return GetAssetWithSubAssets<T>(CurrentBundleName(), assetName);
  }
  template <class T>
  std::vector<engine::AssetHandle<T>> GetAssetWithSubAssets(const std::string& bundleName,
                                                           std::string_view assetName) const {
    const auto bundle = Bundle(bundleName);
    return bundle && !assetName.empty() ? bundle->LoadAssetWithSubAssets<T>(assetName)
                                        : std::vector<engine::AssetHandle<T>>();
  }

  // The first of those sub-assets named subAssetName, or none. Bundle names match without
  // regard to case, so the asset name needs no lower-casing.
  template <class T>
  engine::AssetHandle<T> GetAssetInSubAssets(std::string_view assetName, std::string_view subAssetName) const {
    return GetAssetInSubAssets<T>(CurrentBundleName(), assetName, subAssetName);
  }
  template <class T>
  engine::AssetHandle<T> GetAssetInSubAssets(const std::string& bundleName, std::string_view assetName,
                                             std::string_view subAssetName) const {
    const auto bundle = Bundle(bundleName);
    return bundle && !assetName.empty() ? bundle->LoadSubAsset<T>(assetName, subAssetName) : engine::AssetHandle<T>();
  }

 private:
  std::string CurrentBundleName() const;
  std::shared_ptr<engine::ContentBundle> Bundle(const std::string& bundleName) const;

  std::function<int()> contentThemeProvider_;
};

}  // namespace game
