/*
 * Drives the interface through its cycle: RebuildScreens builds the screens in parallel tasks,
 * AfterScreensInited shows the map and starts the flows, and OnChapterChanged or OnContentChange
 * tears things down for the next rebuild. The screen table decides which ids build a screen, which
 * borrow another's and which survive a season. Dialogs run through CreateDialog and
 * HandleDialogClosed, which share the list of open dialogs; overlay, HUD visibility and sorting
 * bands are worked out from that list, so an entry must be added and removed at the right step.
 */
#include "game/ui/ScreenManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"
#include "engine/routine/Waits.h"
#include "engine/scene/ObjectLifetime.h"
#include "engine/templates/Templates.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SortingLayers.h"
#include "game/core/TaskManager.h"
#include "game/economy/MultiBuyService.h"
#include "game/services/reddot/RedNotificationService.h"
#include "game/online/TrackHelper.h"
#include "game/online/TrackService.h"
#include "game/player/UserData.h"
#include "game/ui/ScreenFlow.h"
#include "game/ui/UIConfigService.h"
#include "game/ui/UIResourceDefine.h"
#include "game/ui/hud/HudBottomView.h"
#include "game/ui/hud/HudManager.h"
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

// One row per ScreenID at the id's index (a test checks it): a new screen is one row here plus
// its class. Screens are built in row order.
constexpr ScreenRow Screens[] = {
    {ScreenID::None, ScreenID::None, "none", nullptr, false},
    {ScreenID::Map, ScreenID::Map, "map", &ScreenSetting::MapScreenPrefab, false},
    {ScreenID::Swag, ScreenID::Business, "business gallery", nullptr, false},
    {ScreenID::Business, ScreenID::Business, "business gallery", &ScreenSetting::BusinessScreenPrefab, false},
    {ScreenID::Character, ScreenID::Character, "character gallery", &ScreenSetting::CharacterScreenPrefab, true},
    {ScreenID::Store, ScreenID::Store, "store", &ScreenSetting::StoreScreenPrefab, true},
};

// Checks the number of rows only. Their order matters as much, because the lookups below use the
// id as the index.
static_assert(std::size(Screens) == ScreenIDCount, "every ScreenID has its row");

std::size_t IndexOf(ScreenID id) { return static_cast<std::size_t>(id); }

// The rows that build a screen of their own.
bool BuildsOwnScreen(const ScreenRow& row) { return row.prefab != nullptr; }

}  // namespace

// Picks the flows out of the manager's own components. The count is read anew at each step, so a
// flow may add a component while it is being told.
template <class F>
void ScreenManager::ForEachFlow(F&& action) {
  for (std::size_t i = 0; i < sceneObject().componentCount(); ++i) {
    if (auto* flow = dynamic_cast<ScreenFlow*>(sceneObject().GetComponentAt(i).Get())) {
      action(*flow);
    }
  }
}

const std::vector<std::string>& ScreenManager::SortingLayerNames() {
  static const std::vector<std::string> names = {
      "Default",       "MapScreenBg",  "MapScreen",     "MapBusinessBackground", "MapShadow",
      MapBuildLayerName, "MapTower",   MapHightlightLayerName, "MapBusinessUI",   "MapScreenUI",
      "Screen",        "HudBackground", DialogLayerName, "Loot",                "Guide"};
  return names;
}

void ScreenManager::OnCreate() {
  engine::SortingLayers::SetNames(SortingLayerNames());
}

// The x scale stands for the whole canvas; 1 without a root canvas, so callers can multiply or
// divide by it.
float ScreenManager::UIRootCanvasScale() const {
  return _rootCanvas ? engine::Transform::Of(_rootCanvas->sceneObject())->localScale().x : 1.0f;
}

// The flag is kept even without a HUD: HandleDialogClosed reads it when it decides whether the HUD
// may come back.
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

std::span<const ScreenRow> ScreenManager::ScreenTable() { return Screens; }

// Looks up twice: the id picks the row, and the row's shown id picks the slot. Swag (2) leads to
// row 2, which shows Business, so the result is slot 3. A negative id turns into a huge index and
// fails the range check.
engine::Ref<ScreenBase> ScreenManager::ScreenOf(ScreenID id) const {
  const std::size_t index = IndexOf(id);
  if (index >= std::size(Screens) || Screens[index].shows == ScreenID::None) {
    return {};
  }
  return _screens[IndexOf(Screens[index].shows)].screen;
}

// Compares ids, not screens: going from Business to Swag exits and enters the same gallery object
// again, while asking for the current id does nothing at all.
void ScreenManager::ShowScreen(ScreenID screenId, bool switchHudBottom) {
  if (screenId == currentScreenID) {
    return;
  }
  // The map stays active and entered beneath the other screens.
  if (engine::Ref<ScreenBase> old = ScreenOf(currentScreenID); old && currentScreenID != ScreenID::Map) {
    old->OnScreenExit();
    old->sceneObject().SetActive(false);
  }
  // Both ids change before OnScreenEnter, so the entering screen already reads itself as the
  // current one.
  _previousScreenID = currentScreenID;
  currentScreenID = screenId;
  if (engine::Ref<ScreenBase> next = ScreenOf(screenId)) {
    next->sceneObject().SetActive(true);
    next->OnScreenEnter();
    if (engine::Ref<engine::RectTransform> rect = next->sceneObject().GetComponent<engine::RectTransform>()) {
      rect->anchoredPosition = {0, 0};
    }
  }
  if (engine::Ref<HudManager> hud = switchHudBottom ? HudManager::Instance() : engine::Ref<HudManager>()) {
    if (engine::Ref<HudBottomView> menu = hud->GetHudBottomView()) {
      menu->SwitchScreen(screenId);
    }
  }
  // Started and finished are raised back to back, after the new screen has been entered; no time
  // passes between them.
  onScreenTransitionStarted.Invoke(_previousScreenID, currentScreenID);
  onScreenTransitionFinished.Invoke(_previousScreenID, currentScreenID);
  engine::Log::Debug(engine::Format("[ScreenManager] screen {0} shown", static_cast<int>(screenId)));
}

// Only for rows with a template of their own, since row.prefab is called unchecked. A screen kept
// from before is still in its slot, so it is not cloned but only initialised again.
engine::Routine ScreenManager::BuildScreen(ScreenID id) {
  const ScreenRow& row = Screens[IndexOf(id)];
  engine::Ref<ScreenBase>& slot = _screens[IndexOf(id)].screen;
  if (!slot) {
    const auto setting = UIConfigService::Instance().ScreenSetting();
    // The row holds a pointer to a member function of the settings, and this calls it on the
    // current settings.
    engine::Ref<engine::SceneObject> prefab = setting ? ((*setting).*row.prefab)() : nullptr;
    engine::Ref<engine::SceneObject> built = prefab ? engine::Templates::Clone(*prefab, _screenRoot) : nullptr;
    slot = built ? built->GetComponent<ScreenBase>() : nullptr;
    if (!slot) {
      engine::Log::Error(engine::Format("[ScreenManager] the {0} screen has no view template", row.name));
      // The clone exists but carries no ScreenBase, so no slot would own it.
      if (built) {
        engine::Destroy(built);
      }
    }
  }
  // A built screen waits inactive until ShowScreen activates it.
  if (slot) {
    slot->Initialize();
    slot->sceneObject().SetActive(false);
  }
  // Set even without a screen, so the rebuild still ends.
  _screens[IndexOf(id)].built = true;
  co_await engine::NextFrame{};
}

// Rows without a template are passed over: nothing sets their built flag, so counting None or Swag
// would keep the rebuild waiting for ever.
bool ScreenManager::AllScreensBuilt() const {
  return std::all_of(std::begin(Screens), std::end(Screens),
                     [this](const ScreenRow& row) { return !BuildsOwnScreen(row) || _screens[IndexOf(row.id)].built; });
}

engine::Routine ScreenManager::RebuildScreens() {
  // The wait below can outlast the manager. The reference then reads as none and the condition
  // ends the wait instead of touching a dead object.
  engine::Ref<ScreenManager> self(this);
  // Forgets the entries without closing the dialogs. One that closes later finds no entry, so
  // HandleDialogClosed just destroys it and raises onDialogClosed.
  _dialogs.clear();
  MultiBuyService::Instance().Initialize();
  // Needed for the first ShowScreen(Map) afterwards: with Map still current it would return early
  // and the new map would never be entered.
  currentScreenID = ScreenID::None;
  // All flags are cleared before the first task starts, kept screens included, so a flag from the
  // last build cannot end the wait early.
  for (BuiltScreen& screen : _screens) {
    screen.built = false;
  }
  for (const ScreenRow& row : Screens) {
    if (BuildsOwnScreen(row)) {
      TaskManager::CreateTask(BuildScreen(row.id))->Start();
    }
  }
  const auto built = [self] { return !self || self->AllScreensBuilt(); };
  if (!built()) {
    co_await engine::Until{built};
  }
}

void ScreenManager::AfterScreensInited() {
  // The HUD survives a season change, so it is cloned only when there is none, as on the first
  // start or after OnContentChange.
  if (!_mainHudGo) {
    const auto setting = UIConfigService::Instance().ScreenSetting();
    engine::Ref<engine::SceneObject> prefab = setting ? setting->MainHUDPrefab() : nullptr;
    if (prefab && _rootCanvas) {
      _mainHudGo = engine::Templates::Clone(*prefab, engine::Ref<engine::SceneObject>(&_rootCanvas->sceneObject()));
    }
  }
  // Relies on RebuildScreens having reset the current id. The flows come last, so they find the
  // map entered and the overlay hidden.
  ShowScreen(ScreenID::Map, false);
  HideOverlay();
  OnScreenBuildCompleted.Invoke();
  ForEachFlow([](ScreenFlow& flow) { flow.OnScreensReady(); });
}

// The flows stop following their services until the next AfterScreensInited.
void ScreenManager::TearDownFlows() {
  // Counted before the flows are told, so a dialog that closes during their tear-down is already
  // reported as opened before it.
  ++_tearDowns;
  ForEachFlow([](ScreenFlow& flow) { flow.OnScreensTornDown(); });
}

// The badges follow the town whose screens were just built.
void ScreenManager::ResetOnAsient() { RedNotificationService::Instance().ResetOnContentChanged(); }

// The slot is emptied at once, so ScreenOf gives none and the next BuildScreen clones a new
// screen.
void ScreenManager::DestroyScreen(ScreenID id) {
  engine::Ref<ScreenBase>& screen = _screens[IndexOf(id)].screen;
  if (screen) {
    engine::Destroy(engine::Ref<engine::SceneObject>(&screen->sceneObject()));
  }
  screen = nullptr;
}

// Destroys the screens of the season and tells the kept ones about the change. The current id
// stays as it was; RebuildScreens resets it.
void ScreenManager::ClearScreens() {
  for (const ScreenRow& row : Screens) {
    if (!BuildsOwnScreen(row)) {
      continue;
    }
    if (!row.keptAcrossSeasons) {
      DestroyScreen(row.id);
    } else if (engine::Ref<ScreenBase> kept = _screens[IndexOf(row.id)].screen) {
      kept->OnChapterChanged();
    }
  }
  HideOverlay();
}

void ScreenManager::OnChapterChanged() {
  ClearScreens();
  if (engine::Ref<HudManager> hud = HudManager::Instance()) {
    hud->CancelSelectBottomMenu();
  }
  // The scratch lists hold raw pointers into the last spawned dialog, which may be gone by now.
  _canvasScratch = {};
  _particleScratch = {};
  TearDownFlows();
}

// Dialogs are asked to close first, while the screens and the HUD their closing brings back still
// exist.
engine::Routine ScreenManager::OnContentChange() {
  CloseAllDialogs();
  ClearScreens();
  // ClearScreens leaves the kept screens standing, so a full tear-down destroys them here as well.
  for (const ScreenRow& row : Screens) {
    if (BuildsOwnScreen(row) && row.keptAcrossSeasons) {
      DestroyScreen(row.id);
    }
  }
  if (_mainHudGo) {
    engine::Destroy(_mainHudGo);
  }
  // Cleared by hand so that SetFullScreen below only resets the flag, and AfterScreensInited
  // clones a new HUD.
  _mainHudGo = nullptr;
  TearDownFlows();
  // A map effect cut short by the switch must not keep the new-goal queue waiting.
  SetFullScreen(false);
  TaskManager::StopAllTasksInGroup(TaskManager::UI_GROUP_ID);
  HudManager::OnContentChange();
  UIConfigService::Instance().OnActivityChange();
  co_await engine::NextFrame{};
}

// If the store is already showing, ShowScreen does nothing, but the section hook and the tracking
// event still go out.
void ScreenManager::OpenStoreAt(const char* eventValue) {
  ShowScreen(ScreenID::Store, true);
  onStoreOpenedAt.Invoke(eventValue);
  UserData* userData = UIConfigService::CurrentUserData();
  TrackService::Instance().LogEvent("open_shop", userData ? TrackHelper::CommonEventKey(*userData) : "main", eventValue);
}

// [Dialogs]

bool ScreenManager::AnyOverlayDialogOpen() const {
  return std::any_of(_dialogs.begin(), _dialogs.end(), [](const OpenDialog& open) { return open.overlay; });
}

// One above the container's canvas: order 100 gives 101, and without a container or canvas the
// floor is 1.
int ScreenManager::DialogFloor() const {
  engine::Ref<engine::Canvas> canvas = _dialogContainer ? _dialogContainer->GetComponent<engine::Canvas>() : nullptr;
  return (canvas ? canvas->sortingOrder : 0) + 1;
}

int ScreenManager::CurrentDialogBaseDepth() const {
  // Above every open band, so a new dialog draws over all of them whatever closed before.
  int base = DialogFloor();
  // With the floor at 101 and open bands reaching 105 and 103, the next band starts at 106.
  for (const OpenDialog& open : _dialogs) {
    base = std::max(base, open.bandTop + 1);
  }
  return base;
}

// Lifts the dialog's canvases and particles by the base, keeping their order among themselves.
// With base 101, canvases at 0 and 3 and particles at 2 become 101, 104 and 103, and 104 is
// returned. The base is added to the present values, so this must run just once per dialog.
int ScreenManager::InitDialogDepth(engine::SceneObject& dialog) {
  const int base = CurrentDialogBaseDepth();
  _canvasScratch.clear();
  _particleScratch.clear();
  CollectInChildren(dialog, _canvasScratch);
  CollectInChildren(dialog, _particleScratch);
  // Starts at the base, so a dialog with no canvas or particles still takes up one order.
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

// Spawns a dialog in steps whose order counts: the overlay is settled against the dialogs already
// open, the band is computed before this dialog is listed, and the close handler is attached
// before anyone is told. Returns none when the id has no registered template or the template has
// no dialog.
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
    // The colour carries its alpha, so HandleDialogClosed can bring the dimming back exactly.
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
  // Compared with the count at closing, to tell whether a tear-down happened in between.
  open.tearDowns = _tearDowns;
  open.dialog = dialog;
  // The handler holds a reference rather than a bare this, so a dialog that outlives the manager
  // closes without reaching it.
  engine::Ref<ScreenManager> self(this);
  open.closedToken = dialog->onClosed.Add([self](DialogBase& closed) {
    if (self) {
      self->HandleDialogClosed(closed);
    }
  });
  // Any dialog obscures the current screen; a full-screen one also deactivates and exits it, which
  // HandleDialogClosed undoes.
  if (engine::Ref<ScreenBase> screen = ScreenOf(currentScreenID)) {
    screen->OnObscured();
    if (isFullScreen) {
      screen->sceneObject().SetActive(false);
      screen->OnScreenExit();
    }
  }
  // The HUD does not show over a full-screen dialog.
  if (isFullScreen && _mainHudGo) {
    _mainHudGo->SetActive(false);
  }
  onDialogOpened.Invoke(*dialog);
  _dialogs.push_back(open);
  engine::Log::Debug(engine::Format("[ScreenManager] dialog {0} opened", static_cast<int>(dialogId)));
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

// Runs from the dialog's onClosed event. It first unlists the dialog, then restores what
// CreateDialog hid, tells the flows, destroys the object and raises onDialogClosed last.
void ScreenManager::HandleDialogClosed(DialogBase& dialog) {
  const auto it = std::find_if(_dialogs.begin(), _dialogs.end(),
                               [&](const OpenDialog& open) { return open.dialog.Get() == &dialog; });
  if (it != _dialogs.end()) {
    // Copied, and the top position noted, before the erase makes the iterator invalid. From then
    // on the checks count just the dialogs that remain.
    const OpenDialog closed = *it;
    const bool wasTop = it + 1 == _dialogs.end();
    _dialogs.erase(it);
    // With two full-screen dialogs open, closing one changes nothing here; the screen returns when
    // the last one closes.
    if (closed.fullScreen && std::none_of(_dialogs.begin(), _dialogs.end(), [](const OpenDialog& o) { return o.fullScreen; })) {
      if (engine::Ref<ScreenBase> screen = ScreenOf(currentScreenID)) {
        screen->OnUnobscured();
        screen->sceneObject().SetActive(true);
        screen->OnScreenEnter();
      }
      if (_mainHudGo) {
        // A map effect may still hold full-screen mode, and then the HUD stays hidden.
        _mainHudGo->SetActive(!_fullScreen);
      }
    }
    if (closed.overlay && !AnyOverlayDialogOpen()) {
      HideOverlay();
    }
    // Only the last opened dialog gives the dimming back: beneath a newer dialog it would show
    // while that one is still open.
    if (closed.hidOverlay && wasTop && !AnyOverlayDialogOpen()) {
      ShowOverlay(closed.hiddenOverlayColor, closed.hiddenOverlayColor.a);
    }
    // A dialog opened at count 2 and closed at count 3 has lived through a tear-down, so this is
    // true.
    const bool openedBeforeTearDown = closed.tearDowns != _tearDowns;
    ForEachFlow([&](ScreenFlow& flow) { flow.OnDialogFinished(dialog, openedBeforeTearDown); });
    dialog.onClosed.Remove(closed.closedToken);
  }
  // Reached for unlisted dialogs too, such as those open when RebuildScreens emptied the list.
  engine::Ref<engine::SceneObject> object(&dialog.sceneObject());
  // The object lives until the end of the frame, so it leaves the dialog container now.
  engine::Transform::Of(*object)->SetParent(nullptr, false);
  const DialogID id = dialog.DialogId();
  // At the end of the frame: the closed handlers after this one still read the dialog.
  engine::Destroy(object);
  engine::Log::Debug(engine::Format("[ScreenManager] dialog {0} closed", static_cast<int>(id)));
  onDialogClosed.Invoke(id);
}

// Searches in opening order, so of two dialogs with the same id the older one is found.
DialogBase* ScreenManager::GetDialog(DialogID dialogId) const {
  for (const auto& open : _dialogs) {
    if (open.dialog && open.dialog->DialogId() == dialogId) {
      return open.dialog.Get();
    }
  }
  return nullptr;
}

// With no open dialog of the id the lookup gives null, which the overload below ignores.
void ScreenManager::CloseDialog(DialogID dialogId) { CloseDialog(GetDialog(dialogId)); }

void ScreenManager::CloseDialog(DialogBase* dialog) {
  if (dialog != nullptr) {
    dialog->Close();
  }
}

// Walks a copy, because a closing dialog removes itself from the list through HandleDialogClosed.
// The copy holds references, so a dialog destroyed meanwhile is skipped.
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
