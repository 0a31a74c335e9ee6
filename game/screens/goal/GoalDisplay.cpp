/*
 * Drives the goal row over the map and builds its template. StepUp subscribes once to the goal
 * service and fills the slots; StepUpSlots repeats the filling whenever the service builds its
 * goals anew. Libs, Items and the slot and token arrays run in parallel, so one index means the
 * same list in each of them. The display follows each goal for new-goal dialogs and chapter
 * progress, while each GoalDisplayItem follows the same goal for its own look.
 */
#include "game/screens/goal/GoalDisplay.h"

#include "engine/templates/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/player/UserData.h"
#include "game/screens/goal/NewGoalFlow.h"
#include "game/services/ServiceContext.h"
#include "game/services/GoalService.h"
#include "game/services/GoalSubItem.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/ViewBuilder.h"

namespace game {
namespace {

// The order must match Items(): index 0 is easy, 1 medium and 2 hard in both, and _slots and the
// tokens follow it.
constexpr GoalLib Libs[] = {GoalLib::Easy, GoalLib::Medium, GoalLib::Hard};

}  // namespace

// With no player loaded this answers false, so the chapter progress stays hidden.
bool GoalDisplay::InMainTown() {
  UserData* user = ServiceContext::Player();
  return user && user->ContentMode() == UserData::Content::Permanent;
}

void GoalDisplay::StepUp() {
  if (_chapterProgressView) {
    _chapterProgressView->sceneObject().SetActive(InMainTown());
    if (InMainTown()) {
      _chapterProgressView->Setup();
    }
  }
  GoalService& goals = GoalService::Instance();
  // StepUp may run again on the same view; the flag keeps the service from getting a second pair
  // of handlers.
  if (!_subscribed) {
    _subscribed = true;
    engine::Ref<GoalDisplay> self(this);
    _libFinishedToken = goals.OnAllGoalsOfTheLibFinished.Add([self](GoalLib lib) {
      if (self) {
        self->OnAllGoalsOfTheLibFinished(lib);
      }
    });
    // The service builds its goals anew (a town switch, a new season): the old ones are gone.
    _activeToken = goals.OnActiveGoalSubItemsChanged.Add([self](const std::vector<GoalSubItem*>&) {
      if (self) {
        self->StepUpSlots(true);
      }
    });
  }
  // On the first call the slots are still null and nothing is removed; on a later one the old
  // goals are taken as alive and their handlers come off before new ones are added.
  StepUpSlots(false);
}

// Rebinds each list in turn: let go of the old goal, fetch the current one, subscribe, then hand
// it to the item. After a rebuild the old pointers dangle, so with dropOld they are overwritten
// without being followed.
void GoalDisplay::StepUpSlots(bool dropOld) {
  const auto items = Items();
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (_slots[i] && !dropOld) {
      _slots[i]->OnNextGoalActived.Remove(_nextTokens[i]);
      _slots[i]->OnTheGoalFinished.Remove(_finishedTokens[i]);
    }
    if (items[i]) {
      // Has to come before the item's StepUp, which would otherwise try to unsubscribe from a goal
      // that is gone.
      items[i]->Forget(!dropOld);
    }
    // A null goal means the list has none to show, and its item is hidden below.
    _slots[i] = GoalService::Instance().GetGoalSubItemByLib(Libs[i]);
    if (_slots[i]) {
      engine::Ref<GoalDisplay> self(this);
      _nextTokens[i] = _slots[i]->OnNextGoalActived.Add([self](GoalSubItem& slot) {
        if (self) {
          self->TryShowNewGoalDialog(slot);
        }
      });
      _finishedTokens[i] = _slots[i]->OnTheGoalFinished.Add([self](GoalSubItem&) {
        if (self) {
          self->OnFinishedGoal();
        }
      });
    }
    if (!items[i]) {
      continue;
    }
    items[i]->sceneObject().SetActive(_slots[i] != nullptr);
    if (_slots[i]) {
      items[i]->StepUp(*_slots[i], *this);
    }
  }
  // Waits for the end of the loop, as the row's visibility depends on all three slots.
  RefreshRoot();
}

// Clears just the slot of the finished list. The goal is still there at this point, so its
// handlers are removed before the pointer is dropped. For the medium list, index 1 is emptied and
// hidden while 0 and 2 stay as they are.
void GoalDisplay::OnAllGoalsOfTheLibFinished(GoalLib lib) {
  const auto items = Items();
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (Libs[i] != lib) {
      continue;
    }
    if (_slots[i]) {
      _slots[i]->OnNextGoalActived.Remove(_nextTokens[i]);
      _slots[i]->OnTheGoalFinished.Remove(_finishedTokens[i]);
      _slots[i] = nullptr;
    }
    if (items[i]) {
      items[i]->Forget();
      items[i]->sceneObject().SetActive(false);
    }
  }
  RefreshRoot();
}

// The slot's item refreshes itself from its own handlers, so only the chapter progress needs
// moving here.
void GoalDisplay::OnFinishedGoal() {
  if (_chapterProgressView && InMainTown()) {
    _chapterProgressView->UpdateProgress(false);
  }
}

void GoalDisplay::RefreshRoot() {
  if (_GoalItemRoot) {
    _GoalItemRoot->SetActive(_slots[0] || _slots[1] || _slots[2]);
  }
}

// Stops at the first filled slot whether or not a dialog comes up: with the easy list used up, the
// medium goal is offered and the hard one is not tried.
void GoalDisplay::TryShowFirstNewGoalDialog() {
  for (GoalSubItem* slot : _slots) {
    if (slot) {
      TryShowNewGoalDialog(*slot);
      return;
    }
  }
}

void GoalDisplay::TryShowNewGoalDialog(GoalSubItem& slot) {
  // The flow is looked up as a component on the screen manager's object; if it is not there, the
  // offer is dropped silently.
  if (engine::Ref<NewGoalFlow> flow = ScreenManager::Instance().sceneObject().GetComponent<NewGoalFlow>()) {
    flow->TryShowNewGoalDialog(&slot);
  }
}

// [Template]
namespace {

constexpr engine::Vector2 SlotSize{290, 200};
// Measured from centre to centre: slots 290 wide leave a gap of 10, and three of them fit the row
// of 3 * 300 = 900.
constexpr float SlotSpacing = 300;
// Left of the settings and friend buttons along the right edge.
constexpr float RowX = -70;
// Over the map's sites and their labels.
constexpr const char* SortingLayer = "MapScreenUI";
constexpr engine::Color SlotColor{0.1f, 0.12f, 0.25f, 0.85f};
constexpr engine::Color CollectColor{0.36f, 0.72f, 0.25f, 1.0f};

// Builds one slot with two states laid over the same spot, running and claimable; the item's
// Refresh shows one and hides the other.
engine::Ref<GoalDisplayItem> BuildSlot(engine::SceneObject& parent, const char* name, float x) {
  engine::Ref<engine::Image> back = ViewBuilder::Picture(parent, name, {x, 0}, SlotSize, SlotColor);
  engine::SceneObject& slot = back->sceneObject();
  engine::Ref<GoalDisplayItem> item = slot.AddComponent<GoalDisplayItem>();
  item->_goalItemTitle = ViewBuilder::Label(slot, "Title", {0, 45}, {290, 100}, 30, engine::Color::white());

  engine::Ref<engine::SceneObject> ongoing = ViewBuilder::Child(slot, "Ongoing", {0, -55}, {290, 80});
  item->_ongoingState = ongoing;
  item->_progressBar = ViewBuilder::Bar(*ongoing, "Bar", {-45, 0}, {190, 44}, CollectColor);
  item->_progressTMP = ViewBuilder::Label(*ongoing, "Progress", {-45, 0}, {190, 44}, 28, engine::Color::white());
  item->_rewardIcon = ViewBuilder::Picture(*ongoing, "Reward", {100, 0}, {76, 76}, engine::Color::white());

  engine::Ref<engine::SceneObject> finish = ViewBuilder::Child(slot, "Finish", {0, -55}, {290, 80});
  item->_finishState = finish;
  item->_collectButtonLight = ViewBuilder::Picture(*finish, "Light", {0, 0}, {290, 80}, engine::Color{1, 1, 0.6f, 0.8f});
  ViewBuilder::Picture(*finish, "Button", {0, 0}, {280, 70}, CollectColor);
  ViewBuilder::Label(*finish, "Collect", {-40, 0}, {200, 64}, 36, engine::Color::white(), "Collect!");
  item->_finishGoalRewardIcon = ViewBuilder::Picture(*finish, "Reward", {100, 0}, {70, 70}, engine::Color::white());
  finish->SetActive(false);

  // The whole slot is the collect button while it can be claimed.
  engine::Ref<engine::SceneObject> area = ViewBuilder::Child(*finish, "CollectArea", {0, 55}, SlotSize);
  // The area sits 55 above Finish, which itself sits 55 below the slot's centre, so it covers the
  // slot exactly. Being a child of Finish, it takes taps only while that state is shown.
  item->_collectButton = area->AddComponent<NonDrawingGraphic>();
  return item;
}

}  // namespace

void GoalDisplay::RegisterTemplate() { engine::Templates::Register(TemplatePath, &GoalDisplay::BuildTemplate); }

void GoalDisplay::BuildTemplate(engine::SceneObject& root) {
  engine::Ref<engine::RectTransform> rect = engine::RectTransform::Of(root);
  // Along the top of the map, under the currency bars.
  rect->anchorMin = rect->anchorMax = {0.5f, 1.0f};
  rect->anchoredPosition = {RowX, -340};
  rect->sizeDelta = {3 * SlotSpacing, SlotSize.y};
  engine::Ref<engine::Canvas> canvas = root.AddComponent<engine::Canvas>();
  // Lets the row sort on its own layer instead of that of the canvas above it.
  canvas->overrideSorting = true;
  canvas->sortingLayerName = SortingLayer;
  engine::Ref<GoalDisplay> display = root.AddComponent<GoalDisplay>();
  engine::Ref<engine::SceneObject> row = ViewBuilder::Child(root, "GoalItemRoot", {0, 0}, {3 * SlotSpacing, SlotSize.y});
  display->_GoalItemRoot = row;
  display->_easyGoalItem = BuildSlot(*row, "EasyGoal", -SlotSpacing);
  display->_mediumGoalItem = BuildSlot(*row, "MediumGoal", 0);
  display->_hardGoalItem = BuildSlot(*row, "HardGoal", SlotSpacing);
  ChapterProgressView::BuildView(root);
  // Found by search, as BuildView hands nothing back here; it must run after that call.
  display->_chapterProgressView = root.GetComponentInChildren<ChapterProgressView>(true);
}

}  // namespace game
