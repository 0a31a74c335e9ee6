#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/ui/DialogBase.h"
#include "game/ui/UIButtonPro.h"

namespace engine {
class SceneObject;
}

namespace game {

// Asks before the chapter ends with the boss fight; after the last chapter it only says that
// more are coming.
class EndSeasonDialog : public DialogBase {
 public:
  static constexpr float LastSeasonFontSize = 60;

  engine::Ref<engine::Text> _titleTMP;
  engine::Ref<UIButtonPro> _confirmBtn;
  engine::Ref<UIButtonPro> _cancelBtn;
  engine::Ref<UIButtonPro> _okBtn;

  void SetUp(int seasonIndex);

  static void BuildTemplate(engine::SceneObject& root);

 private:
  static void OnConfirmBtnClicked();
};

}  // namespace game
