#pragma once

#include <functional>

#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/DialogBase.h"
#include "game/ui/UIButtonPro.h"

namespace engine {
class SceneObject;
}

namespace game {

// The chapter transition: two curtains close, the player moves into the next season, the
// screens are rebuilt behind them, and they open on the new chapter's title.
class NextSeasonDialog : public DialogBase {
 public:
  // Filled at start-up: moves the player into the next season once the current one is completed.
  static std::function<void()>& EnterNextSeason();

  // Curtain times and places, in reference units.
  static constexpr float CloseSeconds = 1.1f;
  static constexpr float OpenSeconds = 1.5f;
  static constexpr float ClosedX = 270;
  static constexpr float OpenX = 1200;
  // The season's title shows between these times, the curtains open after the second.
  static constexpr float InfoShowFrom = 1.6f;
  static constexpr float RevealAt = 1.8f;

  engine::Ref<engine::RectTransform> leftCurtain;
  engine::Ref<engine::RectTransform> rightCurtain;
  engine::Ref<engine::SceneObject> _seasonInfoContent;
  engine::Ref<UIButtonPro> _nextSeasonBtn;
  engine::Ref<engine::Text> seasonTitle;

  void Setup();
  bool ScreensBuildFinished() const { return _isScreensBuildFinshed; }

  static void BuildTemplate(engine::SceneObject& root);

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnClosed(DialogBase& dialog) override;

 private:
  void FitCurtains();
  engine::Routine ResetScreens();

  float curTime = 0;
  bool _setUp = false;
  bool isPlayRevealAnimation = false;
  bool _isScreensBuildFinshed = false;
};

}  // namespace game
