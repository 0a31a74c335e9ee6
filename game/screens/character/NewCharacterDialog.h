#pragma once

#include <functional>

#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/DialogBase.h"
#include "game/ui/UIButtonPro.h"
#include "game/ui/widgets/BusinessIcon.h"

namespace game {

class Character;

// A character just unlocked: its picture, rarity, what it boosts and its first perk. Either
// button closes it; the opener's close action runs once it has closed.
class NewCharacterDialog : public DialogBase {
 public:
  static constexpr float ImageScale = 0.9f;

  engine::Ref<BusinessIcon> _businessIcon;
  engine::Ref<engine::Image> _background;
  engine::Ref<engine::Image> _contentBackground;
  engine::Ref<engine::Image> _displayBackground;
  engine::Ref<engine::Image> _characterImage;
  engine::Ref<engine::Image> _upgradeInfoImage;
  engine::Ref<UIButtonPro> _closeBtn;
  engine::Ref<UIButtonPro> _confirmBtn;
  engine::Ref<engine::Text> _nameText;
  engine::Ref<engine::Text> _effectText;
  engine::Ref<engine::Text> _rarityText;

  void Setup(Character& character, std::function<void()> onClose);

  static void BuildTemplate(engine::SceneObject& root);

 protected:
  void OnClosed(DialogBase& dialog) override;

 private:
  Character* _character = nullptr;
  std::function<void()> _onClose;
};

}  // namespace game
