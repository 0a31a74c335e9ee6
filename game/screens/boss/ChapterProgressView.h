#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/UIButtonPro.h"

namespace engine {
class SceneObject;
}

namespace game {

class BossFightMode;

// The chapter's progress on the goal HUD of the main town: a pip for each goal the boss asks
// for, lit as they are claimed; once all are, the pulsing boss fight button that asks to end the
// chapter. Its own pip row stands in for the map's progress-view base until the two meet.
class ChapterProgressView : public engine::Component {
 public:
  static constexpr const char* CHAPTERCOMPLETEFORMAT = "Chapter {0} Complete!";
  static constexpr float FightImageFadeSeconds = 1.4f;
  static constexpr float ButtonPulseSeconds = 0.4f;
  static constexpr float ButtonPulseScale = 1.1f;
  static constexpr engine::Color LitPip{1.0f, 0.8f, 0.2f, 1.0f};
  static constexpr engine::Color DarkPip{0.3f, 0.3f, 0.35f, 1.0f};

  engine::Ref<engine::Text> _chapterTitle;
  engine::Ref<engine::Text> _chapterTitleShadow;
  engine::Ref<engine::SceneObject> _bossFightIcon;
  engine::Ref<UIButtonPro> _bossFightButton;
  engine::Ref<engine::Image> _enterBossfightButtonFight;
  engine::Ref<engine::SceneObject> _indicatorParent;

  void Setup();
  int totalIndicatorNumber() const;
  int acquiredIndicatorNumber() const;
  // The pips again, after a goal was claimed.
  void UpdateProgress(bool forceLayout);
  void OnUpgradeProgressComplete(bool forceLayout);

  static void BuildView(engine::SceneObject& parent);

 protected:
  void OnDestroy() override;

 private:
  void RefreshTitle();
  void RefreshBossFightEnterButton(bool forceLayout);
  static void OnBossFightButtonClicked();

  BossFightMode* _bossFightMode = nullptr;
  std::vector<engine::Ref<engine::Image>> _pips;
  engine::Tween _fadeTween;
  engine::Tween _pulseTween;
  bool _subscribed = false;
};

}  // namespace game
