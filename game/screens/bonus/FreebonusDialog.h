#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/services/RewardInfo.h"
#include "game/ui/DialogBase.h"
#include "game/ui/UIButtonPro.h"

namespace engine {
class SceneObject;
}

namespace game {

// The free bonus offer: a video for free cola. Confirm plays the video, and a rewarded one opens
// the cola confirmation, which credits; cancel spends the offer; close leaves it on offer.
class FreebonusDialog : public DialogBase {
 public:
  static constexpr const char* DetailFormat = "<sprite=4> x{0}";
  static constexpr const char* VideoPlace = "FreeBonus";

  engine::Ref<UIButtonPro> _closeBtn;
  engine::Ref<UIButtonPro> _confirmBtn;
  engine::Ref<UIButtonPro> _cancelBtn;
  engine::Ref<engine::Text> _detailTMP;

  void Setup(std::shared_ptr<RewardInfo> reward, std::function<void()> onConfirm, std::function<void()> onCancel);

  static void BuildTemplate(engine::SceneObject& root);

 private:
  int ColaAmount() const;
  void OnConfirmButtonClicked();
  void OnVideoDismissed(bool rewarded);

  std::shared_ptr<RewardInfo> _rewardinfo;
  std::function<void()> _onConfirm;
};

}  // namespace game
