#pragma once

#include <functional>

#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/config/InfluenceType.h"
#include "game/ui/DialogBase.h"
#include "game/ui/UIButtonPro.h"

namespace game {

// A business card just unlocked: its icon and name under a sweeping light, and the OK button
// once the light has swept past.
class NewBusinessDialog : public DialogBase {
 public:
  // The light's sweep: from its start past the point where OK shows, at this speed per second,
  // after a pause once the entrance has played.
  static constexpr float LightStart = -0.5f;
  static constexpr float LightShowsOk = 2.2f;
  static constexpr float LightSpeed = 4.0f;
  static constexpr float PauseSeconds = 0.5f;

  engine::Ref<engine::Image> _businessIcon;
  engine::Ref<UIButtonPro> _okBtn;
  engine::Ref<engine::Text> _businessNameText;
  // The sweeping light, moved across the icon by the offset.
  engine::Ref<engine::Image> _flowLight;

  void StepUp(int businessId, InfluenceType influenceType, std::function<void()> closedCallback);
  float LightOffset() const { return liuguangOffset; }

  static void BuildTemplate(engine::SceneObject& root);

 protected:
  void OnUpdate() override;

 private:
  void OnOkButtonClicked();
  void PlaceLight();

  std::function<void()> _closedCallback;
  bool isLiuguangReady = false;
  float liuguangOffset = LightStart;
  float animationEndTime = 0;
};

}  // namespace game
