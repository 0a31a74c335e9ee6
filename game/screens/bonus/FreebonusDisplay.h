#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/ui/UIButtonPro.h"

namespace engine {
class SceneObject;
}

namespace game {

class RewardInfo;

// The free-bonus bubble on the map: shown at one of the map's free-bonus places while a free
// bonus is on offer and a video is ready; a tap offers it in the free-bonus dialog.
class FreebonusDisplay : public engine::Component {
 public:
  static constexpr const char* TemplatePath = "Prefabs/Map/FreebonusDisplay";
  // The map notification's key.
  static constexpr const char* NotificationKey = "freebonus";

  engine::Ref<engine::SceneObject> renderRoot;
  engine::Ref<UIButtonPro> clickArea;
  std::vector<engine::Ref<engine::SceneObject>> availdPositions;

  bool HasRegisterNotification() const { return _hasRegisterNotification; }
  bool IsShowing() const { return isShowing; }
  bool canShow() const;

  // The map's free-bonus places, read again after the screens are built.
  void InitFreebonusLocations();
  void TryShowDIsplay();
  // Around map effects: shown only when asked and allowed, without moving.
  void SwitchFreebonusDisplay(bool shouldShow);
  void OnClickFreeBonus();

  static void RegisterTemplate();
  static void BuildTemplate(engine::SceneObject& root);

 protected:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowDisplay();
  void HideDisplay();
  void ClaimFreebonus(const std::shared_ptr<RewardInfo>& reward, std::function<void()> claim);

  bool isShowing = false;
  bool _hasRegisterNotification = false;
  engine::Event<bool>::Token _bonusToken = 0;
  engine::Event<>::Token _buildToken = 0;
  engine::Event<bool>::Token _videoToken = 0;
};

}  // namespace game
