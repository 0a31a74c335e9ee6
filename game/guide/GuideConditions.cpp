/*
 * Answers guide-step checks on dialogs, screens, balances, goals, guide progress and clickable
 * elements. Each call reads the live state from the services; the only thing kept between calls is
 * the element reference of the interactable check.
 */
#include "game/guide/GuideConditions.h"

#include "game/guide/GuideGameState.h"
#include "game/guide/GuideScenePath.h"
#include "game/guide/GuideService.h"
#include "game/services/GoalSubItem.h"
#include "game/ui/NonDrawingGraphic.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/UIButtonPro.h"

namespace game {

// With _noDialog true this holds while no dialog is open, and with false while one is.
bool GuideConditionAnyDialogOpen::CanGuide() { return _noDialog != ScreenManager::Instance().IsAnyDialogOpen(); }

bool GuideConditionBossFight::CanGuide() { return GuideGameState::ReachedBossGoal(); }

bool GuideConditionCurrencyEnoughNum::CanGuide() {
  UserData* user = GuideGameState::Player();
  if (user == nullptr) {
    return false;
  }
  // Cash is compared with _doubleNum, coins and cola with _intNum, so only the field that matches
  // the currency matters. Reaching the amount exactly is enough.
  switch (_currency) {
    case UserData::Currency::Cash:
      return user->Cash() >= _doubleNum;
    case UserData::Currency::Coins:
      return user->Coins() >= _intNum;
    case UserData::Currency::Cola:
      return user->Cola() >= _intNum;
    default:
      return false;
  }
}

bool GuideConditionDialogExist::CanGuide() {
  // With _exist false the condition holds while the dialog is absent.
  return (ScreenManager::Instance().GetDialog(_dialogId) != nullptr) == _exist;
}

bool GuideConditionGoalOnReady::CanGuide() {
  const GoalSubItem* goal = GuideGameState::ActiveGoal(_goalId);
  return goal != nullptr && goal->CanClaimGoal();
}

bool GuideConditionGuideFinished::CanGuide() { return GuideService::Instance().IsFinished(_guideId); }

bool GuideConditionMultiBuyState::CanGuide() { return MultiBuyService::Instance().multiBuyState() == _multiBuyState; }

bool GuideConditionOnScreen::CanGuide() { return ScreenManager::Instance().currentScreenID == _screenId; }

bool GuideConditionSeasonIndex::CanGuide() { return GuideService::SeasonIndex() == _seasonIndex; }

bool GuideConditionUiClickElementInteractable::CanGuide() {
  // The path is searched on each check until the element appears, so the element may be created
  // after the guide is set up.
  if (!_clickElement) {
    _clickElement = GuideScenePath::Find(_clickElementPath);
  }
  bool interactable = false;
  if (_clickElement) {
    switch (_uiClickElementType) {
      case UiClickElementType::UIButtonPro:
        if (engine::Ref<UIButtonPro> button = _clickElement->GetComponent<UIButtonPro>()) {
          interactable = button->interactable();
        }
        break;
      case UiClickElementType::NonDrawingGraphic:
        if (engine::Ref<NonDrawingGraphic> area = _clickElement->GetComponent<NonDrawingGraphic>()) {
          interactable = area->Interactable();
        }
        break;
      case UiClickElementType::Button:
        // The interface has no standard button of its own: such an element is never found.
        break;
    }
  }
  // A missing element or component leaves interactable false, so the condition then holds if
  // _interactable is false.
  return interactable == _interactable;
}

}  // namespace game
