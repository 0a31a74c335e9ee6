/*
 * Builds the map screen and passes events between its panels and the game's services. Initialize
 * sizes the tower from the number of active businesses, fits the content and panels to it, builds
 * the sites and then scrolls to the bottom one. Scroll movement is passed on as a plain event,
 * which the notifications panel uses to recompute its arrows. Unlock and trade events reach the
 * stage panel between RegisterCallback and UnRegisterCallback.
 */
#include "game/map/MapScreen.h"

#include "engine/routine/Waits.h"
#include "game/economy/BusinessService.h"
#include "game/economy/Character.h"
#include "game/economy/EconomyContext.h"
#include "game/player/IUpgradeable.h"
#include "game/player/UserData.h"
#include "game/services/trade/TradeService.h"
#include "game/map/MapCustomersPanel.h"
#include "game/map/MapStagePanel.h"
#include "game/map/MapHudHooks.h"
#include "game/map/MapNotificationsPanel.h"
#include "game/map/MapScreenBusinessPanel.h"
#include "game/map/MapTower.h"
#include "game/services/AudioService.h"
#include "game/ui/hud/MultiButton.h"
#include "game/ui/UIConfigService.h"
#include "game/ui/settings/AudioSetting.h"

namespace game {
namespace {

// A function-level static is made on first use, so Current() does not depend on the start-up order
// of globals. Each Initialize overwrites it.
engine::Ref<MapScreen>& LastBuilt() {
  static engine::Ref<MapScreen> screen;
  return screen;
}

constexpr float MapMusicVolume = 0.54f;
constexpr float NewGoalOfferDelaySeconds = 1.0f;

}  // namespace

MapScreen* MapScreen::Current() { return LastBuilt().Get(); }

void MapScreen::Initialize() {
  ScreenBase::Initialize();
  LastBuilt() = engine::Ref<MapScreen>(this);
  const std::vector<Business*> businesses = BusinessService::Instance().ActiveBusinessesInMap();
  if (_mapTower) {
    // The tower comes first: the content height, the panel sizes and the sites' places below are
    // read from it.
    _mapTower->StepUp(static_cast<int>(businesses.size()));
    if (_mapContent) {
      _mapContent->SetSize({_mapContent->size().x, _mapTower->GetMapContentHeight()});
    }
    const engine::Vector2 towerSize = engine::RectTransform::Of(_mapTower->sceneObject())->size();
    // Both panels take the tower's size, so that they cover the same area as the road.
    for (engine::Component* panel : {static_cast<engine::Component*>(_mapCustomersPanel.Get()),
                                     static_cast<engine::Component*>(_mapStagePanel.Get())}) {
      if (panel) {
        engine::RectTransform::Of(panel->sceneObject())->SetSize(towerSize);
      }
    }
  }
  if (_mapStagePanel) {
    _mapStagePanel->StepUp();
  }
  StepupBusinessDisplay();
  if (_multiButButton) {
    _multiButButton->Initialized();
  }
  // The listener is added before the first scroll at the end of this method.
  if (_mapScrollViewAutoScroll && _mapScrollViewAutoScroll->_scrollRect) {
    engine::Ref<MapScreen> self(this);
    _mapScrollViewAutoScroll->_scrollRect->onValueChanged.Add([self](engine::Vector2 position) {
      if (self) {
        self->HandleScroll(position);
      }
    });
  }
  OnTradeStateUpdate(false);
  if (_mapScreenBusinessPanel && _mapScrollViewAutoScroll) {
    // Needs the sites that StepupBusinessDisplay made above. Index 0 is the bottom site; with no
    // sites the lookup gives an empty reference and the view stays where it is.
    if (engine::Ref<BusinessItem> bottom = _mapScreenBusinessPanel->GetBusinessItemByIndex(0)) {
      _mapScrollViewAutoScroll->ScrollToFrameImmediately(bottom->sceneObject());
    }
  }
}

void MapScreen::OnScreenEnter() {
  ScreenBase::OnScreenEnter();
  if (const auto audio = UIConfigService::Instance().AudioSetting()) {
    AudioService::Instance().PlayBackgroundMusic(audio->MapMusicLoop(), MapMusicVolume);
  }
  // The flag is set before the routine starts, so entering the screen again does not queue a
  // second offer.
  if (!_hasTryShowNewGoalDialog) {
    _hasTryShowNewGoalDialog = true;
    StartRoutine(DelayTryShowNewGoalDialog());
  }
}

void MapScreen::RegisterCallback() {
  ScreenBase::RegisterCallback();
  engine::Ref<MapScreen> self(this);
  // The player data is remembered here because the current one may be a different object by the
  // time the callbacks are removed.
  _callbackUser = EconomyContext::Current().userData;
  if (_callbackUser) {
    _unlockedToken = _callbackUser->OnUpgradeableUnlocked.Add([self](IUpgradeable& card) {
      if (self) {
        self->OnUpgradeableUnlocked(card);
      }
    });
  }
  _tradeToken = TradeService::Instance().OnTradeStateUpdate.Add([self](bool available) {
    if (self) {
      self->OnTradeStateUpdate(available);
    }
  });
}

void MapScreen::UnRegisterCallback() {
  ScreenBase::UnRegisterCallback();
  // The player data may have gone with a reset before the screen.
  if (_callbackUser && EconomyContext::Current().userData == _callbackUser) {
    _callbackUser->OnUpgradeableUnlocked.Remove(_unlockedToken);
  }
  _callbackUser = nullptr;
  TradeService::Instance().OnTradeStateUpdate.Remove(_tradeToken);
}

void MapScreen::OnUpgradeableUnlocked(IUpgradeable& upgradeable) {
  // Other kinds of upgradeable are ignored, and of the characters just those with the Fight
  // influence reach the stage panel.
  if (upgradeable.GetUpgradeableType() != UpgradeableType::Character || !_mapStagePanel) {
    return;
  }
  auto* character = dynamic_cast<Character*>(&upgradeable);
  if (character && character->CharacterConfig().InfluenceType() == InfluenceType::Fight) {
    _mapStagePanel->OnFightCharacterUnlocked(*character);
  }
}

// The flag is ignored because the stage panel is asked to refresh its indicator either way; that
// is why Initialize can pass false.
void MapScreen::OnTradeStateUpdate(bool /*available*/) {
  if (_mapStagePanel) {
    _mapStagePanel->RefreshCardTradeColaIndicatorState();
  }
}

engine::Routine MapScreen::DelayTryShowNewGoalDialog() {
  co_await engine::Seconds{NewGoalOfferDelaySeconds};
  // The hook is read after the wait, so one installed or replaced during that second is the one
  // that counts. An empty hook means no offer.
  if (const auto& offer = MapHudHooks::Current().TryShowFirstNewGoalDialog) {
    offer();
  }
}

void MapScreen::SetFullScreen(bool value) {
  // The button may be absent; a null entry is skipped in the loop.
  const engine::Ref<engine::SceneObject> multiBuy =
      _multiButButton ? engine::Ref<engine::SceneObject>(&_multiButButton->sceneObject()) : nullptr;
  for (const engine::Ref<engine::SceneObject>& view : {_goalDisplayView, multiBuy}) {
    if (view) {
      view->SetActive(!value);
    }
  }
  if (_mapNotificationsPanel) {
    _mapNotificationsPanel->sceneObject().SetActive(!value);
    // The arrows are recomputed on the way back, since the notifications panel has just been
    // switched on again.
    if (!value) {
      _mapNotificationsPanel->Refresh();
    }
  }
}

// Listeners get no position; they measure what they need themselves, as the notifications panel
// does with its pins.
void MapScreen::HandleScroll(engine::Vector2 /*position*/) { onScrollMap.Invoke(); }

void MapScreen::OnBusinessProductionCompleted(Business& business) { OnBusinessProductionCompletedCallback.Invoke(business); }

void MapScreen::ReScrollViewToBusinessImmediately(int businessId) {
  if (!_mapScreenBusinessPanel || !_mapScrollViewAutoScroll) {
    return;
  }
  // An unknown id gives an empty reference, and the view does not move.
  if (engine::Ref<BusinessItem> item = _mapScreenBusinessPanel->GetBusinessItem(businessId)) {
    _mapScrollViewAutoScroll->ScrollToFrameImmediately(item->sceneObject());
  }
}

void MapScreen::StepupBusinessDisplay() {
  if (_mapScreenBusinessPanel) {
    const std::vector<Business*> businesses = BusinessService::Instance().ActiveBusinessesInMap();
    // The list's address is never null, so this always rebuilds the sites; an empty list leaves
    // the panel without any.
    _mapScreenBusinessPanel->StepUp(&businesses);
  }
}

}  // namespace game
