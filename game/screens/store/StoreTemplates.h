#pragma once

namespace game {

// The view templates of the store screen and of its sections: the cola offer banner, the
// subtitles, the box rows, the card rows and the store card.
class StoreTemplates {
 public:
  static constexpr const char* BannerPath = "Prefabs/Store/StoreBanner";
  static constexpr const char* SubTitlePath = "Prefabs/Store/StoreSubTitle";
  static constexpr const char* PayStoreBoxPath = "Prefabs/Store/PayStoreBoxItem";
  static constexpr const char* FreeStoreBoxPath = "Prefabs/Store/FreeStoreBoxItem";
  static constexpr const char* StoreItemRowPath = "Prefabs/Store/StoreItemRow";
  static constexpr const char* LockedItemRowPath = "Prefabs/Store/LockedItemRow";
  static constexpr const char* StoreCardPath = "Prefabs/Store/StoreCardItem";

  // Registers the store screen's template under the screen's path, and the section templates.
  static void Register();
};

}  // namespace game
