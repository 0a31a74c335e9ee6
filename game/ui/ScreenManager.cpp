#include "game/ui/ScreenManager.h"

#include <algorithm>

#include "engine/app/Time.h"
#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"
#include "engine/routine/Waits.h"
#include "engine/scene/ObjectLifetime.h"
#include "engine/templates/Templates.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SortingLayers.h"
#include "game/app/GameManager.h"
#include "game/core/TaskManager.h"
#include "game/economy/BusinessService.h"
#include "game/economy/MultiBuyService.h"
#include "game/player/PrefsHelper.h"
#include "game/player/UserData.h"
#include "game/services/reddot/RedNotificationService.h"
#include "game/screens/boss/BossFightDialog.h"
#include "game/screens/goal/GoalCompleteDialog.h"
#include "game/screens/goal/NewGoalDialog.h"
#include "game/screens/leaderboard/FriendboardDialog.h"
#include "game/screens/lumobox/LumoBoxDialog.h"
#include "game/screens/offline/WelcomeBackDialog.h"
#include "game/screens/settings/SaveSelectionDialog.h"
#include "game/services/BossService.h"
#include "game/services/GoalSubItem.h"
#include "game/online/TrackHelper.h"
#include "game/online/TrackService.h"
#include "game/ui/DialogUtils.h"
#include "game/ui/ToastDialog.h"
#include "game/ui/UIConfigService.h"
#include "game/ui/UIResourceDefine.h"
#include "game/ui/settings/ScreenSetting.h"

namespace game {
namespace {

// Every component of type T at and below the object, inactive ones too.
template <class T>
void CollectInChildren(engine::SceneObject& object, std::vector<T*>& found) {
  for (std::size_t i = 0; i < object.componentCount(); ++i) {
    if (T* match = dynamic_cast<T*>(object.GetComponentAt(i).Get())) {
      found.push_back(match);
    }
  }
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    if (engine::Ref<engine::SceneObject> child = object.GetChild(i)) {
      CollectInChildren(*child, found);
    }
  }
}

const char* ScreenName(ScreenID id) {
  switch (id) {
    case ScreenID::Map:
      return "map";
    case ScreenID::Character:
      return "character gallery";
    case ScreenID::Store:
      return "store";
    default:
      return "business gallery";
  }
}

// The routine of a manager that may be gone by the time the game manager steps it.
engine::Routine RebuildScreensOf(engine::Ref<ScreenManager> manager) {
  if (manager) {
    co_await manager->RebuildScreens();
  }
}

engine::Routine ContentChangeOf(engine::Ref<ScreenManager> manager) {
  if (manager) {
    co_await manager->OnContentChange();
  }
}

}  // namespace

const std::vector<std::string>& ScreenManager::SortingLayerNames() {
  static const std::vector<std::string> names = {
      "Default",       "MapScreenBg",  "MapScreen",     "MapBusinessBackground", "MapShadow",
      MapBuildLayerName, "MapTower",   MapHightlightLayerName, "MapBusinessUI",   "MapScreenUI",
      "Screen",        "HudBackground", DialogLayerName, "Loot",                "Guide"};
  return names;
}

void ScreenManager::OnCreate() {
  engine::SortingLayers::SetNames(SortingLayerNames());
  // The boot, the town switch and the soft restart build and tear the screens down through these.
  LifecycleHooks& hooks = GameManager::Hooks();
  engine::Ref<ScreenManager> self(this);
  hooks.rebuildScreens = [self] { return RebuildScreensOf(self); };
  hooks.afterScreensInited = [self] {
    if (self) {
      self->AfterScreensInited();
    }
  };
  hooks.onContentChange = [self] { return ContentChangeOf(self); };
  hooks.resetOnAsient = [self] {
    if (self) {
      self->ResetOnAsient();
    }
  };
}

void ScreenManager::OnDestroy() {
  LifecycleHooks& hooks = GameManager::Hooks();
  hooks.rebuildScreens = nullptr;
  hooks.afterScreensInited = nullptr;
  hooks.onContentChange = nullptr;
  hooks.resetOnAsient = nullptr;
}

float ScreenManager::UIRootCanvasScale() const {
  return _rootCanvas ? engine::Transform::Of(_rootCanvas->sceneObject())->localScale().x : 1.0f;
}

void ScreenManager::SetFullScreen(bool value) {
  _fullScreen = value;
  if (_mainHudGo) {
    _mainHudGo->SetActive(!value);
  }
}

void ScreenManager::ShowOverlay(const engine::Color& color, float alpha) {
  if (!_overlay) {
    return;
  }
  _overlay->sceneObject().SetActive(true);
  _overlay->color = color.WithAlpha(alpha);
}

void ScreenManager::HideOverlay() {
  if (_overlay) {
    _overlay->sceneObject().SetActive(false);
  }
}

// [Screens]

engine::Ref<ScreenBase> ScreenManager::ScreenOf(ScreenID id) const {
  if (id < ScreenID::Map || id > ScreenID::Store) {
    return {};
  }
  return const_cast<ScreenManager*>(this)->ScreenSlot(id);
}

// Swag and Business share the business gallery.
engine::Ref<ScreenBase>& ScreenManager::ScreenSlot(ScreenID id) {
  switch (id) {
    case ScreenID::Map:
      return _mapScreen;
    case ScreenID::Character:
      return _characterScreen;
    case ScreenID::Store:
      return _storeScreen;
    default:
      return _businessScreen;
  }
}

bool& ScreenManager::BuiltFlag(ScreenID id) {
  switch (id) {
    case ScreenID::Map:
      return _mapScreenInited;
    case ScreenID::Character:
      return _characterScreenInited;
    case ScreenID::Store:
      return _storeScreenInited;
    default:
      return _businessScreenInited;
  }
}

void ScreenManager::ShowScreen(ScreenID screenId, [[maybe_unused]] bool switchHudBottom) {
  if (screenId == currentScreenID) {
    return;
  }
  // The map stays active and entered beneath the other screens.
  if (engine::Ref<ScreenBase> old = ScreenOf(currentScreenID); old && currentScreenID != ScreenID::Map) {
    old->OnScreenExit();
    old->sceneObject().SetActive(false);
  }
  _previousScreenID = currentScreenID;
  currentScreenID = screenId;
  if (engine::Ref<ScreenBase> next = ScreenOf(screenId)) {
    next->sceneObject().SetActive(true);
    next->OnScreenEnter();
    if (engine::Ref<engine::RectTransform> rect = next->sceneObject().GetComponent<engine::RectTransform>()) {
      rect->anchoredPosition = {0, 0};
    }
  }
  onScreenTransitionStarted.Invoke(_previousScreenID, currentScreenID);
  onScreenTransitionFinished.Invoke(_previousScreenID, currentScreenID);
}

engine::Routine ScreenManager::BuildScreen(ScreenID id) {
  engine::Ref<ScreenBase>& slot = ScreenSlot(id);
  if (!slot) {
    const auto setting = UIConfigService::Instance().ScreenSetting();
    engine::Ref<engine::SceneObject> prefab;
    if (setting) {
      prefab = id == ScreenID::Map         ? setting->MapScreenPrefab()
               : id == ScreenID::Character ? setting->CharacterScreenPrefab()
               : id == ScreenID::Store     ? setting->StoreScreenPrefab()
                                           : setting->BusinessScreenPrefab();
    }
    engine::Ref<engine::SceneObject> built = prefab ? engine::Templates::Clone(*prefab, _screenRoot) : nullptr;
    slot = built ? built->GetComponent<ScreenBase>() : nullptr;
    if (!slot) {
      engine::Log::Error(engine::Format("[ScreenManager] the {0} screen has no view template", ScreenName(id)));
      if (built) {
        engine::Destroy(built);
      }
    }
  }
  if (slot) {
    slot->Initialize();
    slot->sceneObject().SetActive(false);
  }
  // Set even without a screen, so the rebuild still ends.
  BuiltFlag(id) = true;
  co_await engine::NextFrame{};
}

engine::Routine ScreenManager::RebuildScreens() {
  engine::Ref<ScreenManager> self(this);
  _dialogs.clear();
  MultiBuyService::Instance().Initialize();
  currentScreenID = ScreenID::None;
  _mapScreenInited = _characterScreenInited = _businessScreenInited = _storeScreenInited = false;
  for (ScreenID id : {ScreenID::Map, ScreenID::Character, ScreenID::Business, ScreenID::Store}) {
    TaskManager::CreateTask(BuildScreen(id))->Start();
  }
  while (self && !(self->_mapScreenInited && self->_characterScreenInited && self->_businessScreenInited &&
                   self->_storeScreenInited)) {
    co_await engine::NextFrame{};
  }
}

void ScreenManager::AfterScreensInited() {
  if (!_mainHudGo) {
    const auto setting = UIConfigService::Instance().ScreenSetting();
    engine::Ref<engine::SceneObject> prefab = setting ? setting->MainHUDPrefab() : nullptr;
    if (prefab && _rootCanvas) {
      _mainHudGo = engine::Templates::Clone(*prefab, engine::Ref<engine::SceneObject>(&_rootCanvas->sceneObject()));
    }
  }
  ShowScreen(ScreenID::Map, false);
  HideOverlay();
  OnScreenBuildCompleted.Invoke();
  CheckWelcomeBack(BusinessService::Instance().AwayReward());
  SubscribeServices();
}

// The badges follow the town whose screens were just built.
void ScreenManager::ResetOnAsient() { RedNotificationService::Instance().ResetOnContentChanged(); }

// The tear-downs unsubscribe before the next build subscribes, so each handler is there once.
void ScreenManager::SubscribeServices() {
  UnsubscribeServices();
  engine::Ref<ScreenManager> self(this);
  _awayRewardToken = BusinessService::Instance().OnObtainedAwayReward.Add([self](const AwayReward& reward) {
    if (self) {
      self->CheckWelcomeBack(reward);
    }
  });
}

void ScreenManager::UnsubscribeServices() {
  if (_awayRewardToken != 0) {
    BusinessService::Instance().OnObtainedAwayReward.Remove(_awayRewardToken);
  }
  _awayRewardToken = 0;
}

void ScreenManager::DestroyMapAndBusinessScreens() {
  for (engine::Ref<ScreenBase>* screen : {&_mapScreen, &_businessScreen}) {
    if (*screen) {
      engine::Destroy(engine::Ref<engine::SceneObject>(&(*screen)->sceneObject()));
    }
    *screen = nullptr;
  }
}

void ScreenManager::ClearScreens() {
  DestroyMapAndBusinessScreens();
  for (const engine::Ref<ScreenBase>& kept : {_characterScreen, _storeScreen}) {
    if (kept) {
      kept->OnChapterChanged();
    }
  }
  HideOverlay();
}

void ScreenManager::OnChapterChanged() {
  ClearScreens();
  // Goals queued in the old season are not shown.
  _newGoalQueue.clear();
  ++_goalGeneration;
  _canvasScratch = {};
  _particleScratch = {};
  UnsubscribeServices();
}

engine::Routine ScreenManager::OnContentChange() {
  CloseAllDialogs();
  ClearScreens();
  for (engine::Ref<ScreenBase>* screen : {&_characterScreen, &_storeScreen}) {
    if (*screen) {
      engine::Destroy(engine::Ref<engine::SceneObject>(&(*screen)->sceneObject()));
    }
    *screen = nullptr;
  }
  if (_mainHudGo) {
    engine::Destroy(_mainHudGo);
  }
  _mainHudGo = nullptr;
  UnsubscribeServices();
  // The goal service builds the new town's goals anew: queued ones would be gone.
  _newGoalQueue.clear();
  ++_goalGeneration;
  // A map effect cut short by the switch must not keep the new-goal queue waiting.
  SetFullScreen(false);
  TaskManager::StopAllTasksInGroup(TaskManager::UI_GROUP_ID);
  UIConfigService::Instance().OnActivityChange();
  co_await engine::NextFrame{};
}

void ScreenManager::OpenStoreAt(const char* eventValue) {
  ShowScreen(ScreenID::Store, true);
  UserData* userData = UIConfigService::CurrentUserData();
  TrackService::Instance().LogEvent("open_shop", userData ? TrackHelper::CommonEventKey(*userData) : "main", eventValue);
}

// [Flows]

void ScreenManager::CheckWelcomeBack(const std::optional<AwayReward>& awayReward) {
  if (!awayReward || _welcomeBackDialog || awayReward->AwayTimeSpan.TotalSeconds() <= WelcomeBackMinAwaySeconds ||
      awayReward->AwayCashAmount <= 0) {
    return;
  }
  engine::Ref<ScreenManager> self(this);
  ShowDialogSync<WelcomeBackDialog>(DialogID_WelcomeBackDialog, false, false, [&](WelcomeBackDialog& dialog) {
    _welcomeBackDialog = engine::Ref<WelcomeBackDialog>(&dialog);
    dialog.Show(*awayReward);
    dialog.onClosed.Add([self](DialogBase& closed) {
      if (self) {
        self->HandleWelcomeBackDialogClosed(closed);
      }
    });
  });
}

// The dialog drops its closed handlers once it has closed.
void ScreenManager::HandleWelcomeBackDialogClosed(DialogBase&) { _welcomeBackDialog = nullptr; }

void ScreenManager::StartBossFight() {
  engine::Ref<ScreenManager> self(this);
  ShowDialogSync<BossFightDialog>(DialogID_BossFightDialog, false, true, [&](BossFightDialog& dialog) {
    dialog.OnBossFightStart.Add([self](BossFightDialog& fight) {
      if (self) {
        self->OnBossFightStart(fight);
      }
    });
    _bossFightFinishedToken = dialog.OnBossFightSuccFinished.Add([self](BossFightDialog& fight) {
      if (self) {
        self->OnBossFightSuccFinished(fight);
      }
    });
    dialog.onClosed.Add([self](DialogBase& closed) {
      if (self) {
        self->OnBossFightDialogClosed(static_cast<BossFightDialog&>(closed));
      }
    });
  });
}

void ScreenManager::OnBossFightStart(BossFightDialog& dialog) { OnBossFightStartCallback.Invoke(dialog); }

void ScreenManager::OnBossFightSuccFinished(BossFightDialog& dialog) {
  engine::Ref<ScreenManager> self(this);
  BossService::Instance().TryClaimReward([self](const std::shared_ptr<RewardInfo>& reward, std::function<void()> claim) {
    if (!self) {
      return;
    }
    self->ShowDialogSync<LumoBoxDialog>(DialogID_LumoBoxDialog, false, false,
                                        [&](LumoBoxDialog& box) { box.Setup(reward, std::move(claim)); });
  });
  CloseDialog(&dialog);
}

void ScreenManager::OnBossFightDialogClosed(BossFightDialog& dialog) {
  dialog.OnBossFightSuccFinished.Remove(_bossFightFinishedToken);
  _bossFightFinishedToken = 0;
}

void ScreenManager::OnUserDataConflict(const UserSummaryData& local, const UserSummaryData& remote) {
  ShowDialogSync<SaveSelectionDialog>(DialogId_SaveSelectionDialog, false, false,
                                      [&](SaveSelectionDialog& dialog) { dialog.SetUp(local, remote); });
}

void ScreenManager::OnFbFirstTimeBind() {
  ToastDialog::ShowToast("Login Successful", "Your progress will be autosaved.", "Ok");
}

void ScreenManager::OnPermanentEventStateUpdate() {
  if (!PrefsHelper::Instance().HasBindFbAccount()) {
    return;
  }
  if (FriendboardDialog* board = GetDialog<FriendboardDialog>(DialogId_FriendleaderDialog)) {
    board->RefreshFriendboard();
  }
}

// [New goals]

void ScreenManager::TryShowNewGoalDialog(GoalSubItem* goalSubItem) {
  if (goalSubItem == nullptr || goalSubItem->GoalItemConfig().GoalID() == 0 ||
      !DialogUtils::CanShowNewGoalDialog(goalSubItem->GoalItemConfig().GoalID())) {
    return;
  }
  _newGoalQueue.push_back(goalSubItem);
}

void ScreenManager::OnUpdate() {
  _lastUpdateTime += engine::Time::deltaTime();
  if (IsAnyDialogOpen() || _fullScreen || !_overlay || _overlay->sceneObject().activeSelf()) {
    _lastUpdateTime = 0;
  } else if (_lastUpdateTime > NEW_GOAL_CHECK_TIME) {
    _lastUpdateTime = 0;
    ShowCacheNewGoal();
  }
}

void ScreenManager::ShowCacheNewGoal() {
  if (IsAnyDialogOpen() || _newGoalQueue.empty()) {
    return;
  }
  GoalSubItem* goal = _newGoalQueue.front();
  _newGoalQueue.pop_front();
  engine::Ref<ScreenManager> self(this);
  NewGoalDialog* dialog = ShowDialogSync<NewGoalDialog>(DialogID_NewGoal, false, false, [&](NewGoalDialog& opened) {
    opened.InitDialog(*goal);
    opened.onClosed.Add([self, generation = _goalGeneration](DialogBase& closed) {
      if (self) {
        self->OnNewGoalDialogClosed(closed, generation);
      }
    });
  });
  UserData* userData = UIConfigService::CurrentUserData();
  if (dialog != nullptr && userData != nullptr) {
    userData->CurrentUserVariedData()->UiDisplayer()->NewGoalDisplayerData()->OnShowNewGoalDialog(
        goal->GoalItemConfig().GoalID(), userData->PermanentUserData()->ActiveSeasonIndex());
  }
}

void ScreenManager::OnNewGoalDialogClosed(DialogBase& dialog, int goalGeneration) {
  auto* newGoal = dynamic_cast<NewGoalDialog*>(&dialog);
  if (newGoal != nullptr && newGoal->GoalSubItem() != nullptr && goalGeneration == _goalGeneration) {
    onNewGoalDialogClosed.Invoke(*newGoal->GoalSubItem());
  }
}

// [Dialogs]

bool ScreenManager::AnyOverlayDialogOpen() const {
  return std::any_of(_dialogs.begin(), _dialogs.end(), [](const OpenDialog& open) { return open.overlay; });
}

int ScreenManager::DialogFloor() const {
  engine::Ref<engine::Canvas> canvas = _dialogContainer ? _dialogContainer->GetComponent<engine::Canvas>() : nullptr;
  return (canvas ? canvas->sortingOrder : 0) + 1;
}

int ScreenManager::CurrentDialogBaseDepth() const {
  // Above every open band, so a new dialog draws over all of them whatever closed before.
  int base = DialogFloor();
  for (const OpenDialog& open : _dialogs) {
    base = std::max(base, open.bandTop + 1);
  }
  return base;
}

int ScreenManager::InitDialogDepth(engine::SceneObject& dialog) {
  const int base = CurrentDialogBaseDepth();
  _canvasScratch.clear();
  _particleScratch.clear();
  CollectInChildren(dialog, _canvasScratch);
  CollectInChildren(dialog, _particleScratch);
  int highest = base;
  for (engine::Canvas* canvas : _canvasScratch) {
    canvas->sortingOrder += base;
    highest = std::max(highest, canvas->sortingOrder);
  }
  for (engine::ParticleSystem* particles : _particleScratch) {
    particles->sortingOrder += base;
    highest = std::max(highest, particles->sortingOrder);
  }
  return highest;
}

engine::Ref<engine::SceneObject> ScreenManager::CreateDialog(DialogID dialogId, bool showOverlay, bool isFullScreen) {
  const std::string_view path = UIResourceDefine::GetDialogPath(dialogId);
  if (path.empty() || !engine::Templates::IsRegistered(path)) {
    engine::Log::Error(engine::Format("[ScreenManager] dialog {0} has no view template", static_cast<int>(dialogId)));
    return {};
  }
  OpenDialog open;
  open.overlay = showOverlay;
  open.fullScreen = isFullScreen;
  if (showOverlay) {
    ShowOverlay();
  } else if (!AnyOverlayDialogOpen() && _overlay && _overlay->sceneObject().activeSelf()) {
    // Hides a map effect's dimming for as long as this dialog is on top.
    open.hidOverlay = true;
    open.hiddenOverlayColor = _overlay->color;
    HideOverlay();
  }
  engine::Ref<engine::SceneObject> object = engine::Templates::Instantiate(path, _screenRoot);
  engine::Ref<DialogBase> dialog = object ? object->GetComponent<DialogBase>() : nullptr;
  if (!dialog) {
    engine::Log::Error(engine::Format("[ScreenManager] the template of dialog {0} has no dialog", static_cast<int>(dialogId)));
    if (object) {
      engine::DestroyNow(object);
    }
    return {};
  }
  engine::Transform::Of(*object)->SetParent(_dialogContainer, false);
  open.bandTop = InitDialogDepth(*object);
  open.goalGeneration = _goalGeneration;
  open.dialog = dialog;
  engine::Ref<ScreenManager> self(this);
  open.closedToken = dialog->onClosed.Add([self](DialogBase& closed) {
    if (self) {
      self->HandleDialogClosed(closed);
    }
  });
  if (engine::Ref<ScreenBase> screen = ScreenOf(currentScreenID)) {
    screen->OnObscured();
    if (isFullScreen) {
      screen->sceneObject().SetActive(false);
      screen->OnScreenExit();
    }
  }
  onDialogOpened.Invoke(*dialog);
  _dialogs.push_back(open);
  return object;
}

void ScreenManager::CloseUnexpectedDialog(engine::SceneObject& dialog) {
  engine::Ref<DialogBase> base = dialog.GetComponent<DialogBase>();
  engine::Log::Error(engine::Format("[ScreenManager] dialog {0} is not of the kind its opener expects",
                                    base ? static_cast<int>(base->DialogId()) : 0));
  if (base) {
    base->Close();
  }
}

void ScreenManager::HandleDialogClosed(DialogBase& dialog) {
  const auto it = std::find_if(_dialogs.begin(), _dialogs.end(),
                               [&](const OpenDialog& open) { return open.dialog.Get() == &dialog; });
  if (it != _dialogs.end()) {
    const OpenDialog closed = *it;
    const bool wasTop = it + 1 == _dialogs.end();
    _dialogs.erase(it);
    if (closed.fullScreen && std::none_of(_dialogs.begin(), _dialogs.end(), [](const OpenDialog& o) { return o.fullScreen; })) {
      if (engine::Ref<ScreenBase> screen = ScreenOf(currentScreenID)) {
        screen->OnUnobscured();
        screen->sceneObject().SetActive(true);
        screen->OnScreenEnter();
      }
    }
    if (closed.overlay && !AnyOverlayDialogOpen()) {
      HideOverlay();
    }
    if (closed.hidOverlay && wasTop && !AnyOverlayDialogOpen()) {
      ShowOverlay(closed.hiddenOverlayColor, closed.hiddenOverlayColor.a);
    }
    auto* goalComplete = dynamic_cast<GoalCompleteDialog*>(&dialog);
    if (dialog.DialogId() == DialogID_GoalCompleteDialog && goalComplete != nullptr && goalComplete->GoalSubItem() != nullptr &&
        closed.goalGeneration == _goalGeneration) {
      onGoalCompletedDialogClosed.Invoke(*goalComplete->GoalSubItem());
    }
    dialog.onClosed.Remove(closed.closedToken);
  }
  engine::Ref<engine::SceneObject> object(&dialog.sceneObject());
  engine::Transform::Of(*object)->SetParent(nullptr, false);
  const DialogID id = dialog.DialogId();
  // At the end of the frame: the closed handlers after this one still read the dialog.
  engine::Destroy(object);
  onDialogClosed.Invoke(id);
}

DialogBase* ScreenManager::GetDialog(DialogID dialogId) const {
  for (const auto& open : _dialogs) {
    if (open.dialog && open.dialog->DialogId() == dialogId) {
      return open.dialog.Get();
    }
  }
  return nullptr;
}

void ScreenManager::CloseDialog(DialogID dialogId) { CloseDialog(GetDialog(dialogId)); }

void ScreenManager::CloseDialog(DialogBase* dialog) {
  if (dialog != nullptr) {
    dialog->Close();
  }
}

void ScreenManager::CloseAllDialogs() {
  std::vector<engine::Ref<DialogBase>> open;
  open.reserve(_dialogs.size());
  for (const auto& entry : _dialogs) {
    open.push_back(entry.dialog);
  }
  for (const auto& dialog : open) {
    if (dialog) {
      dialog->Close();
    }
  }
}

}  // namespace game
