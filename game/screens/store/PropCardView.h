#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/player/IUpgradeable.h"
#include "game/ui/widgets/CharacterInfoBar.h"
#include "game/ui/widgets/CharacterProgressBar.h"

namespace game {

class Character;
class GalleryBusiness;

// The card face of a prop, shared by the store's trade cards and the special deal's cards: a
// character (picture, rarity, progress), a business card (icon, progress) or a currency (icon).
class PropCardView : public engine::Component {
 public:
  // Scale of a character's picture on the card.
  static constexpr float CharacterImageScale = 0.7f;

  engine::Ref<engine::Image> _cardBackground;
  engine::Ref<engine::Image> _innerLight;
  engine::Ref<engine::Image> _characterImage;
  engine::Ref<engine::Image> _itemIcon;
  engine::Ref<engine::Text> _cardItemName;
  engine::Ref<engine::SceneObject> _characterRoot;
  engine::Ref<engine::SceneObject> _itemRoot;
  // The item view's progress bar, hidden for a currency.
  engine::Ref<engine::SceneObject> _progressBar;
  engine::Ref<CharacterProgressBar> _characterProgressBar;
  engine::Ref<CharacterInfoBar> _characterInfoBar;

  // None for an id without a character, which leaves the card as it was.
  Character* SetupByCharacter(int id);
  GalleryBusiness* SetupByBusiness(int id);
  void SetupByCurrency(int currencyId);
  // The card or character shown; none for a currency or before a setup.
  IUpgradeable* Upgradeable() const { return _upgradeable; }
  void RefreshProgress();

 private:
  void ShowCharacterView(bool character);
  void SetItemIcon(const std::shared_ptr<const engine::Sprite>& sprite);

  IUpgradeable* _upgradeable = nullptr;
};

}  // namespace game
