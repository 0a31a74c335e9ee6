/*
 * Draws the chapter's goal progress as a centred row of pips and swaps that row for a pulsing
 * fight button once the boss goal is reached. BuildView makes the widgets, and Setup then starts
 * the looping tweens, finds the boss fight mode and subscribes to its goal event. The counts and
 * the reached state are read from that mode on each refresh, so the view keeps no copy of them.
 * Without such a mode both counts are 0 and the button and pips keep the visibility they had.
 */
#include "game/screens/boss/ChapterProgressView.h"

#include <algorithm>

#include "engine/core/StringFormat.h"
#include "engine/tween/LoopType.h"
#include "engine/ui/ObjectTweens.h"
#include "engine/ui/RectTransform.h"
#include "game/player/UserData.h"
#include "game/screens/boss/EndSeasonDialog.h"
#include "game/services/BossFightMode.h"
#include "game/services/GoalService.h"
#include "game/services/ServiceContext.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/ViewBuilder.h"

namespace game {
namespace {

// Distance between pip centres at its widest; a pip covers PipShare of it, so 44 * 0.75 gives 33
// units.
constexpr float PipSpacing = 44;
constexpr float PipShare = 0.75f;
constexpr float RowWidth = 440;

// Falls back to 0 when there is no player.
int MainSeasonIndex() {
  UserData* user = ServiceContext::Player();
  return user ? user->PermanentUserData()->ActiveSeasonIndex() : 0;
}

}  // namespace

// May run again on the same view: the old tweens are killed and the click handlers cleared first,
// so neither pile up.
void ChapterProgressView::Setup() {
  if (_enterBossfightButtonFight) {
    _fadeTween.Kill();
    _fadeTween = engine::ObjectTweens::Fade(*_enterBossfightButtonFight, 0, FightImageFadeSeconds)
                     .SetEase(engine::Ease::Linear)
                     .SetLoops(-1, engine::LoopType::Yoyo);
  }
  if (_bossFightButton) {
    _pulseTween.Kill();
    _pulseTween = engine::ObjectTweens::Scale(*engine::Transform::Of(_bossFightButton->sceneObject()), ButtonPulseScale, ButtonPulseSeconds)
                      .SetLoops(-1, engine::LoopType::Yoyo);
    _bossFightButton->onClick.Clear();
    _bossFightButton->onClick.Add(&ChapterProgressView::OnBossFightButtonClicked);
  }
  // The cast gives null when the goal service runs another kind of mode, which the methods below
  // check for.
  _bossFightMode = dynamic_cast<BossFightMode*>(&GoalService::Instance().GoalAssociateMode());
  RefreshTitle();
  RefreshBossFightEnterButton(false);
  if (_bossFightMode && !_subscribed) {
    // Held weakly: the goal service may replace its mode before this view goes.
    _subscribed = true;
    engine::Ref<ChapterProgressView> self(this);
    _bossFightMode->OnReachedBossGoal.Add([self] {
      if (self) {
        self->RefreshTitle();
        self->RefreshBossFightEnterButton(false);
      }
    });
  }
  UpdateProgress(true);
}

int ChapterProgressView::totalIndicatorNumber() const { return _bossFightMode ? _bossFightMode->RequireReachGoalCount() : 0; }

int ChapterProgressView::acquiredIndicatorNumber() const { return _bossFightMode ? _bossFightMode->ReachedGoalCount() : 0; }

void ChapterProgressView::UpdateProgress(bool forceLayout) {
  const int total = totalIndicatorNumber();
  // Up to 10 goals fit at the full spacing, as 440 / 44 = 10. With 20 goals the spacing drops to
  // 440 / 20 = 22 and each pip to 16.5. The check on total also avoids a division by zero.
  const int acquired = acquiredIndicatorNumber();
  // Many goals share the row with smaller pips.
  const float spacing = total > 0 ? std::min(PipSpacing, RowWidth / static_cast<float>(total)) : PipSpacing;
  // Pips are only ever added. When the total shrinks, the loop below hides the surplus ones, and
  // they are used again if it grows.
  for (int i = static_cast<int>(_pips.size()); i < total && _indicatorParent; ++i) {
    _pips.push_back(ViewBuilder::Picture(*_indicatorParent, "Pip" + std::to_string(i), {0, 0}, {0, 0}, DarkPip));
  }
  for (int i = 0; i < static_cast<int>(_pips.size()); ++i) {
    _pips[i]->sceneObject().SetActive(i < total);
    _pips[i]->color = i < acquired ? LitPip : DarkPip;
    engine::Ref<engine::RectTransform> pip = engine::RectTransform::Of(_pips[i]->sceneObject());
    // Centres the row on its parent: with 5 goals the offsets from the middle run from -2 to 2, so
    // at spacing 44 the pips sit at x = -88, -44, 0, 44 and 88.
    pip->anchoredPosition = {(static_cast<float>(i) - static_cast<float>(total - 1) / 2.0f) * spacing, 0};
    pip->sizeDelta = {spacing * PipShare, spacing * PipShare};
  }
  OnUpgradeProgressComplete(forceLayout);
}

void ChapterProgressView::OnUpgradeProgressComplete(bool forceLayout) { RefreshBossFightEnterButton(forceLayout); }

// Title and shadow get the same string, so they must be changed together. Without a boss fight
// mode the plain chapter title is used.
void ChapterProgressView::RefreshTitle() {
  const bool reached = _bossFightMode && _bossFightMode->IsReachedBossGoal();
  const std::string title =
      reached ? engine::Format(CHAPTERCOMPLETEFORMAT, MainSeasonIndex()) : "Chapter " + std::to_string(MainSeasonIndex());
  for (const engine::Ref<engine::Text>& text : {_chapterTitle, _chapterTitleShadow}) {
    if (text) {
      text->text = title;
    }
  }
}

// The button and the pips with their boss icon are never shown together: reaching the goal turns
// one on and the others off. The argument has no effect here.
void ChapterProgressView::RefreshBossFightEnterButton(bool /*forceLayout*/) {
  if (!_bossFightMode) {
    return;
  }
  const bool reached = _bossFightMode->IsReachedBossGoal();
  if (_bossFightButton) {
    _bossFightButton->sceneObject().SetActive(reached);
  }
  ViewBuilder::SetActive(_indicatorParent, !reached);
  ViewBuilder::SetActive(_bossFightIcon, !reached);
}

void ChapterProgressView::OnBossFightButtonClicked() {
  ScreenManager::Instance().ShowDialogSync<EndSeasonDialog>(DialogID_EndSeasonDialog, false, false,
                                                           [](EndSeasonDialog& dialog) { dialog.SetUp(MainSeasonIndex()); });
}

// Both tweens loop without end (-1), so they would not stop by themselves when the view goes.
void ChapterProgressView::OnDestroy() {
  _fadeTween.Kill();
  _pulseTween.Kill();
}

void ChapterProgressView::BuildView(engine::SceneObject& parent) {
  engine::Ref<engine::Image> back = ViewBuilder::Picture(parent, "ChapterProgress", {0, 150}, {880, 90}, engine::Color{0.1f, 0.12f, 0.25f, 0.85f});
  engine::SceneObject& root = back->sceneObject();
  engine::Ref<ChapterProgressView> view = root.AddComponent<ChapterProgressView>();
  // Made before the title so that the title draws over it, 3 units to the right and 3 below.
  view->_chapterTitleShadow = ViewBuilder::Label(root, "TitleShadow", {-292, -3}, {280, 70}, 40, engine::Color{0, 0, 0, 0.6f});
  view->_chapterTitle = ViewBuilder::Label(root, "Title", {-295, 0}, {280, 70}, 40, engine::Color::white());
  view->_indicatorParent = ViewBuilder::Child(root, "Indicators", {80, 0}, {RowWidth, 60});
  view->_bossFightIcon = ViewBuilder::ObjectOf(*ViewBuilder::Label(root, "BossIcon", {370, 0}, {100, 80}, 44, ChapterProgressView::LitPip, "BOSS"));
  view->_bossFightButton = ViewBuilder::TextButton(root, "BossFightButton", {160, 0}, {420, 76}, ViewBuilder::CloseColor, "Fight the boss!");
  view->_enterBossfightButtonFight = ViewBuilder::Picture(view->_bossFightButton->sceneObject(), "Fight", {0, 0}, {420, 76}, engine::Color{1, 1, 1, 0.35f});
  // Hidden until a refresh finds the boss goal reached.
  view->_bossFightButton->sceneObject().SetActive(false);
}

}  // namespace game
