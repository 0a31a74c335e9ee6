#pragma once

#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/Transform.h"
#include "game/economy/UpgradeBonusInfo.h"
#include "game/player/IUpgradeable.h"
#include "game/screens/character/CharacterCardItem.h"
#include "game/ui/MiniGridLayoutGroup.h"
#include "game/screens/character/GalleryScreen.h"
#include "game/ui/UIButtonPro.h"

namespace game {

class Character;

// The character gallery tab: every character of the town as a card in a grid of three columns,
// in the gallery's reading order, with the count of unlocked ones in the title. A card with a
// next level opens its upgrade; the upgrade shows on the map, or in the result dialog when its
// business is not there.
class CharacterScreen : public GalleryScreen {
 public:
  static constexpr int Columns = 3;

  engine::Ref<UIButtonPro> _closeBtn;
  engine::Ref<engine::Text> _titleCountText;
  engine::Ref<engine::SceneObject> _cardParent;
  engine::Ref<MiniGridLayoutGroup> _grid;

  void Initialize() override;

  // Brings the character's card into the middle; without a card scrollFinished runs at once.
  void ScrollToCharacter(int characterId, std::function<void()> scrollFinished);
  CharacterCardItem* GetCharacterCardItem(int characterId) const;
  // Whether the upgrade shows on the map: one that reaches all businesses or the boss fight, or
  // one business that is on the map.
  static bool IsUpgradeAffectMap(const UpgradeBonusInfo& info);

  const std::vector<engine::Ref<CharacterCardItem>>& CardItems() const { return mCardItems; }

  static void BuildTemplate(engine::SceneObject& root);
  // The screen's, its card's and the upgrade dialog's row template.
  static void RegisterTemplates();

 protected:
  void PopulateItems() override;
  void OnItemsRefreshed() override;
  void OnUpgradeableUnlocked(IUpgradeable& item) override;
  void OnUpgradeableUpgraded(IUpgradeable& item) override;

 private:
  void OrderView();
  void UpdateCharacterUnlockProgress();
  void OnClickCharacterCard(Character& character);
  void HandleUpgradePurchased(Character& character);

  std::vector<Character*> _Characters;
  std::vector<engine::Ref<CharacterCardItem>> mCardItems;
  std::vector<Character*> CharacterViewModels;
  std::unordered_map<int, engine::Ref<engine::Transform>> cardTrans;
  std::unordered_map<int, CharacterCardItem*> _cardsById;
};

}  // namespace game
