#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/player/IUpgradeable.h"
#include "game/screens/character/UpgradeableSubscription.h"
#include "game/ui/IGridRank.h"
#include "game/ui/IRefreshable.h"
#include "game/ui/ScreenItemBase.h"
#include "game/ui/UIButtonPro.h"
#include "game/ui/widgets/CharacterInfoBar.h"
#include "game/ui/widgets/CharacterProgressBar.h"

namespace game {

class Character;

// One character of the gallery grid: the unlocked view with the picture, rarity, what it
// boosts and the card progress, or the locked view with the lock or the chapter that unlocks it.
class CharacterCardItem : public engine::Component, public ScreenItemBase, public IRefreshable, public IGridRank {
 public:
  using ClickAction = std::function<void(Character&)>;
  static constexpr const char* TemplatePath = "Prefabs/Screens/CharacterCardItem";
  static constexpr float ImageScale = 0.7f;

  engine::Ref<engine::SceneObject> _unlockState;
  engine::Ref<engine::SceneObject> _unlockShadow;
  engine::Ref<engine::SceneObject> _lockState;
  engine::Ref<engine::SceneObject> _lockShadow;
  engine::Ref<UIButtonPro> _unlockClickArea;
  engine::Ref<engine::Image> _innerLightImage;
  engine::Ref<engine::Image> _characterIconImage;
  engine::Ref<CharacterInfoBar> _infoBar;
  engine::Ref<CharacterProgressBar> _characterProgressBar;
  engine::Ref<engine::Image> _cardBackground;
  engine::Ref<engine::Text> _nameText;
  engine::Ref<engine::SceneObject> _seasonRoot;
  engine::Ref<engine::SceneObject> _lockRoot;
  engine::Ref<engine::Text> _seasonText;
  // The marker of a new character in the idle form.
  engine::Ref<engine::SceneObject> _newMarker;

  void Setup(Character& character, ClickAction onClick);
  // The display-only form of the box preview: no taps, no progress.
  void SetupAsIdle(Character& character, bool isNew);
  void Refresh() override;
  void RegisterCallback() override;
  void UnRegisterCallback() override;
  // (0, 0) always marks the card to be placed; any other cell only when it changed.
  void SetRowColumn(int row, int column);

  // -1 without a character.
  int CharacterId() const;
  Character* GetCharacter() const { return character; }
  bool IsLocked() const { return isLocked; }

  int Row() const override { return _row; }
  int Column() const override { return _column; }
  bool PosDirty() const override { return _posDirty; }
  void SetPosDirty(bool dirty) override { _posDirty = dirty; }

  static void BuildTemplate(engine::SceneObject& root);

 protected:
  // Nothing calls into a card that is gone.
  void OnDestroy() override { UnRegisterCallback(); }

 private:
  void LoadCharacterView();
  void LoadLockedView();
  void RefreshButtonState();
  void OnClickCharacterItem();
  void HandleUpgradeableChanged(IUpgradeable& item);
  void ShowViews(bool unlocked, bool unlockShadow, bool lockShadow);

  Character* character = nullptr;
  bool isLocked = false;
  ClickAction onClick;
  int _row = -1;
  int _column = -1;
  bool _posDirty = false;
  UpgradeableSubscription _subscription;
};

}  // namespace game
