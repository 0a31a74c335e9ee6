#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/config/BossFightStageInfo.h"
#include "game/screens/boss/TouchService.h"
#include "game/ui/DialogBase.h"
#include "game/ui/widgets/ProgressBar.h"

namespace engine {
class SceneObject;
}

namespace game {

class CloudMove;

// The season boss fight, opened full screen: a ready countdown, then taps deal damage to the
// boss's stages until the time runs out; every stage cleared adds to the boss box. Taps speed
// the runners up, which fall back a second after the last finger.
class BossFightDialog : public DialogBase {
 public:
  static constexpr const char* HandAnimatorPath = "Animations/TipHand";
  static constexpr const char* HouseAnimatorPath = "Animations/BossFight/BossFightHouses";
  static constexpr const char* BoxAnimatorPath = "Animations/BossFight/BossFightBox";
  static constexpr const char* RunnerAnimatorPath = "Animations/BossFight/BossFightRunner";
  // The runners' run animations, one a runner.
  static constexpr const char* RunAnimations[] = {"girlrun", "manrun", "bearrun"};

  static constexpr float ReadyStepSeconds = 0.8f;
  static constexpr float TappingTimeScale = 1.3f;
  // The third runner keeps a little behind the others.
  static constexpr float ThirdRunnerShare = 0.9f;
  // The runners fall back to normal speed this long after the last finger.
  static constexpr float NoTouchFallBackSeconds = 1;
  static constexpr float HandExitDelaySeconds = 2;
  static constexpr float BoxStarSeconds = 1;
  static constexpr float TimeUpSeconds = 3;
  static constexpr float MaskSeconds = 0.3f;
  static constexpr float ArrestSeconds = 2;
  static constexpr float MusicVolume = 0.54f;

  engine::Ref<engine::Text> _readyTMP;
  engine::Ref<ProgressBar> _fightBar;
  engine::Ref<engine::Text> _countDownTMP;
  engine::Ref<engine::Text> _speedTMP;
  engine::Ref<engine::Text> _boxNumTMP;
  engine::Ref<engine::Animator> _handAnimator;
  engine::Ref<engine::Animator> _houseMoveAnimator;
  engine::Ref<engine::Animator> _skeletonGraphic1;
  engine::Ref<engine::Animator> _skeletonGraphic2;
  engine::Ref<engine::Animator> _skeletonGraphic3;
  std::vector<engine::Ref<engine::Image>> _characterImages;
  engine::Ref<engine::SceneObject> _timeUpTrans;
  engine::Ref<engine::SceneObject> _exitBossFightMask;
  engine::Ref<engine::SceneObject> _exitBossFightImage;
  engine::Ref<engine::SceneObject> _exitBossFightTitle;
  engine::Ref<engine::SceneObject> _lumoBoxStarAnimTrans;
  engine::Ref<engine::Animator> _lumoBoxAnimator;

  // Its ready sequence begins.
  engine::Event<BossFightDialog&> OnBossFightStart;
  // The fight time ran out and the closing sequence has played.
  engine::Event<BossFightDialog&> OnBossFightSuccFinished;

  // The still fighters give way to the three runners; the guide calls it when it holds the start.
  void ResetBossFightCharacterToRun();

  bool Started() const { return _started; }
  float CurrentTimeScale() const { return _curTimeScale; }
  double CurrentOwnPower() const { return currentOwnPower; }
  int TapCount() const { return _tapCount; }

  static void BuildTemplate(engine::SceneObject& root);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void SetupView();
  void SetTimeScaleSpeed(float speed);
  void OnTouchBegin(int index, int count, float time);
  void OnTouchEnd(int index, int count, float time);
  void PlayBoxCountEffect();
  engine::Routine ReadyRoutine();
  engine::Routine CountDown();
  engine::Routine HandExit();
  engine::Routine HideBoxStar();
  std::vector<engine::Animator*> Runners() const;

  bool _started = false;
  int _readyCountDownTime = 3;
  const BossFightStageInfo* _currentBossFightStageInfo = nullptr;
  double currentOwnPower = 0;
  int _tapCount = 0;
  bool _handHasExit = false;
  float _lastNoTouchTime = 0;
  bool _guideClosed = false;
  float _curTimeScale = 0;
  std::vector<engine::Ref<CloudMove>> _clouds;
  engine::RoutineHandle _boxStarTimer;
  engine::Ref<TouchService> _touches;
  engine::Event<int, int, float>::Token _touchBeginToken = 0;
  engine::Event<int, int, float>::Token _touchEndToken = 0;
};

}  // namespace game
