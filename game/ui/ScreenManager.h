#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/core/MonoSingleton.h"
#include "game/economy/AwayReward.h"
#include "game/player/UserSummaryData.h"
#include "game/ui/DialogBase.h"
#include "game/ui/DialogID.h"
#include "game/ui/ScreenBase.h"
#include "game/ui/ScreenID.h"

namespace game {

class BossFightDialog;
class GoalSubItem;
class WelcomeBackDialog;

// The root of the interface: builds and switches the four screens, owns the HUD instance, the
// dimming overlay, the open dialogs with their sorting bands and the new-goal queue, runs the
// flows that start from service events (welcome back, boss fight, save conflict, first bind,
// friends board), and raises the hooks the HUD, the guide and the screens follow. One per main
// scene. Main thread.
class ScreenManager : public MonoSingleton<ScreenManager> {
 public:
  using ScreenTransitionAction = engine::Event<ScreenID, ScreenID>;

  // Sorting layers code assigns at run time.
  static constexpr const char* MapBuildLayerName = "MapBuild";
  static constexpr const char* MapHightlightLayerName = "MapHighlight";
  static constexpr const char* DialogLayerName = "Dialog";
  // Every sorting layer of the interface, bottom first.
  static const std::vector<std::string>& SortingLayerNames();

  static constexpr float DefaultOverlayAlpha = 0.6f;
  // The quiet time before the next queued new-goal dialog opens.
  static constexpr float NEW_GOAL_CHECK_TIME = 0.5f;
  // Offline earnings of a shorter absence open no welcome-back dialog.
  static constexpr double WelcomeBackMinAwaySeconds = 30;

  // Set on the scene object: the dimming overlay, the parent of the open dialogs (its canvas's
  // order is the floor of the dialog bands), the parent of the screens and the root canvas.
  engine::Ref<engine::Image> _overlay;
  engine::Ref<engine::SceneObject> _dialogContainer;
  engine::Ref<engine::SceneObject> _screenRoot;
  engine::Ref<engine::Canvas> _rootCanvas;

  // [Screens]
  engine::Ref<ScreenBase> MapScreen() const { return _mapScreen; }
  engine::Ref<ScreenBase> CharacterScreen() const { return _characterScreen; }
  engine::Ref<ScreenBase> BusinessScreen() const { return _businessScreen; }
  engine::Ref<ScreenBase> StoreScreen() const { return _storeScreen; }
  engine::Canvas* RootCanvas() const { return _rootCanvas.Get(); }
  float UIRootCanvasScale() const;
  ScreenID currentScreenID = ScreenID::None;
  ScreenID PreviousScreenID() const { return _previousScreenID; }
  engine::Ref<engine::SceneObject> MainHud() const { return _mainHudGo; }

  // A map effect in full-screen mode: the HUD hides while it is set.
  bool FullScreen() const { return _fullScreen; }
  void SetFullScreen(bool value);

  void ShowOverlay() { ShowOverlay(engine::Color::black(), DefaultOverlayAlpha); }
  void ShowOverlay(const engine::Color& color, float alpha = DefaultOverlayAlpha);
  void HideOverlay();

  void ShowScreen(ScreenID screenId, bool switchHudBottom = true);
  // Builds the four screens as frame tasks; ends once all four are built.
  engine::Routine RebuildScreens();
  // The HUD, the map as the first screen, and the build-completed hook.
  void AfterScreensInited();
  void ResetOnAsient();
  // Tears the interface down for a town switch or a soft restart; one step, then a frame.
  engine::Routine OnContentChange();
  // Tears the season's part of the interface down; the character gallery, the store and the
  // HUD stay.
  void OnChapterChanged();
  void ClearScreens();

  // Store shortcuts: the store screen, and the "open_shop" event with the section's value.
  void ScrollToFreeBox() { OpenStoreAt("free_box"); }
  void ScrollToGoldBox() { OpenStoreAt("gold_box"); }
  void ScrollToPayBox() { OpenStoreAt("pay_box"); }
  void ScrollToTimeSkip() { OpenStoreAt("cash"); }
  void ScrollToCola() { OpenStoreAt("colas"); }
  void ScrollToCoin() { OpenStoreAt("coins"); }

  // [Flows]
  // Opens the welcome-back dialog for offline earnings of more than 30 s and some cash, once.
  void CheckWelcomeBack(const std::optional<AwayReward>& awayReward);
  // Opens the boss fight full screen; its end opens the boss box.
  void StartBossFight();
  // The progress here and on the server differ: the player picks one.
  void OnUserDataConflict(const UserSummaryData& local, const UserSummaryData& remote);
  // The first Facebook binding: a toast that the progress is saved from now on.
  void OnFbFirstTimeBind();
  // The permanent event's state changed: an open friends board asks again when an account is
  // bound. The state itself does not matter.
  void OnPermanentEventStateUpdate();
  // Queues the goal's new-goal dialog when it may show one.
  void TryShowNewGoalDialog(GoalSubItem* goalSubItem);
  const std::deque<GoalSubItem*>& NewGoalQueue() const { return _newGoalQueue; }

  // [Dialogs]
  // Opens the dialog and hands its T to onDialogReady before returning; none when the id has
  // no template or the template has no T (that dialog is closed again at once).
  template <class T>
  T* ShowDialogSync(DialogID dialogId, bool showOverlay, bool isFullScreen, const std::function<void(T&)>& onDialogReady = {}) {
    engine::Ref<engine::SceneObject> dialog = CreateDialog(dialogId, showOverlay, isFullScreen);
    T* component = dialog ? dialog->GetComponent<T>().Get() : nullptr;
    if (dialog && component == nullptr) {
      CloseUnexpectedDialog(*dialog);
    }
    if (component != nullptr && onDialogReady) {
      onDialogReady(*component);
    }
    return component;
  }
  template <class T>
  T* ShowDialogAsync(DialogID dialogId, bool showOverlay, bool isFullScreen, const std::function<void(T&)>& onDialogReady = {}) {
    return ShowDialogSync<T>(dialogId, showOverlay, isFullScreen, onDialogReady);
  }
  engine::Ref<engine::SceneObject> CreateDialog(DialogID dialogId, bool showOverlay, bool isFullScreen);
  // A template whose dialog is not of the kind its opener asked for: logged and closed.
  void CloseUnexpectedDialog(engine::SceneObject& dialog);

  bool IsAnyDialogOpen() const { return !_dialogs.empty(); }
  DialogBase* GetDialog(DialogID dialogId) const;
  template <class T>
  T* GetDialog() const {
    for (const auto& open : _dialogs) {
      if (T* found = dynamic_cast<T*>(open.dialog.Get())) {
        return found;
      }
    }
    return nullptr;
  }
  // The first open dialog of the id, if it is a T.
  template <class T>
  T* GetDialog(DialogID dialogId) const {
    return dynamic_cast<T*>(GetDialog(dialogId));
  }
  void CloseDialog(DialogID dialogId);
  void CloseDialog(DialogBase* dialog);
  // Asks every dialog open now to close, once, in the order they were opened.
  void CloseAllDialogs();
  // The sorting order the next dialog's band starts at.
  int CurrentDialogBaseDepth() const;

  // [Hooks]
  ScreenTransitionAction onScreenTransitionStarted;
  ScreenTransitionAction onScreenTransitionFinished;
  // A dialog spawned and placed, before it is listed and configured.
  engine::Event<DialogBase&> onDialogOpened;
  // A dialog finished closing, after it was unlisted; by its id.
  engine::Event<DialogID> onDialogClosed;
  engine::Event<> OnScreenBuildCompleted;
  engine::Event<BossFightDialog&> OnBossFightStartCallback;
  // A goal-complete dialog closed, before onDialogClosed; a queued new-goal dialog closed, after it.
  engine::Event<GoalSubItem&> onGoalCompletedDialogClosed;
  engine::Event<GoalSubItem&> onNewGoalDialogClosed;

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  struct OpenDialog {
    engine::Ref<DialogBase> dialog;
    engine::Event<DialogBase&>::Token closedToken = 0;
    int bandTop = 0;           // the highest sorting order in its band
    int goalGeneration = 0;    // the goals it was opened with
    bool overlay = false;      // opened with the overlay
    bool fullScreen = false;
    // The overlay a dialog without it hid (a map effect's), shown again when it closes.
    bool hidOverlay = false;
    engine::Color hiddenOverlayColor;
  };

  engine::Ref<ScreenBase> ScreenOf(ScreenID id) const;
  engine::Ref<ScreenBase>& ScreenSlot(ScreenID id);
  bool& BuiltFlag(ScreenID id);
  engine::Routine BuildScreen(ScreenID id);
  void OpenStoreAt(const char* eventValue);
  bool AnyOverlayDialogOpen() const;
  int DialogFloor() const;
  int InitDialogDepth(engine::SceneObject& dialog);
  void HandleDialogClosed(DialogBase& dialog);
  void DestroyMapAndBusinessScreens();
  void SubscribeServices();
  void UnsubscribeServices();
  void HandleWelcomeBackDialogClosed(DialogBase& dialog);
  void OnBossFightStart(BossFightDialog& dialog);
  void OnBossFightSuccFinished(BossFightDialog& dialog);
  void OnBossFightDialogClosed(BossFightDialog& dialog);
  void ShowCacheNewGoal();
  void OnNewGoalDialogClosed(DialogBase& dialog, int goalGeneration);

  engine::Ref<ScreenBase> _mapScreen;
  engine::Ref<ScreenBase> _characterScreen;
  engine::Ref<ScreenBase> _businessScreen;
  engine::Ref<ScreenBase> _storeScreen;
  bool _mapScreenInited = false;
  bool _characterScreenInited = false;
  bool _businessScreenInited = false;
  bool _storeScreenInited = false;
  engine::Ref<engine::SceneObject> _mainHudGo;
  ScreenID _previousScreenID = ScreenID::None;
  bool _fullScreen = false;

  engine::Ref<WelcomeBackDialog> _welcomeBackDialog;
  engine::Event<const AwayReward&>::Token _awayRewardToken = 0;
  engine::Event<BossFightDialog&>::Token _bossFightFinishedToken = 0;
  std::deque<GoalSubItem*> _newGoalQueue;
  float _lastUpdateTime = 0;
  // Counts the tear-downs after which the goal service builds its goals anew: a goal dialog
  // that closes later no longer reports its goal.
  int _goalGeneration = 0;

  std::vector<OpenDialog> _dialogs;
  // Scratch lists of a spawned dialog's canvases and particle renderers, reused.
  std::vector<engine::Canvas*> _canvasScratch;
  std::vector<engine::ParticleSystem*> _particleScratch;
};

}  // namespace game
