/*
 * Runs a timed tapping fight. ReadyRoutine waits for a guide dialog to close, counts down and sets
 * _started, which opens the fight to taps; CountDown then runs the clock and plays the ending.
 * Taps arrive from TouchService, add tap power towards the current stage's damage and speed up the
 * scene, while OnUpdate brings the speed back to normal after a pause in tapping. BossService
 * supplies the stages, the fight time and the tap power, and decides whether a stage is completed.
 */
#include "game/screens/boss/BossFightDialog.h"

// INDEX: [Life] [Ready and countdown] [Taps] [Template]

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "engine/app/Time.h"
#include "engine/core/StringFormat.h"
#include "engine/input/Touches.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "game/core/config/CharacterIconConfig.h"
#include "game/core/config/CharacterIconSetting.h"
#include "game/map/CloudMove.h"
#include "game/screens/boss/TouchService.h"
#include "game/services/AudioService.h"
#include "game/services/BossService.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/UIConfigService.h"
#include "game/ui/ViewBuilder.h"
#include "game/ui/settings/AudioSetting.h"

namespace game {
namespace {

// The damage a stage takes when there is none left: never reached.
constexpr double NoStageDamage = INT_MAX;

// Walks the whole tree below the parent depth first, so clouds nested at any depth are found; the
// parent itself is not tested.
void CollectClouds(engine::Transform& parent, std::vector<engine::Ref<CloudMove>>& clouds) {
  for (std::size_t i = 0; i < parent.childCount(); ++i) {
    engine::Ref<engine::Transform> child = parent.GetChild(i);
    if (engine::Ref<CloudMove> cloud = child->sceneObject().GetComponent<CloudMove>()) {
      clouds.push_back(cloud);
    }
    CollectClouds(*child, clouds);
  }
}

// Rounding up keeps a started second on display: 9.2 shows as 10s, and 0s appears when nothing is
// left.
std::string SecondsText(float seconds) { return engine::Format("{0}s", static_cast<int>(std::ceil(seconds))); }

}  // namespace

// [Life]
void BossFightDialog::OnCreate() {
  DialogBase::OnCreate();
  if (_handAnimator) {
    // The tapping hand stays hidden until ReadyRoutine starts the fight.
    _handAnimator->sceneObject().SetActive(false);
  }
}

void BossFightDialog::OnStart() {
  // This is null when there is no stage to fight; the code below tests it before use.
  _currentBossFightStageInfo = BossService::Instance().CurrentBossFightStageInfo();
  // The clouds are gathered once, so a cloud added later would not follow the time scale.
  CollectClouds(*engine::Transform::Of(sceneObject()), _clouds);
  SetupView();
  StartRoutine(ReadyRoutine());
  _touches = engine::Ref<TouchService>(&TouchService::Instance());
  engine::Ref<BossFightDialog> self(this);
  // The touch service is shared and can outlive this dialog, so the handlers test the Ref and
  // OnDestroy removes them.
  _touchBeginToken = _touches->OnTouchBegin.Add([self](int index, int count, float time) {
    if (self) {
      self->OnTouchBegin(index, count, time);
    }
  });
  _touchEndToken = _touches->OnTouchEnd.Add([self](int index, int count, float time) {
    if (self) {
      self->OnTouchEnd(index, count, time);
    }
  });
}

void BossFightDialog::OnDestroy() {
  // _touches is set in OnStart, so a dialog destroyed before that has nothing to remove.
  if (_touches) {
    _touches->OnTouchBegin.Remove(_touchBeginToken);
    _touches->OnTouchEnd.Remove(_touchEndToken);
  }
  DialogBase::OnDestroy();
}

void BossFightDialog::SetupView() {
  const BossService& boss = BossService::Instance();
  if (_boxNumTMP) {
    _boxNumTMP->text = std::to_string(_currentBossFightStageInfo ? _currentBossFightStageInfo->RewardNum() : 0);
  }
  if (_countDownTMP) {
    _countDownTMP->text = SecondsText(boss.BossFightTime());
  }
  if (_fightBar) {
    _fightBar->SetProgress(0, false);
  }
  if (_speedTMP) {
    _speedTMP->text = engine::Format("x{0:0.##}", boss.TapPower());
  }
  if (_readyTMP) {
    _readyTMP->text.clear();
  }
  const std::shared_ptr<const CharacterIconSetting> icons = UIConfigService::Instance().CharacterIconSetting();
  if (!icons) {
    return;
  }
  const auto& special = icons->SpecialCharacterIconConfigs();
  // The shorter of the two lists sets the limit; pictures beyond the configured icons keep their
  // template look.
  for (std::size_t i = 0; i < std::min(special.size(), _characterImages.size()); ++i) {
    if (_characterImages[i] && special[i]) {
      if (auto sprite = special[i]->CharacterIcon()) {
        _characterImages[i]->sprite = sprite;
        _characterImages[i]->SetNativeSize();
      }
    }
  }
}

std::vector<engine::Animator*> BossFightDialog::Runners() const {
  // The positions carry meaning: the index selects the run animation, and index 2 runs at its own
  // share of the speed. Unset runners therefore stay in the list as null instead of being left
  // out.
  return {_skeletonGraphic1.Get(), _skeletonGraphic2.Get(), _skeletonGraphic3.Get()};
}

void BossFightDialog::ResetBossFightCharacterToRun() {
  for (const engine::Ref<engine::Image>& still : _characterImages) {
    // The parent is switched, not the picture itself, since BuildTemplate gives both the still and
    // the runner a holder of their own.
    if (engine::Transform* parent = still ? engine::Transform::Of(still->sceneObject())->parentTransform() : nullptr) {
      parent->sceneObject().SetActive(false);
    }
  }
  for (engine::Animator* runner : Runners()) {
    if (!runner) {
      continue;
    }
    if (engine::Transform* parent = engine::Transform::Of(runner->sceneObject())->parentTransform()) {
      parent->sceneObject().SetActive(true);
    }
    // The runners stand idle here; their run animations begin after the ready countdown.
    runner->Play("idle");
  }
}

void BossFightDialog::OnUpdate() {
  if (!_started) {
    return;
  }
  const float now = static_cast<float>(engine::Time::realtimeSinceStartup());
  // Tapping keeps pushing _lastNoTouchTime forward, so this is reached after
  // NoTouchFallBackSeconds without a touch.
  if (now > _lastNoTouchTime + NoTouchFallBackSeconds) {
    SetTimeScaleSpeed(1);
    // Restarting the wait spaces out further resets, which SetTimeScaleSpeed then ignores because
    // the speed is already 1.
    _lastNoTouchTime = now;
  }
}

void BossFightDialog::SetTimeScaleSpeed(float speed) {
  // An unchanged speed is skipped, so rapid taps don't walk all animators and clouds again. A
  // current scale near 0 does not count as unchanged and is always applied.
  if (std::abs(_curTimeScale) > 0.001f && std::abs(_curTimeScale - speed) < 0.001f) {
    return;
  }
  _curTimeScale = speed;
  const std::vector<engine::Animator*> runners = Runners();
  for (std::size_t i = 0; i < runners.size(); ++i) {
    if (runners[i]) {
      // The third runner gets a fixed share of the common speed.
      runners[i]->speed = i == 2 ? speed * ThirdRunnerShare : speed;
    }
  }
  if (_houseMoveAnimator) {
    // Houses, runners and clouds take their speed from the same value, so the scene speeds up and
    // slows down together.
    _houseMoveAnimator->speed = speed;
  }
  for (const engine::Ref<CloudMove>& cloud : _clouds) {
    if (cloud) {
      cloud->SetMoveTimeScale(speed);
    }
  }
}

// [Ready and countdown]
engine::Routine BossFightDialog::ReadyRoutine() {
  // Listeners are told before the guide is looked up, so a guide dialog that one of them opens
  // right away is waited for.
  OnBossFightStart.Invoke(*this);
  if (DialogBase* guide = ScreenManager::Instance().GetDialog(DialogID_GuideDialog)) {
    _guideClosed = false;
    engine::Ref<BossFightDialog> self(this);
    // The guide may close after this dialog is gone, hence the test of the Ref.
    guide->onClosed.Add([self](DialogBase&) {
      if (self) {
        self->_guideClosed = true;
      }
    });
  } else {
    _guideClosed = true;
    // Without a guide the runners replace the still pictures at once.
    ResetBossFightCharacterToRun();
  }
  if (!_guideClosed) {
    co_await engine::Until{[this] { return _guideClosed; }};
  }
  // The music starts after the guide is closed, and a missing audio setting merely leaves it out.
  if (const std::shared_ptr<const AudioSetting> audio = UIConfigService::Instance().AudioSetting()) {
    AudioService::Instance().PlayBackgroundMusic(audio->BossFightMusicLoop(), MusicVolume);
  }
  // The number is shown before each wait: a start of 3 shows 3, 2 and 1 for one step each, then GO
  // for another step.
  for (; _readyCountDownTime > 0; --_readyCountDownTime) {
    if (_readyTMP) {
      _readyTMP->text = std::to_string(_readyCountDownTime);
    }
    co_await engine::Seconds{ReadyStepSeconds};
  }
  if (_readyTMP) {
    _readyTMP->text = "GO";
  }
  co_await engine::Seconds{ReadyStepSeconds};
  if (_readyTMP) {
    _readyTMP->sceneObject().SetActive(false);
  }
  // From here taps count and OnUpdate watches for idle time; touches during the ready countdown
  // were ignored.
  _started = true;
  if (_handAnimator) {
    _handAnimator->sceneObject().SetActive(true);
  }
  if (_houseMoveAnimator) {
    _houseMoveAnimator->SetTrigger("Move");
  }
  const std::vector<engine::Animator*> runners = Runners();
  for (std::size_t i = 0; i < runners.size(); ++i) {
    if (runners[i]) {
      // RunAnimations is read by the runner's position, so its order must match that of Runners.
      runners[i]->Play(RunAnimations[i]);
    }
  }
  SetTimeScaleSpeed(1);
  // The idle wait is counted from the start of the fight, not from the opening of the dialog.
  _lastNoTouchTime = static_cast<float>(engine::Time::realtimeSinceStartup());
  co_await CountDown();
}

// Spends the fight time frame by frame and then plays the ending as one fixed sequence. The loop
// does not look at _started, so clearing the last stage early does not shorten it.
engine::Routine BossFightDialog::CountDown() {
  float left = BossService::Instance().BossFightTime();
  int shown = static_cast<int>(std::ceil(left));
  while (left > 0) {
    co_await engine::NextFrame{};
    // The clamp stops a long last frame from leaving a negative rest.
    left = std::max(0.0f, left - engine::Time::deltaTime());
    // The text is rewritten when the rounded-up second changes, not on every frame: going from 9.1
    // to 9.05 changes nothing, going to 8.99 turns 10s into 9s.
    if (static_cast<int>(std::ceil(left)) != shown) {
      shown = static_cast<int>(std::ceil(left));
      if (_countDownTMP) {
        _countDownTMP->text = SecondsText(left);
      }
    }
  }
  // Taps are shut out before the ending begins, so no stage can be completed during it.
  _started = false;
  if (_houseMoveAnimator) {
    // The houses stop where they are, while the runners below go back to idle.
    _houseMoveAnimator->SetEnabled(false);
  }
  for (engine::Animator* runner : Runners()) {
    if (runner) {
      runner->Play("idle");
    }
  }
  co_await engine::NextFrame{};
  AudioService::Instance().StopBackgroundMusic();
  // The ending builds up in steps: the time-up text, then a sound with the mask, then the picture
  // and title, each held for its own time.
  ViewBuilder::SetActive(_timeUpTrans, true);
  co_await engine::Seconds{TimeUpSeconds};
  if (const std::shared_ptr<const AudioSetting> audio = UIConfigService::Instance().AudioSetting()) {
    AudioService::Instance().PlaySound(audio->ArrestedMusicLoop(), 1);
  }
  ViewBuilder::SetActive(_exitBossFightMask, true);
  co_await engine::Seconds{MaskSeconds};
  ViewBuilder::SetActive(_exitBossFightImage, true);
  ViewBuilder::SetActive(_exitBossFightTitle, true);
  co_await engine::Seconds{ArrestSeconds};
  // With nobody listening the dialog closes itself; otherwise the listeners get the dialog and
  // what follows, closing included, is left to them.
  if (OnBossFightSuccFinished.Empty()) {
    Close();
  } else {
    OnBossFightSuccFinished.Invoke(*this);
  }
}

engine::Routine BossFightDialog::HandExit() {
  // The hand lingers for a moment after the first tap before it leaves.
  co_await engine::Seconds{HandExitDelaySeconds};
  if (_handAnimator) {
    _handAnimator->SetTrigger("Exit");
  }
}

engine::Routine BossFightDialog::HideBoxStar() {
  co_await engine::Seconds{BoxStarSeconds};
  ViewBuilder::SetActive(_lumoBoxStarAnimTrans, false);
}

// [Taps]
void BossFightDialog::OnTouchBegin(int index, int /*count*/, float time) {
  if (!_started) {
    return;
  }
  // The speed-up and the idle time are handled before the finger limit, so a surplus finger still
  // drives the scene although it adds no power.
  SetTimeScaleSpeed(TappingTimeScale);
  // OnUpdate compares this with the realtime since startup, so the service's touch time must run
  // on the same clock.
  _lastNoTouchTime = time;
  // The flag makes the exit a one-time matter; later taps start no further routine.
  if (!_handHasExit) {
    _handHasExit = true;
    StartRoutine(HandExit());
  }
  BossService& boss = BossService::Instance();
  // The index counts from 0: with a limit of 2, indexes 0 and 1 count, and index 2 is refused
  // because 3 exceeds 2.
  if (index + 1 > boss.MaxTouchFingerNum()) {
    return;
  }
  currentOwnPower += boss.TapPower();
  ++_tapCount;
  const double damage = _currentBossFightStageInfo ? _currentBossFightStageInfo->TotalDamage() : NoStageDamage;
  // With a tap power of 1 and a damage of 20, the 19th tap sets the bar to 0.95 and the 20th falls
  // through to complete the stage.
  if (currentOwnPower < damage) {
    if (_fightBar) {
      _fightBar->SetProgress(static_cast<float>(currentOwnPower / damage), false);
    }
    return;
  }
  // The old reward is remembered now, because completing the stage replaces the stage info it is
  // read from.
  const int rewardBefore = _currentBossFightStageInfo ? _currentBossFightStageInfo->RewardNum() : 0;
  const BossFightStageInfo* next = nullptr;
  // The service has the last word. If it refuses, power, tap count and stage are kept, and the
  // next counted tap asks again.
  if (boss.TryCompleteCurrentStage(static_cast<float>(_tapCount), next)) {
    // The surplus of the clearing tap is lost.
    _tapCount = 0;
    currentOwnPower = 0;
    _currentBossFightStageInfo = next;
  }
  if (_currentBossFightStageInfo) {
    if (_boxNumTMP) {
      _boxNumTMP->text = std::to_string(_currentBossFightStageInfo->RewardNum());
    }
    // The box effect marks a gain, so a next stage with the same item count plays none.
    if (_currentBossFightStageInfo->RewardNum() > rewardBefore) {
      PlayBoxCountEffect();
    }
    if (_fightBar) {
      // After a completed stage the power is 0 again, so the bar starts empty against the new
      // stage's damage.
      _fightBar->SetProgress(static_cast<float>(currentOwnPower / _currentBossFightStageInfo->TotalDamage()), false);
    }
    return;
  }
  // The last stage is cleared: taps count no more, the countdown still runs out.
  if (_fightBar) {
    _fightBar->SetProgress(1, false);
  }
  _started = false;
}

void BossFightDialog::OnTouchEnd(int /*index*/, int /*count*/, float time) {
  if (!_started) {
    return;
  }
  // One finger lifting while another is still down is no pause: a single touch in another phase
  // ends the check.
  for (int i = 0; i < engine::Touches::touchCount(); ++i) {
    if (engine::Touches::GetTouch(i).phase != engine::TouchPhase::Ended) {
      return;
    }
  }
  // The idle wait thus begins when the last finger leaves, not when it landed.
  _lastNoTouchTime = time;
}

void BossFightDialog::PlayBoxCountEffect() {
  if (_lumoBoxAnimator) {
    _lumoBoxAnimator->SetTrigger("ScaleIn");
  }
  ViewBuilder::SetActive(_lumoBoxStarAnimTrans, true);
  // A pending hide from the previous gain is stopped, or it would switch the stars off too early
  // in this showing.
  if (_boxStarTimer.isRunning()) {
    StopRoutine(_boxStarTimer);
  }
  _boxStarTimer = StartRoutine(HideBoxStar());
}

// [Template]
namespace {

constexpr engine::Color SkyColor{0.55f, 0.8f, 0.95f, 1.0f};
constexpr engine::Color StreetColor{0.45f, 0.45f, 0.5f, 1.0f};
constexpr engine::Color CloudColor{1.0f, 1.0f, 1.0f, 0.9f};
constexpr engine::Color HouseColors[] = {{0.85f, 0.55f, 0.35f, 1}, {0.65f, 0.75f, 0.4f, 1}, {0.8f, 0.4f, 0.45f, 1}, {0.5f, 0.55f, 0.8f, 1}};
constexpr engine::Color RunnerColors[] = {{0.95f, 0.5f, 0.7f, 1}, {0.3f, 0.5f, 0.85f, 1}, {0.6f, 0.4f, 0.25f, 1}};
constexpr const char* RunnerLabels[] = {"Girl", "Man", "Bear"};
// The runner tables are read with the same index, so their entries must stay in the same order and
// cover all three runners.
constexpr float RunnerXs[] = {-300, 0, 300};

engine::Ref<engine::Animator> Animated(engine::SceneObject& object, const char* controllerPath) {
  engine::Ref<engine::Animator> animator = object.AddComponent<engine::Animator>();
  animator->SetController(engine::Resources::Load<engine::AnimatorController>(controllerPath));
  return animator;
}

}  // namespace

void BossFightDialog::BuildTemplate(engine::SceneObject& root) {
  engine::Ref<BossFightDialog> dialog = ViewBuilder::Dialog<BossFightDialog>(root, DialogID_BossFightDialog);
  // The opening animation is switched off for this dialog.
  dialog->_playOpenAnim = false;
  engine::Ref<engine::SceneObject> content = ViewBuilder::Child(root, "Content", {0, 0}, {1080, 1920});
  content->AddComponent<engine::Image>()->color = SkyColor;

  // The street scrolls by under the runners; the clouds drift above it.
  for (int i = 0; i < 3; ++i) {
    engine::Ref<engine::Image> cloud = ViewBuilder::Picture(*content, "Cloud" + std::to_string(i), {0, 500.0f + 120.0f * static_cast<float>(i)}, {260, 90}, CloudColor);
    engine::Ref<CloudMove> move = cloud->sceneObject().AddComponent<CloudMove>();
    // The three clouds get durations of 20, 26 and 32 and starts at -300, 0 and 300, so they don't
    // move in step.
    move->_duration = 20.0f + 6.0f * static_cast<float>(i);
    move->_startPos = -300.0f + 300.0f * static_cast<float>(i);
  }
  ViewBuilder::Picture(*content, "Street", {0, -500}, {1080, 360}, StreetColor);
  engine::Ref<engine::SceneObject> houses = ViewBuilder::Child(*content, "Houses", {0, -110}, {2160, 420});
  for (int i = 0; i < 8; ++i) {
    // Eight houses at a spacing of 270 fill the 2160-wide row, with centres from -945 to 945; the
    // heights repeat as 300, 340 and 380.
    ViewBuilder::Picture(*houses, "House" + std::to_string(i), {-945.0f + 270.0f * static_cast<float>(i), 0}, {230, 300.0f + 40.0f * static_cast<float>(i % 3)},
                         HouseColors[i % 4]);
  }
  dialog->_houseMoveAnimator = Animated(*houses, HouseAnimatorPath);

  // The three fighters: still pictures until the run, then the runners.
  engine::Ref<engine::SceneObject> runners = ViewBuilder::Child(*content, "Runners", {0, -460}, {1080, 300});
  // Pointers to the members let the loop fill the three separate runner fields by index.
  engine::Ref<engine::Animator>* slots[] = {&dialog->_skeletonGraphic1, &dialog->_skeletonGraphic2, &dialog->_skeletonGraphic3};
  for (int i = 0; i < 3; ++i) {
    const engine::Vector2 at{RunnerXs[i], 0};
    // The still and the runner of one fighter share a position but sit in separate holders, which
    // ResetBossFightCharacterToRun switches over.
    engine::Ref<engine::SceneObject> still = ViewBuilder::Child(*runners, std::string("Still") + RunnerLabels[i], at, {220, 260});
    dialog->_characterImages.push_back(ViewBuilder::Picture(*still, "Picture", {0, 0}, {200, 240}, RunnerColors[i]));
    engine::Ref<engine::SceneObject> run = ViewBuilder::Child(*runners, std::string("Run") + RunnerLabels[i], at, {220, 260});
    engine::Ref<engine::Image> runner = ViewBuilder::Picture(*run, "Runner", {0, 0}, {200, 240}, RunnerColors[i]);
    ViewBuilder::Label(runner->sceneObject(), "Name", {0, 0}, {200, 80}, 48, engine::Color::white(), RunnerLabels[i]);
    *slots[i] = Animated(runner->sceneObject(), RunnerAnimatorPath);
    // Hiding the holder is enough to hide the runner and its name.
    run->SetActive(false);
  }

  // The top: time left, the stage's damage, the tap power and the box's item count.
  dialog->_countDownTMP = ViewBuilder::Label(*content, "CountDown", {0, 820}, {600, 140}, 110, ViewBuilder::InkColor);
  dialog->_fightBar = ViewBuilder::Bar(*content, "FightBar", {0, 690}, {860, 60}, ViewBuilder::CloseColor);
  dialog->_speedTMP = ViewBuilder::Label(*content, "Speed", {-360, 580}, {300, 100}, 72, ViewBuilder::InkColor);
  engine::Ref<engine::Image> box = ViewBuilder::Picture(*content, "Box", {360, 580}, {160, 130}, engine::Color{0.95f, 0.75f, 0.2f, 1});
  dialog->_boxNumTMP = ViewBuilder::Label(box->sceneObject(), "Count", {0, 0}, {150, 110}, 72, engine::Color::white());
  dialog->_lumoBoxAnimator = Animated(box->sceneObject(), BoxAnimatorPath);
  dialog->_lumoBoxStarAnimTrans = ViewBuilder::ObjectOf(*ViewBuilder::Label(*content, "BoxStars", {360, 680}, {260, 80}, 60, engine::Color{1, 0.9f, 0.2f, 1}, "* * *"));
  // The stars show up when PlayBoxCountEffect turns them on.
  dialog->_lumoBoxStarAnimTrans->SetActive(false);

  dialog->_readyTMP = ViewBuilder::Label(*content, "Ready", {0, 180}, {800, 320}, 240, engine::Color::white());
  engine::Ref<engine::SceneObject> hand = ViewBuilder::ObjectOf(*ViewBuilder::Label(*content, "TapHand", {0, -780}, {400, 140}, 96, engine::Color::white(), "TAP! TAP!"));
  dialog->_handAnimator = Animated(*hand, HandAnimatorPath);

  // The time-up sequence, hidden until the time runs out.
  dialog->_timeUpTrans = ViewBuilder::ObjectOf(*ViewBuilder::Label(*content, "TimeUp", {0, 180}, {900, 240}, 150, ViewBuilder::CloseColor, "TIME UP!"));
  engine::Ref<engine::Image> mask = ViewBuilder::Picture(*content, "ExitMask", {0, 0}, {1080, 1920}, ViewBuilder::BackdropColor);
  dialog->_exitBossFightMask = ViewBuilder::ObjectOf(*mask);
  engine::Ref<engine::Image> arrested = ViewBuilder::Picture(*content, "ExitImage", {0, 160}, {520, 520}, engine::Color{0.2f, 0.2f, 0.3f, 1});
  ViewBuilder::Label(arrested->sceneObject(), "Bars", {0, 0}, {500, 500}, 200, engine::Color::white(), "| | | |");
  dialog->_exitBossFightImage = ViewBuilder::ObjectOf(*arrested);
  dialog->_exitBossFightTitle = ViewBuilder::ObjectOf(*ViewBuilder::Label(*content, "ExitTitle", {0, -220}, {900, 160}, 100, engine::Color::white(), "Boss arrested!"));
  // CountDown turns these four on again one step after another.
  for (const engine::Ref<engine::SceneObject>& ending : {dialog->_timeUpTrans, dialog->_exitBossFightMask, dialog->_exitBossFightImage, dialog->_exitBossFightTitle}) {
    ending->SetActive(false);
  }
}

}  // namespace game
