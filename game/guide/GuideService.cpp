/*
 * Turns game events into guide checks and drives the guide dialog. Each event handler wraps its
 * value in a context and calls CheckGuide, which shows a guide that fires or parks it in the retry
 * list that OnUpdate polls. The dialog reports back through OnGuideEnd, which records the guide
 * and drops it from both lists, or through WaitForTarget, which parks it again. The lists hold
 * bare pointers into the owning vectors, so a graph has to outlive its place in them.
 */
#include "game/guide/GuideService.h"

#include <algorithm>
#include <string>

#include "engine/app/Time.h"
#include "engine/core/Log.h"
#include "game/guide/GuideDialog.h"
#include "game/guide/GuideGraphLoader.h"
#include "game/guide/GuideNodes.h"
#include "game/guide/GuideScenePath.h"
#include "game/map/MapEffects.h"
#include "game/map/MapScreen.h"
#include "game/economy/Business.h"
#include "game/player/UserData.h"
#include "game/screens/boss/BossFightFlow.h"
#include "game/screens/goal/GoalCompleteFlow.h"
#include "game/screens/goal/NewGoalFlow.h"
#include "game/services/EventBus.h"
#include "game/services/GoalService.h"
#include "game/services/GoalSubItem.h"
#include "game/services/ServiceContext.h"
#include "game/ui/ScreenManager.h"

namespace game {

namespace {

// Season 2 gives "GameData/GuideConfig/Season2/". The format must contain "{0}": without it find
// returns npos and replace throws.
std::string SeasonFolder(int seasonIndex) {
  std::string folder = GuideService::SeasonGuideConfigPathFormat;
  folder.replace(folder.find("{0}"), 3, std::to_string(seasonIndex));
  return folder;
}

bool Contains(const std::vector<GuideNodeGraph*>& list, const GuideNodeGraph* graph) {
  return std::find(list.begin(), list.end(), graph) != list.end();
}

void Erase(std::vector<GuideNodeGraph*>& list, const GuideNodeGraph* graph) {
  list.erase(std::remove(list.begin(), list.end(), graph), list.end());
}

// A click step points at something that must be on screen; other steps need nothing there.
bool TargetPresent(const GuideNodeBase* step) {
  // The cast gives null both for a null step and for a step of another kind, so both count as
  // present. GuideHandNextNode derives from the click step and has its target looked up too.
  const auto* click = dynamic_cast<const GuideClickUiNode*>(step);
  return click == nullptr || static_cast<bool>(GuideScenePath::Find(click->GuideUiGameObjectPath()));
}

}  // namespace

// [Start]

void GuideService::Initialize() {
  // The lists are built first because the handlers and the check below read them.
  PrepareGuideData();
  Subscribe();
  // The start-up builds the screens before the guide starts, so it missed their completion.
  if (MapScreen::Current() != nullptr && HasChecks()) {
    CheckGuide(GuideTriggerScreenBuildCompletedContextData{SeasonIndex()});
  }
}

// The handlers capture this service, so they must not stay subscribed once it is gone.
void GuideService::OnDestroy() { Unsubscribe(); }

int GuideService::SeasonIndex() {
  UserData* user = ServiceContext::Player();
  return user ? user->PermanentUserData()->ActiveSeasonIndex() : 0;
}

bool GuideService::InGuide() const {
  return _screens && _screens->GetDialog(DialogID_GuideDialog) != nullptr;
}

bool GuideService::IsFinished(int guideId) const {
  return _guideDisplayerData && _guideDisplayerData->IsFinished(guideId);
}

// [Guide data]

void GuideService::PrepareGuideData() {
  UserData* user = ServiceContext::Player();
  // Without a player the record is null, IsFinished then answers false, and every loaded guide
  // enters the check list below.
  _guideDisplayerData = user ? user->CurrentUserVariedData()->UiDisplayer()->GuideDisplayerData() : nullptr;
  // Graphs of the season left stay alive: the retry list or the open dialog may still hold one.
  for (auto& graph : _seasonGuideConfigs) {
    // Moving the unique_ptr leaves the graph at its address, so bare pointers to it stay valid.
    _retiredGuideConfigs.push_back(std::move(graph));
  }
  _seasonGuideConfigs = GuideGraphLoader::LoadFolder(SeasonFolder(SeasonIndex()));
  // Later calls reuse the common graphs, so pointers to them in the retry list survive a season
  // move.
  if (!_commonLoaded) {
    _commonGuideConfigs = GuideGraphLoader::LoadFolder(CommonGuideConfigPathFormat);
    _commonLoaded = true;
  }
  _guideConfigs.clear();
  for (const auto& graph : _seasonGuideConfigs) {
    _guideConfigs.push_back(graph.get());
  }
  for (const auto& graph : _commonGuideConfigs) {
    _guideConfigs.push_back(graph.get());
  }
  // Only the check list is rebuilt. The retry list keeps its entries, including those of the
  // season left.
  _curCheckGuideNodeGraph.clear();
  for (GuideNodeGraph* graph : _guideConfigs) {
    if (!IsFinished(graph->GuideId())) {
      _curCheckGuideNodeGraph.push_back(graph);
    }
  }
  for (GuideNodeGraph* graph : _curCheckGuideNodeGraph) {
    graph->InitGuideNodeGraph();
  }
}

// [Check, retry and show]

bool GuideService::CanShow(GuideNodeGraph& graph) const {
  return graph.CheckGuideCondition() && TargetPresent(graph.CurGuideNode());
}

// At most one guide is shown per event. If A, B and C would all fire but A's target is missing, A
// is parked, B is shown, and C is not asked about this event. While the guide dialog is open, each
// guide that fires is parked. With the switch off the event is dropped, not remembered for later.
void GuideService::CheckGuide(const GuideTriggerContext& context) {
  if (!_guideSwitch) {
    return;
  }
  // A copy: showing a guide may end one at once and change the list.
  const std::vector<GuideNodeGraph*> checks = _curCheckGuideNodeGraph;
  for (GuideNodeGraph* graph : checks) {
    if (graph == nullptr || IsFinished(graph->GuideId()) || !graph->CheckTriggerGuide(context)) {
      continue;
    }
    if (!InGuide() && CanShow(*graph)) {
      ShowGuideNodeGraph(*graph);
      return;
    }
    AddToRetryList(graph);
  }
}

// The time past the limit is discarded at each pass: with frames of 0.2 s the pass runs at 0.6 s
// and then 0.6 s later. Triggers are not asked again here, since a parked guide has already fired;
// only its condition and its target are.
void GuideService::OnUpdate() {
  _lastUpdateTime += engine::Time::deltaTime();
  if (_lastUpdateTime <= CACHE_GUIDE_CHECK_TIME) {
    return;
  }
  _lastUpdateTime = 0;
  if (_cacheGuideNodeGraphs.empty() || !_guideSwitch) {
    return;
  }
  const std::vector<GuideNodeGraph*> retries = _cacheGuideNodeGraphs;
  for (GuideNodeGraph* graph : retries) {
    // A guide stays in the retry list while it plays. InGuide keeps it from being started over,
    // and OnGuideEnd takes it out.
    if (graph != nullptr && !InGuide() && !IsFinished(graph->GuideId()) && CanShow(*graph)) {
      ShowGuideNodeGraph(*graph);
      return;
    }
  }
}

void GuideService::ShowGuideNodeGraph(GuideNodeGraph& graph) {
  ScreenManager& screens = ScreenManager::Instance();
  // InGuide and CloseGuide go through _screens, so it is set to the manager that opens the dialog.
  _screens = engine::Ref<ScreenManager>(&screens);
  GuideDialog* dialog = screens.GetDialog<GuideDialog>(DialogID_GuideDialog);
  if (dialog == nullptr) {
    dialog = screens.ShowDialogSync<GuideDialog>(DialogID_GuideDialog, false, false);
  }
  if (dialog != nullptr) {
    dialog->InitDialog(&graph, true);
  }
}

void GuideService::AddToRetryList(GuideNodeGraph* graph) {
  // A waiting guide can fire again on later events; it is still listed once.
  if (!Contains(_cacheGuideNodeGraphs, graph)) {
    _cacheGuideNodeGraphs.push_back(graph);
  }
}

void GuideService::RemoveFromLists(GuideNodeGraph* graph) {
  Erase(_curCheckGuideNodeGraph, graph);
  Erase(_cacheGuideNodeGraphs, graph);
}

// [End]

void GuideService::CloseGuide() {
  if (_screens) {
    _screens->CloseDialog(DialogID_GuideDialog);
  }
}

void GuideService::OnGuideEnd(GuideNodeGraph* graph) {
  // Recorded before the close: the close is the event the guides after this one wait for.
  if (_guideDisplayerData && graph != nullptr) {
    _guideDisplayerData->AddFinishedGuidStepId(graph->GuideId());
    engine::Log::Info("[Guide] guide " + std::to_string(graph->GuideId()) + " finished");
  }
  // Also done before the close, so that a check raised by the close no longer meets this guide. A
  // null graph matches no entry, and the call then just closes the dialog.
  RemoveFromLists(graph);
  CloseGuide();
}

void GuideService::WaitForTarget(GuideNodeGraph* graph) {
  CloseGuide();
  // A finished guide, or one of a season left, is no longer in the check list and is not parked
  // anew.
  if (graph != nullptr && Contains(_curCheckGuideNodeGraph, graph)) {
    AddToRetryList(graph);
  }
}

// [Sources]

void GuideService::Subscribe() {
  // Keeps a second Initialize from handling each event twice.
  Unsubscribe();
  if (UserData* user = ServiceContext::Player()) {
    _user = user;
    _ascensionToken = user->OnAscensionFinished.Add([this] { PrepareGuideData(); });
  }
  ScreenManager& screens = ScreenManager::Instance();
  _screens = engine::Ref<ScreenManager>(&screens);
  _dialogClosedToken = screens.onDialogClosed.Add([this](DialogID id) {
    if (HasChecks()) {
      CheckGuide(GuideTriggerDialogClosedContextData{static_cast<int>(id)});
    }
  });
  _screenBuildToken = screens.OnScreenBuildCompleted.Add([this] {
    // A town switch or a season move builds a new map screen.
    SubscribeMapScreen();
    if (HasChecks()) {
      CheckGuide(GuideTriggerScreenBuildCompletedContextData{SeasonIndex()});
    }
  });
  engine::SceneObject& root = screens.sceneObject();
  // The flow is stored as well as tested, so that Unsubscribe reaches the same object. If the
  // component is missing, the reference stays empty and nothing is subscribed.
  if ((_newGoalFlow = root.GetComponent<NewGoalFlow>())) {
    _newGoalToken = _newGoalFlow->onNewGoalDialogClosed.Add([this](GoalSubItem& goal) {
      // No HasChecks here: with an empty check list CheckGuide does nothing, and the test
      // elsewhere only spares the call.
      CheckGuide(GuideTriggerNewGoalDialogClosedContextData{goal.GoalItemConfig().GoalID()});
    });
  }
  if ((_goalCompleteFlow = root.GetComponent<GoalCompleteFlow>())) {
    _goalCompleteToken = _goalCompleteFlow->onGoalCompletedDialogClosed.Add([this](GoalSubItem& goal) {
      CheckGuide(GuideTriggerGoalCompletedDialogClosedContextData{goal.GoalItemConfig().GoalID()});
    });
  }
  if ((_bossFightFlow = root.GetComponent<BossFightFlow>())) {
    _bossFightToken = _bossFightFlow->OnBossFightStartCallback.Add([this](BossFightDialog&) {
      if (HasChecks()) {
        CheckGuide(GuideTriggerBossFightContextData{SeasonIndex()});
      }
    });
  }
  _buildEffectToken = MapEffects::OnBusinessBuildEffectPlayFinished().Add([this](int businessId) {
    if (HasChecks()) {
      CheckGuide(GuideTriggerBusinessBuildEffectPlayFinishedContextData{businessId});
    }
  });
  SubscribeMapScreen();
  _eventUnlockedToken = EventBus::Instance().OnNewEventUnlocked.Add([this](EventType type) {
    if (HasChecks()) {
      CheckGuide(GuideTriggerEventUnlockedContextData{type});
    }
  });
  GoalService& goals = GoalService::Instance();
  _goalModeToken = goals.OnGoalAssociateUpdate.Add([this](IGoalAssociate& mode) { SubscribeGoalMode(mode); });
  SubscribeGoalMode(goals.GoalAssociateMode());
}

void GuideService::SubscribeMapScreen() {
  // The current screen may be the one already subscribed; without the removal one production would
  // be checked twice.
  if (_mapScreen) {
    _mapScreen->OnBusinessProductionCompletedCallback.Remove(_productionToken);
  }
  // With no current map screen this stays empty until the next completed screen build calls here
  // again.
  _mapScreen = engine::Ref<MapScreen>(MapScreen::Current());
  if (_mapScreen) {
    _productionToken = _mapScreen->OnBusinessProductionCompletedCallback.Add([this](Business& business) {
      if (HasChecks()) {
        CheckGuide(GuideTriggerBusinessProductionCompletedContextData{business.BusinessID()});
      }
    });
  }
}

void GuideService::SubscribeGoalMode(IGoalAssociate& mode) {
  // The mode subscribed before is the goal service's own until it hands over a new one.
  if (_goalMode == &GoalService::Instance().GoalAssociateMode()) {
    _goalMode->OnReachedBossGoal.Remove(_bossGoalToken);
  }
  _goalMode = &mode;
  _bossGoalToken = mode.OnReachedBossGoal.Add([this] {
    if (HasChecks()) {
      // The one check in this class sent without a record, so the cash, goal-ready and boss-goal
      // triggers can fire only from here.
      CheckGuide(std::monostate{});
    }
  });
}

void GuideService::Unsubscribe() {
  // A bare pointer: it is compared first and dereferenced only while it is still the current
  // player.
  if (_user != nullptr && _user == ServiceContext::Player()) {
    _user->OnAscensionFinished.Remove(_ascensionToken);
  }
  _user = nullptr;
  if (_screens) {
    _screens->onDialogClosed.Remove(_dialogClosedToken);
    _screens->OnScreenBuildCompleted.Remove(_screenBuildToken);
  }
  if (_newGoalFlow) {
    _newGoalFlow->onNewGoalDialogClosed.Remove(_newGoalToken);
  }
  if (_goalCompleteFlow) {
    _goalCompleteFlow->onGoalCompletedDialogClosed.Remove(_goalCompleteToken);
  }
  if (_bossFightFlow) {
    _bossFightFlow->OnBossFightStartCallback.Remove(_bossFightToken);
  }
  // On the first run the tokens are still 0, so the calls without a guard, here and on EventBus
  // and GoalService, rely on 0 matching no subscription.
  MapEffects::OnBusinessBuildEffectPlayFinished().Remove(_buildEffectToken);
  if (_mapScreen) {
    _mapScreen->OnBusinessProductionCompletedCallback.Remove(_productionToken);
  }
  // Cleared so that SubscribeMapScreen does not remove the same token a second time.
  _mapScreen = {};
  EventBus::Instance().OnNewEventUnlocked.Remove(_eventUnlockedToken);
  GoalService& goals = GoalService::Instance();
  goals.OnGoalAssociateUpdate.Remove(_goalModeToken);
  if (_goalMode == &goals.GoalAssociateMode()) {
    _goalMode->OnReachedBossGoal.Remove(_bossGoalToken);
  }
  _goalMode = nullptr;
}

}  // namespace game
