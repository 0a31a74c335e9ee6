/*
 * Turns the cash collection mode's state into a bar, label, reward card and ticks, and plays a
 * short fill when a breakpoint is reached. Build makes the parts from templates that must be
 * registered first; Setup then reads the mode and subscribes, and until it has succeeded OnUpdate
 * does nothing. Cash changes redraw label and bar, while a reached breakpoint sets a pending flag
 * that OnUpdate works off through StepFill. The cached reward and progress may lag behind the mode
 * meanwhile, so the fill starts from what was last displayed; RefreshView catches them up
 * afterwards.
 */
#include "game/screens/event/ActivityProgressView.h"

#include <algorithm>

#include "engine/app/Time.h"
#include "engine/core/StringFormat.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/FormatUtils.h"
#include "game/online/TrackHelper.h"
#include "game/online/TrackService.h"
#include "game/player/UserData.h"
#include "game/screens/event/ActivityRewardDialog.h"
#include "game/screens/event/EventRewardCard.h"
#include "game/screens/event/RewardUnlockAnimDialog.h"
#include "game/services/CashCollectionMode.h"
#include "game/services/GoalService.h"
#include "game/services/event/EventService.h"
#include "game/ui/GraphicMixedUtil.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/UIButtonPro.h"
#include "game/ui/UIConfigService.h"
#include "game/ui/ViewBuilder.h"
#include "game/ui/widgets/GameObjectIndicator.h"
#include "game/ui/widgets/ProgressBar.h"

namespace game {
namespace {

constexpr engine::Color TickOn{0.3f, 0.8f, 0.3f, 1.0f};
constexpr engine::Color TickOff{0.35f, 0.35f, 0.4f, 1.0f};
constexpr float TickSpacing = 44.0f;

}  // namespace

float ActivityProgressView::ProgressOf(double current, double max) {
  // Written as a negation so that a NaN maximum also gives an empty bar, along with zero and
  // negative ones. Past that, 30 of 120 gives 0.25 and 150 of 120 is held at 1.
  if (!(max > 0)) {
    return 0.0f;
  }
  return static_cast<float>(std::clamp(current / max, 0.0, 1.0));
}

int ActivityProgressView::totalIndicatorNumber() const {
  return _collectionMode ? _collectionMode->TotalCashRequirementBreakpointCount() : 0;
}

int ActivityProgressView::acquiredIndicatorNumber() const {
  return _collectionMode ? _collectionMode->ReachedCashRequirementBreakpointCount() : 0;
}

// With a goal mode that is not a CashCollectionMode the view stays inert and subscribes to
// nothing. Call it once per view, since a repeated call would add the handlers again.
void ActivityProgressView::Setup() {
  _collectionMode = dynamic_cast<CashCollectionMode*>(&GoalService::Instance().GoalAssociateMode());
  if (!_collectionMode) {
    return;
  }
  if (_rewardReviewButton) {
    _rewardReviewButton->onClick.Add([] {
      ActivityRewardDialog::Open(ActivityRewardState::RewardPreview);
      if (UserData* user = UIConfigService::CurrentUserData()) {
        TrackService::Instance().LogEvent("open_event_progress", TrackHelper::CommonEventKey(*user), "open");
      }
    });
  }
  // Fills the cached reward and progress before the handlers go in, because OnCashChanged and
  // OnBreakpointReached decide by them.
  RefreshView();
  UpdateProgress();
  engine::Ref<ActivityProgressView> self(this);
  _subscribed = UIConfigService::CurrentUserData();
  if (_subscribed) {
    _cashToken = _subscribed->OnCashChanged.Add([self](double) {
      if (self) {
        self->OnCashChanged();
      }
    });
  }
  _collectionMode->OnCashRequirementBreakpointReached.Add([self](const std::optional<RewardItem>&) {
    if (self) {
      self->OnBreakpointReached();
    }
  });
  isSetup = true;
}

void ActivityProgressView::OnDestroy() {
  // The token belongs to the user data object that issued it, so the handler is removed from the
  // remembered one, not from whichever is current by now.
  if (_subscribed) {
    _subscribed->OnCashChanged.Remove(_cashToken);
    _subscribed = nullptr;
  }
}

std::optional<RewardItem> ActivityProgressView::CurBreakpointReward() const {
  // The number of breakpoints reached serves as the index of the reward being worked towards: with
  // two reached, item 2 is asked for.
  return _collectionMode ? _collectionMode->BreakpointRewardItem(acquiredIndicatorNumber()) : std::nullopt;
}

void ActivityProgressView::RefreshView() {
  curBreakpointRewardItems = CurBreakpointReward();
  if (_rewardCard) {
    _rewardCard->sceneObject().SetActive(curBreakpointRewardItems.has_value());
    if (curBreakpointRewardItems) {
      _rewardCard->Setup(*curBreakpointRewardItems, CARD_SCALE);
    }
  }
  RefreshProgressDisplay();
}

void ActivityProgressView::RefreshProgressDisplay() {
  currentCashProgress = _collectionMode ? _collectionMode->CurrentProgress() : 0;
  maxCashProgress = _collectionMode ? _collectionMode->MaxProgress() : 0;
  std::string text;
  float progress = 1.0f;
  if (curBreakpointRewardItems) {
    text = engine::Format("<size=200%><sprite=1></size>{0}/{1}", FormatUtils::MoneyToString(currentCashProgress, 2),
                          FormatUtils::MoneyToString(maxCashProgress, 2));
    progress = ProgressOf(currentCashProgress, maxCashProgress);
  } else {
    text = engine::Format("<size=200%><sprite=1></size>{0}", FormatUtils::MoneyToString(currentCashProgress, 2));
  }
  if (_curProgressTMP) {
    _curProgressTMP->text = GraphicMixedUtil::GraphicMixedFormat(text, GraphicMixedType::All);
  }
  if (_curProgressBar) {
    _curProgressBar->SetProgress(progress, false);
  }
}

void ActivityProgressView::UpdateProgress() {
  if (!_indicatorLayout) {
    return;
  }
  const int total = totalIndicatorNumber();
  while (static_cast<int>(_ticks.size()) < total) {
    // Centres the row on the layout: four ticks land at -66, -22, 22 and 66. A later call with the
    // same total adds none and merely recolours them.
    const float x = (static_cast<float>(_ticks.size()) - static_cast<float>(total - 1) / 2.0f) * TickSpacing;
    _ticks.push_back(ViewBuilder::Picture(*_indicatorLayout, "Tick", {x, 0}, {30, 30}, TickOff));
  }
  const int acquired = acquiredIndicatorNumber();
  for (std::size_t i = 0; i < _ticks.size(); ++i) {
    if (_ticks[i]) {
      _ticks[i]->color = static_cast<int>(i) < acquired ? TickOn : TickOff;
    }
  }
}

void ActivityProgressView::OnCashChanged() {
  // A full bar waits for the unlock animation.
  if (curBreakpointRewardItems && _collectionMode && _collectionMode->CurrentProgress() >= maxCashProgress) {
    // Keeps the old label, bar and cached progress as the starting point of the fill. With 80 of
    // 100 on show and cash jumping to 120, the bar stays at 0.8 until StepFill takes it on.
    return;
  }
  RefreshProgressDisplay();
}

void ActivityProgressView::OnBreakpointReached() {
  // Breakpoints reached while a fill is pending start no second one; the RefreshView at its end
  // reads the mode's latest state.
  if (curBreakpointRewardItems && !_fillPending) {
    _fillPending = true;
    inAnimation = false;
    _pauseLeft = 0;
  }
  UpdateProgress();
}

// Runs one frame of the pending fill: wait for a free map, raise the bar to full, then hold until
// the unlock dialog closes. The pause that follows is checked first, and its end clears
// _fillPending, which stops the calls from OnUpdate.
void ActivityProgressView::StepFill(float delta) {
  if (_pauseLeft > 0) {
    _pauseLeft -= delta;
    if (_pauseLeft <= 0) {
      _fillPending = false;
    }
    return;
  }
  ScreenManager& screens = ScreenManager::Instance();
  if (!inAnimation) {
    if (!sceneObject().activeInHierarchy() || screens.currentScreenID != ScreenID::Map || screens.IsAnyDialogOpen()) {
      return;
    }
    inAnimation = true;
    // Starts from the progress last displayed. From 0.8 the remaining 0.2 takes 0.1 seconds, as a
    // whole bar takes 0.5.
    _fill = ProgressOf(currentCashProgress, maxCashProgress);
    if (_fill >= 1.0f) {
      OnProgressDisplayComplete();
    }
    return;
  }
  if (_fill >= 1.0f) {
    return;  // the unlock dialog plays
  }
  _fill += delta / FULL_PROGRESS_DURATION;
  if (_curProgressBar) {
    _curProgressBar->SetProgress(std::min(_fill, 1.0f), false);
  }
  if (_fill >= 1.0f) {
    OnProgressDisplayComplete();
  }
}

void ActivityProgressView::OnProgressDisplayComplete() {
  ScreenManager& screens = ScreenManager::Instance();
  engine::Ref<ActivityProgressView> self(this);
  // Each way out of this method must lead to this lambda, since clearing inAnimation and setting
  // the pause is what lets StepFill finish. It holds a Ref because the dialog may close after the
  // view is gone.
  const auto done = [self] {
    if (!self) {
      return;
    }
    self->RefreshView();
    self->inAnimation = false;
    self->_pauseLeft = AfterUnlockPause;
  };
  if (screens.GetDialog(DialogId_RewardUnlockAnimDialog)) {
    done();
    return;
  }
  // The cached reward is the one the bar was filling towards; the fresh read gives the one at the
  // mode's present count, which may be empty.
  const std::optional<RewardItem> reached = curBreakpointRewardItems;
  const std::optional<RewardItem> next = CurBreakpointReward();
  // The card copy is taken before the HUD card hides; the dialog may close during its set-up.
  RewardUnlockAnimDialog* dialog = screens.ShowDialogSync<RewardUnlockAnimDialog>(
      DialogId_RewardUnlockAnimDialog, false, false, [&](RewardUnlockAnimDialog& opened) {
        // Hooked up before the dialog's Setup, so that a close during set-up still runs done.
        opened.onClosed.Add([done](DialogBase&) { done(); });
        opened.Setup(reached, next);
      });
  // Without a dialog no close event will come, so done is run directly; otherwise inAnimation
  // would stay set and the fill would never end.
  if (!dialog) {
    done();
    return;
  }
  // If the dialog has closed already, done has restored the card, and hiding it here would leave
  // it hidden until the next RefreshView.
  if (_rewardCard && !dialog->IsClosed()) {
    _rewardCard->sceneObject().SetActive(false);
  }
}

void ActivityProgressView::OnUpdate() {
  if (!isSetup) {
    return;
  }
  const float delta = engine::Time::unscaledDeltaTime();
  _sinceRefresh += delta;
  // An empty label is filled at once instead of waiting out the half second.
  if (_activityCountDown && (_sinceRefresh >= RefreshInterval || _activityCountDown->text.empty())) {
    _sinceRefresh = 0;
    _activityCountDown->text = FormatUtils::TimeSpanToString(EventService::Instance().EventRefreshRemainTimeSpan());
  }
  if (_fillPending) {
    StepFill(delta);
  }
}

void ActivityProgressView::RegisterTemplates() {
  engine::Templates::Register(EventRewardCard::TemplatePath, &EventRewardCard::BuildTemplate);
  engine::Templates::Register(PreviewButtonPath, [](engine::SceneObject& root) {
    engine::RectTransform::Of(root)->sizeDelta = {110, 80};
    engine::Ref<UIButtonPro> button = ViewBuilder::Button(root, "Face", {0, 0}, {110, 80}, ViewBuilder::ConfirmColor);
    ViewBuilder::Label(button->sceneObject(), "Label", {0, 0}, {100, 70}, 44, engine::Color::white(), "?");
    // Build looks for the button on the template's root, so the root needs one of its own beside
    // the Face child's; Setup attaches the preview click to this one.
    root.AddComponent<UIButtonPro>();
  });
}

engine::Ref<ActivityProgressView> ActivityProgressView::Build(engine::SceneObject& hud) {
  // Under the goal HUD, right of the offer buttons down the left edge.
  engine::Ref<engine::SceneObject> root = ViewBuilder::Child(hud, ObjectName, {90, 380}, {820, 240});
  engine::Ref<ActivityProgressView> view = root->AddComponent<ActivityProgressView>();
  const engine::Color white = engine::Color::white();
  ViewBuilder::Picture(*root, "Background", {0, 0}, {820, 240}, {0, 0, 0, 0.45f});
  view->_activityCountDown = ViewBuilder::Label(*root, "CountDown", {-230, 95}, {360, 56}, 34, white);
  engine::Ref<engine::Image> track = ViewBuilder::Picture(*root, "BarTrack", {-80, 20}, {640, 50}, {0.2f, 0.2f, 0.25f, 1.0f});
  engine::Ref<engine::Image> fill = ViewBuilder::Picture(track->sceneObject(), "Fill", {0, 0}, {640, 50}, {0.95f, 0.7f, 0.2f, 1.0f});
  fill->type = engine::Image::Type::Filled;
  view->_curProgressBar = track->sceneObject().AddComponent<ProgressBar>();
  view->_curProgressBar->progressBar = fill;
  view->_curProgressTMP = ViewBuilder::Label(*root, "Progress", {-80, 20}, {620, 50}, 32, white);
  view->_indicatorLayout = ViewBuilder::Child(*root, "Indicators", {-80, -50}, {640, 40});
  engine::Ref<engine::SceneObject> card = engine::Templates::Instantiate(EventRewardCard::TemplatePath, root);
  engine::RectTransform::Of(*card)->anchoredPosition = {330, 10};
  card->AddComponent<GameObjectIndicator>()->key = RewardUnlockAnimDialog::card_indicator;
  view->_rewardCard = card->GetComponent<EventRewardCard>();
  engine::Ref<engine::SceneObject> preview = engine::Templates::Instantiate(PreviewButtonPath, root);
  engine::RectTransform::Of(*preview)->anchoredPosition = {440, -80};
  preview->AddComponent<GameObjectIndicator>()->key = RewardUnlockAnimDialog::preview_indicator;
  view->_rewardReviewButton = preview->GetComponent<UIButtonPro>();
  return view;
}

}  // namespace game
