/*
 * Covers the change of chapter with two curtains while the screens are rebuilt. Setup starts the
 * curtains closing and zeroes a clock, and the enter callback runs once they have met. OnUpdate
 * advances that clock, shows the chapter title for a while, then starts the rebuild and the
 * opening of the curtains together. The button closes the dialog only after the rebuild has
 * finished, and closing tells the screen manager that the screens are ready.
 */
#include "game/screens/boss/NextSeasonDialog.h"

#include "engine/app/Time.h"
#include "engine/core/StringFormat.h"
#include "engine/ui/ObjectTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "game/player/UserData.h"
#include "game/services/ServiceContext.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/ViewBuilder.h"

namespace game {
namespace {

constexpr engine::Color CurtainColor{0.62f, 0.08f, 0.12f, 1.0f};
constexpr float ReferenceWidth = engine::Screen::kReferenceWidth;
constexpr float ReferenceHeight = engine::Screen::kReferenceHeight;

// Changes only x, but the tween's target also holds the y and z read at the call. Any vertical
// shift must therefore be made before it, or the tween would pull the curtain back.
void MoveX(engine::RectTransform& curtain, float x, float seconds, engine::Ease ease, std::function<void()> arrived = {}) {
  const engine::Vector3 at = curtain.localPosition();
  engine::Tween tween = engine::ObjectTweens::LocalMove(curtain, {x, at.y, at.z}, seconds).SetEase(ease);
  if (arrived) {
    tween.OnComplete(std::move(arrived));
  }
}

}  // namespace

// One slot shared by the whole program, returned by reference so that other code can assign it. It
// stays empty until then.
std::function<void()>& NextSeasonDialog::EnterNextSeason() {
  static std::function<void()> enter;
  return enter;
}

void NextSeasonDialog::Setup() {
  // Set first of all, so that OnStart does not run the set-up a second time.
  _setUp = true;
  // Has to come before the curtains start to move, since MoveX keeps the height it finds.
  FitCurtains();
  if (_seasonInfoContent) {
    _seasonInfoContent->SetActive(false);
  }
  curTime = 0;
  if (_nextSeasonBtn) {
    engine::Ref<NextSeasonDialog> self(this);
    _nextSeasonBtn->onClick.Add([self] {
      // Taps are ignored until ResetScreens has finished.
      if (self && self->_isScreensBuildFinshed) {
        self->Close();
      }
    });
  }
  UserData* user = ServiceContext::Player();
  if (seasonTitle && user) {
    // Names the chapter being entered: an active index of 3 shows "Chapter 4". It is read before
    // the enter callback runs.
    seasonTitle->text = engine::Format("Chapter {0}", user->PermanentUserData()->ActiveSeasonIndex() + 1);
  }
  if (leftCurtain && rightCurtain) {
    // Only the left curtain carries the callback, so the next season is entered once. An empty
    // slot is skipped.
    MoveX(*leftCurtain, -ClosedX, CloseSeconds, engine::Ease::InSine, [] {
      if (const std::function<void()>& enter = EnterNextSeason()) {
        enter();
      }
    });
    MoveX(*rightCurtain, ClosedX, CloseSeconds, engine::Ease::InSine);
  }
}

// The factor a compares the screen's height with the one the reference proportions give for its
// width. At a = 1.2 a curtain grows by 0.2 of the reference height and moves down by half of that,
// 0.1, so the top edge stays put and the bottom takes all the growth. The shift is relative to the
// present position, so a second call would move the curtains again.
void NextSeasonDialog::FitCurtains() {
  // Taller screens than the reference stretch the curtains down to their bottom edge.
  const float a = static_cast<float>(engine::Screen::height()) /
                  (static_cast<float>(engine::Screen::width()) * ReferenceHeight / ReferenceWidth);
  for (const engine::Ref<engine::RectTransform>& curtain : {leftCurtain, rightCurtain}) {
    if (curtain) {
      curtain->SetLocalScale({1, a, 1});
      const engine::Vector3 at = curtain->localPosition();
      curtain->SetLocalPosition({at.x, at.y - (a - 1) * ReferenceHeight * 0.5f, at.z});
    }
  }
}

void NextSeasonDialog::OnStart() {
  // Opened without its set-up (the GM tools' season move): the transition runs all the same.
  if (!_setUp) {
    Setup();
  }
}

void NextSeasonDialog::OnUpdate() {
  if (!_setUp) {
    return;
  }
  curTime += engine::Time::deltaTime();
  if (curTime > InfoShowFrom && curTime < RevealAt && _seasonInfoContent) {
    _seasonInfoContent->SetActive(true);
  }
  // The flag lets the reveal start once, on the first frame past RevealAt; later frames stop here.
  if (curTime <= RevealAt || isPlayRevealAnimation) {
    return;
  }
  isPlayRevealAnimation = true;
  StartRoutine(ResetScreens());
  if (leftCurtain && rightCurtain) {
    MoveX(*leftCurtain, -OpenX, OpenSeconds, engine::Ease::OutSine);
    MoveX(*rightCurtain, OpenX, OpenSeconds, engine::Ease::OutSine);
  }
}

// The chapter change is announced before the rebuild begins. The routine is suspended while the
// screens are built, and only then does the flag let the button close the dialog.
engine::Routine NextSeasonDialog::ResetScreens() {
  ScreenManager& screens = ScreenManager::Instance();
  screens.OnChapterChanged();
  co_await screens.RebuildScreens();
  _isScreensBuildFinshed = true;
}

void NextSeasonDialog::OnClosed(DialogBase& dialog) {
  DialogBase::OnClosed(dialog);
  ScreenManager::Instance().AfterScreensInited();
}

void NextSeasonDialog::BuildTemplate(engine::SceneObject& root) {
  engine::Ref<NextSeasonDialog> dialog = ViewBuilder::Dialog<NextSeasonDialog>(root, DialogID_NextSeasonDialog);
  dialog->_playOpenAnim = false;
  engine::Ref<engine::SceneObject> content = ViewBuilder::Child(root, "Content", {0, 0}, {ReferenceWidth, ReferenceHeight});
  engine::Ref<engine::SceneObject> info = ViewBuilder::Child(*content, "SeasonInfo", {0, 0}, {900, 600});
  dialog->_seasonInfoContent = info;
  dialog->seasonTitle = ViewBuilder::Label(*info, "Title", {0, 120}, {900, 160}, 110, engine::Color::white());
  dialog->_nextSeasonBtn = ViewBuilder::TextButton(*info, "NextSeasonButton", {0, -160}, {420, 140}, ViewBuilder::ConfirmColor, "Let's go!");
  // Open at the start, just off either side.
  const float offX = ClosedX + ReferenceWidth / 2;
  // Each curtain is half the reference width and starts exactly that far outside its closed
  // position, so closing moves it by its own width.
  dialog->leftCurtain = engine::RectTransform::Of(ViewBuilder::Picture(*content, "LeftCurtain", {-offX, 0}, {ReferenceWidth / 2, ReferenceHeight}, CurtainColor)->sceneObject());
  dialog->rightCurtain = engine::RectTransform::Of(ViewBuilder::Picture(*content, "RightCurtain", {offX, 0}, {ReferenceWidth / 2, ReferenceHeight}, CurtainColor)->sceneObject());
  // The title sits in front of the curtains.
  engine::Transform::Of(*info)->SetAsLastSibling();
}

}  // namespace game
