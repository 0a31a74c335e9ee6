#pragma once

#include <array>
#include <functional>
#include <span>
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
#include "game/ui/DialogBase.h"
#include "game/ui/DialogID.h"
#include "game/ui/ScreenBase.h"
#include "game/ui/ScreenID.h"
#include "game/ui/ScreenRow.h"

namespace game {

class ScreenFlow;

// The root of the interface: builds and switches the four screens, owns the HUD instance, the
// dimming overlay and the open dialogs with their sorting bands, tells the flows beside it
// (ScreenFlow) when the screens are ready and torn down, and raises the hooks the HUD, the
// guide and the screens follow. One per main scene. Main thread.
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

  // Every ScreenID's row, at the id's index; a new screen is one row here plus its class.
  static std::span<const ScreenRow> ScreenTable();

  // Set on the scene object: the dimming overlay, the parent of the open dialogs (its canvas's
  // order is the floor of the dialog bands), the parent of the screens and the root canvas.
  engine::Ref<engine::Image> _overlay;
  engine::Ref<engine::SceneObject> _dialogContainer;
  engine::Ref<engine::SceneObject> _screenRoot;
  engine::Ref<engine::Canvas> _rootCanvas;

  // [Screens]
  engine::Ref<ScreenBase> MapScreen() const { return ScreenOf(ScreenID::Map); }
  engine::Ref<ScreenBase> CharacterScreen() const { return ScreenOf(ScreenID::Character); }
  engine::Ref<ScreenBase> BusinessScreen() const { return ScreenOf(ScreenID::Business); }
  engine::Ref<ScreenBase> StoreScreen() const { return ScreenOf(ScreenID::Store); }
  // The screen an id shows; none for None, ids outside the table and screens not built.
  engine::Ref<ScreenBase> ScreenOf(ScreenID id) const;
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
  // The HUD, the map as the first screen, the build-completed hook, then the flows.
  void AfterScreensInited();
  void ResetOnAsient();
  // Tears the interface down for a town switch or a soft restart; one step, then a frame.
  engine::Routine OnContentChange();
  // Tears the season's part of the interface down; the character gallery, the store and the
  // HUD stay.
  void OnChapterChanged();
  void ClearScreens();

  // Store shortcuts: the store screen, and the "open_shop" event with the section's value.
  static constexpr const char* StoreAtFreeBox = "free_box";
  static constexpr const char* StoreAtGoldBox = "gold_box";
  static constexpr const char* StoreAtPayBox = "pay_box";
  static constexpr const char* StoreAtTimeSkip = "cash";
  static constexpr const char* StoreAtCola = "colas";
  static constexpr const char* StoreAtCoin = "coins";
  void ScrollToFreeBox() { OpenStoreAt(StoreAtFreeBox); }
  void ScrollToGoldBox() { OpenStoreAt(StoreAtGoldBox); }
  void ScrollToPayBox() { OpenStoreAt(StoreAtPayBox); }
  void ScrollToTimeSkip() { OpenStoreAt(StoreAtTimeSkip); }
  void ScrollToCola() { OpenStoreAt(StoreAtCola); }
  void ScrollToCoin() { OpenStoreAt(StoreAtCoin); }
  // The store from the bottom menu's store button.
  void OpenStoreFromMenu() { OpenStoreAt("icon"); }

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
  // A store shortcut showed the store, with its section's value, so the store brings the
  // section into view.
  engine::Event<const char*> onStoreOpenedAt;

 protected:
  void OnCreate() override;

 private:
  struct OpenDialog {
    engine::Ref<DialogBase> dialog;
    engine::Event<DialogBase&>::Token closedToken = 0;
    int bandTop = 0;           // the highest sorting order in its band
    int tearDowns = 0;         // the tear-downs before it opened
    bool overlay = false;      // opened with the overlay
    bool fullScreen = false;
    // The overlay a dialog without it hid (a map effect's), shown again when it closes.
    bool hidOverlay = false;
    engine::Color hiddenOverlayColor;
  };

  struct BuiltScreen {
    engine::Ref<ScreenBase> screen;
    bool built = false;
  };

  engine::Routine BuildScreen(ScreenID id);
  bool AllScreensBuilt() const;
  void DestroyScreen(ScreenID id);
  void TearDownFlows();
  template <class F>
  void ForEachFlow(F&& action);
  void OpenStoreAt(const char* eventValue);
  bool AnyOverlayDialogOpen() const;
  int DialogFloor() const;
  int InitDialogDepth(engine::SceneObject& dialog);
  void HandleDialogClosed(DialogBase& dialog);

  // Indexed by ScreenID; only the ids that show their own screen hold one.
  std::array<BuiltScreen, ScreenIDCount> _screens;
  engine::Ref<engine::SceneObject> _mainHudGo;
  ScreenID _previousScreenID = ScreenID::None;
  bool _fullScreen = false;

  // After a tear-down the services build what dialogs show anew (the town's goals), so the
  // flows learn which dialogs were opened before it.
  int _tearDowns = 0;

  std::vector<OpenDialog> _dialogs;
  // Scratch lists of a spawned dialog's canvases and particle renderers, reused.
  std::vector<engine::Canvas*> _canvasScratch;
  std::vector<engine::ParticleSystem*> _particleScratch;
};

}  // namespace game
