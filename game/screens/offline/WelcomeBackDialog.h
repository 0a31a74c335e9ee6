#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/economy/AwayReward.h"
#include "game/ui/DialogBase.h"
#include "game/ui/UIButtonPro.h"

namespace engine {
class SceneObject;
}

namespace game {

// The offline-earnings dialog: what the town earned while the game was away. It only informs;
// the business service has credited the cash already.
class WelcomeBackDialog : public DialogBase {
 public:
  static constexpr const char* Away_Earned_Template = "<sprite=11>{0}";
  static constexpr const char* Away_TimeSpan_Template = "{0}";

  engine::Ref<UIButtonPro> _closeBtn;
  engine::Ref<UIButtonPro> _decentButton;
  engine::Ref<engine::Text> _awayEarnedLabel;
  engine::Ref<engine::Text> _awayTimeSpanLabel;

  // Shows the earnings and the time away; both buttons close the dialog.
  void Show(const AwayReward& awayReward);
  const AwayReward& ShownAwayReward() const { return _awayReward; }

  static void BuildTemplate(engine::SceneObject& root);

 private:
  AwayReward _awayReward;
};

}  // namespace game
