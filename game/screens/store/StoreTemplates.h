#pragma once

#include "engine/math/Vector2.h"

namespace engine {
class SceneObject;
}

namespace game {

class PropCardView;

// The view templates of the store screen and of its sections: the cola offer banner, the
// subtitles, the box rows, the card rows, the store card, the card trade's title and its card;
// and the face of a prop's card, which the special deal's cards share.
class StoreTemplates {
 public:
  static constexpr const char* BannerPath = "Prefabs/Store/StoreBanner";
  static constexpr const char* SubTitlePath = "Prefabs/Store/StoreSubTitle";
  static constexpr const char* PayStoreBoxPath = "Prefabs/Store/PayStoreBoxItem";
  static constexpr const char* FreeStoreBoxPath = "Prefabs/Store/FreeStoreBoxItem";
  static constexpr const char* StoreItemRowPath = "Prefabs/Store/StoreItemRow";
  static constexpr const char* LockedItemRowPath = "Prefabs/Store/LockedItemRow";
  static constexpr const char* StoreCardPath = "Prefabs/Store/StoreCardItem";
  static constexpr const char* CardTitlePath = "Prefabs/Store/StoreExchangeTitle";
  static constexpr const char* TradeCardPath = "Prefabs/Store/StoreTradeCardItem";
  // The path the prefab settings give the head.
  static constexpr const char* SmallCharacterHeadPath = "Prefabs/Characters/SmallCharacterHead";

  // Registers the store screen's template under the screen's path, and the section templates.
  static void Register();
  // A card face of the size, its character and item views, name and progress, on the root.
  static void BuildPropCard(engine::SceneObject& root, PropCardView& card, engine::Vector2 size);
};

}  // namespace game
