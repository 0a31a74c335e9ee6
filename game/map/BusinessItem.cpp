/*
 * Runs one business site on the map: its buttons, progress bar, picture, notifications, breakpoint
 * zooms and build sequence. SetupAsMapItem stores the business, draws the site once and subscribes
 * to the business, the player data and the services. Most events then just request a redraw, which
 * OnLateUpdate performs while the site is in its standard state. Longer effects are routines that
 * hold a Ref to the site and test it again after waiting, since the site may be destroyed
 * meanwhile. The business can disappear before the site does, so _businessData may turn null at a
 * rebuild.
 */
#include "game/map/BusinessItem.h"

#include <limits>
#include <string>

#include "engine/core/StringFormat.h"
#include "engine/routine/Waits.h"
#include "engine/templates/Templates.h"
#include "game/core/FormatUtils.h"
#include "game/economy/Business.h"
#include "game/economy/BusinessService.h"
#include "game/economy/EconomyContext.h"
#include "game/core/TaskManager.h"
#include "game/economy/MultiBuyService.h"
#include "game/map/MapPool.h"
#include "game/core/config/BusinessConfigPathConfig.h"
#include "game/economy/GalleryBusiness.h"
#include "game/map/MapBusinessCharacters.h"
#include "game/map/MapBusinessWallFloorItem.h"
#include "game/map/MapEffects.h"
#include "game/map/MapTower.h"
#include "game/map/MapHudHooks.h"
#include "game/map/MapNotificationsPanel.h"
#include "game/map/MapScreen.h"
#include "game/player/IUpgradeable.h"
#include "game/player/UserData.h"
#include "game/ui/DialogID.h"
#include "game/ui/GraphicMixedUtil.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/UIConfigService.h"
#include "game/ui/rewards/EffectUtil.h"
#include "game/ui/settings/PrefabSetting.h"
#include "game/ui/settings/BusinessIconConfig.h"

namespace game {
namespace {

// The sorting layer of a state; none for a value outside the states.
const char* LayerOf(BusinessItem::BusinessItemState state) {
  // There is no default case, so a compiler that checks enum switches can report a state added
  // without a layer. A value outside the enum falls through to null, and the caller then keeps the
  // canvas on its present layer.
  switch (state) {
    case BusinessItem::BusinessItemState::StandardInMap:
      return ScreenManager::MapBuildLayerName;
    case BusinessItem::BusinessItemState::ShowingPermanentBonusInMap:
      return ScreenManager::MapHightlightLayerName;
    case BusinessItem::BusinessItemState::ShowingPermanentBonusInDialog:
      return ScreenManager::DialogLayerName;
  }
  return nullptr;
}

// Overload resolution prefers this plain function for a Ref to a scene object; the template below
// serves components and switches the object that owns them. Both ignore an empty Ref, so widgets a
// site does not have need no test at the call.
void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
  if (object) {
    object->SetActive(active);
  }
}

template <class T>
void SetActive(const engine::Ref<T>& component, bool active) {
  if (component) {
    component->sceneObject().SetActive(active);
  }
}

// A wait after the build effect before the site's build ends.
constexpr float AfterBuildEffectSeconds = 0.5f;

}  // namespace

// [Set-up]

void BusinessItem::SetupAsMapItem(Business& business, BusinessOrientation orientation, MapScreen* mapScreen,
                                  const engine::Vector3& position) {
  // These fields come first because the refresh calls below read them: the state and business
  // decide what is visible, the orientation decides mirroring, and _supportAutoCollect must be
  // known before the trade button is judged.
  _mapScreen = mapScreen;
  _businessData = &business;
  _orientation = orientation;
  _businessItemState = BusinessItemState::StandardInMap;
  engine::Transform::Of(sceneObject())->SetPosition(position);
  if (_businessSkeletonContainerTrans) {
    engine::Transform::Of(*_businessSkeletonContainerTrans)->SetLocalPosition(engine::Vector3::zero());
  }
  _supportAutoCollect = business.GetAutoCollectInfo().IsSupportAutoCollect();
  RefreshCharacterTradeState();
  if (_buyButton) {
    _buyButton->StepUp(*this);
  }
  // Creates the picture on the first call. It has to run before the characters are set up and
  // before RefreshCharacterContainer, as both reach them through _businessItemIcon.
  RefreshBusinessLevelWidget();
  if (_businessItemIcon && _businessItemIcon->MapBusinessCharacters()) {
    _businessItemIcon->MapBusinessCharacters()->Stetup(&business);
  }
  RefreshCharacterContainer();
  Subscribe();
  BindButton(_buildButton, &BusinessItem::OnBuildButtonClicked);
  BindButton(_collectionButton, &BusinessItem::OnCollectionButtonClicked);
  BindButton(_characterTradeButton, &BusinessItem::OnCharacterTradeButtonCLicked);
  if (_mapBusinessIndicator) {
    _mapBusinessIndicator->SetupAsMapBusinessIndicator(&business);
  }
  RefreshNotifications();
  ForceUpdateDisplay();
  if (_buildCostText) {
    _buildCostText->text = GraphicMixedUtil::GraphicMixedFormat(
        engine::Format(BuildPriceFormat, FormatUtils::MoneyToString(business.BuildCost(), 2)), GraphicMixedType::SmallCash);
  }
  if (_nameText) {
    _nameText->text = business.DisplayName();
  }
  if (_businessIconInBuild) {
    const auto icons = UIConfigService::Instance().BusinessIconConfig();
    const BusinessIconAsset* icon = icons ? icons->GetBusinessIconAsset(business.BusinessID()) : nullptr;
    // Without an icon for this business the image object is switched off, so no blank image is
    // left standing.
    _businessIconInBuild->sprite = icon ? icon->BusinessIconSprite() : nullptr;
    _businessIconInBuild->sceneObject().SetActive(_businessIconInBuild->sprite != nullptr);
  }
}

void BusinessItem::BindButton(const engine::Ref<UIButtonPro>& button, void (BusinessItem::*onClick)()) {
  if (!button) {
    return;
  }
  // The handler keeps a Ref and a member pointer instead of a bare this, so a click that arrives
  // after the site is destroyed does nothing. Clearing the old handlers keeps a repeated set-up
  // from running an action twice per tap.
  engine::Ref<BusinessItem> self(this);
  button->onClick.Clear();
  button->onClick.Add([self, onClick] {
    if (self) {
      (self.Get()->*onClick)();
    }
  });
}

// Each handler tests its Ref before touching the site, and each token is kept so that Unsubscribe
// can take the handler off the same event. An event added here needs its matching removal there.
void BusinessItem::Subscribe() {
  engine::Ref<BusinessItem> self(this);
  Business& business = *_businessData;
  _tokens.built = business.OnBusinessBuilt.Add([self](Business&) {
    if (self) {
      self->StartRoutine(self->OnBusinessBuilt());
    }
  });
  _tokens.customers = business.OnCustomersAdded.Add([self](Business&) {
    if (self) {
      self->RequestRedraw();
    }
  });
  _tokens.completed = business.OnProductionCompleted.Add([self](Business& completed) {
    if (self) {
      if (self->_mapBusinessIndicator) {
        self->_mapBusinessIndicator->PlayProductionCompletedAnim();
      }
      self->RequestRedraw();
      if (self->_mapScreen) {
        self->_mapScreen->OnBusinessProductionCompleted(completed);
      }
    }
  });
  _tokens.collected = business.OnCollected.Add([self](Business& collected) {
    // Only a business without auto collection asks for a redraw here. One with it has already
    // requested a redraw when its production completed.
    if (self && !collected.hasAutoCollect()) {
      self->RequestRedraw();
    }
  });
  _tokens.breakpoint = business.OnBreakpointReached.Add(
      [self](const Breakpoint& breakpoint, const std::shared_ptr<RewardInfo>& reward) {
        if (self) {
          self->OnBreakPointReached(breakpoint, reward);
        }
      });
  _tokens.businesses = BusinessService::Instance().OnActiveBusinessesChanged.Add([self](const std::vector<Business*>&) {
    if (self) {
      self->LetBusinessGo();
    }
  });
  _tokens.multiBuy = MultiBuyService::Instance().OnMultiBuyStateChanged.Add([self] {
    if (self && self->_buyButton) {
      self->_buyButton->UpdateBuyButton();
    }
  });
  // Remembered so that Unsubscribe can tell whether the player data it subscribed to is still the
  // current one.
  _userData = EconomyContext::Current().userData;
  if (_userData) {
    _tokens.cash = _userData->OnCashChanged.Add([self](double) {
      if (self) {
        self->RequestRedraw();
      }
    });
    _tokens.unlocked = _userData->OnUpgradeableUnlocked.Add([self](IUpgradeable& card) {
      if (self) {
        self->OnUpgradeableUnlocked(card);
      }
    });
    _tokens.upgraded = _userData->OnUpgradeableUpgraded.Add([self](IUpgradeable& card) {
      if (self && card.GetUpgradeableType() == UpgradeableType::Character) {
        self->RefreshCharacterTradeState();
      }
    });
  }
}

void BusinessItem::Unsubscribe() {
  // The business and the player data may have gone with a town switch or a reset before the site.
  if (_businessData && EconomyContext::Current().userData == _userData) {
    _businessData->OnBusinessBuilt.Remove(_tokens.built);
    _businessData->OnCustomersAdded.Remove(_tokens.customers);
    _businessData->OnProductionCompleted.Remove(_tokens.completed);
    _businessData->OnCollected.Remove(_tokens.collected);
    _businessData->OnBreakpointReached.Remove(_tokens.breakpoint);
  }
  if (_userData && EconomyContext::Current().userData == _userData) {
    _userData->OnCashChanged.Remove(_tokens.cash);
    _userData->OnUpgradeableUnlocked.Remove(_tokens.unlocked);
    _userData->OnUpgradeableUpgraded.Remove(_tokens.upgraded);
  }
  MultiBuyService::Instance().OnMultiBuyStateChanged.Remove(_tokens.multiBuy);
  BusinessService::Instance().OnActiveBusinessesChanged.Remove(_tokens.businesses);
  _tokens = {};
}

// A rebuild of the businesses has deleted this one: the site only waits for its own teardown.
void BusinessItem::LetBusinessGo() {
  // From here on the methods that test _businessData return early or hide their widget, and
  // GetBusinessItemId gives 0. The indicator gets null as well, so that it does not keep its own
  // pointer to the deleted business.
  _businessData = nullptr;
  if (_mapBusinessIndicator) {
    _mapBusinessIndicator->SetupAsMapBusinessIndicator(nullptr);
  }
}

void BusinessItem::OnDestroy() {
  // The panel knows the notification by the address of the collection button's object, so the
  // entry has to go before that address stops being valid.
  if (_mapScreen && _mapScreen->MapNotificationsPanel() && _collectionButton) {
    _mapScreen->MapNotificationsPanel()->RemoveNotification(&_collectionButton->sceneObject());
  }
  Unsubscribe();
}

void BusinessItem::SetCanvasOrderInLayer(int order) {
  if (!_orderCanvas) {
    _orderCanvas = sceneObject().GetComponent<engine::Canvas>();
  }
  if (_orderCanvas) {
    _orderCanvas->sortingOrder = order;
  }
}

int BusinessItem::GetBusinessItemId() const { return _businessData ? _businessData->BusinessID() : 0; }

// [State]

void BusinessItem::SetBusinessItemState(BusinessItemState state) {
  // Set before the refresh calls, which read the state to decide what is visible.
  _businessItemState = state;
  RefreshCollectionButton();
  RefreshCharacterTradeState();
  if (const char* layer = LayerOf(state); layer && _businessCanvas) {
    _businessCanvas->sortingLayerName = layer;
  }
  // Only an unbuilt site changes its look with the state. The bonus display on the map shows it as
  // if built, with the locked views hidden, and the return to the standard state puts them back.
  // The dialog state leaves the locked views, indicator and picture as they were. A built site has
  // the built look in every state.
  if (_businessData && !_businessData->IsBuilt()) {
    if (state == BusinessItemState::ShowingPermanentBonusInMap) {
      SetActive(_lockedViews, false);
    } else if (state == BusinessItemState::StandardInMap) {
      SetActive(_lockedViews, true);
    }
    if (state == BusinessItemState::ShowingPermanentBonusInMap || state == BusinessItemState::StandardInMap) {
      RefreshBusinessIndicatorState();
      RefreshBusinessLevelWidget();
      RefreshCharacterContainer();
    }
  }
}

// [Redraw]

void BusinessItem::OnLateUpdate() {
  // A redraw requested in another state is not lost: the flag stays raised until the site is back
  // in the standard state.
  if (_businessItemState != BusinessItemState::StandardInMap) {
    return;
  }
  // One flag stands for any number of requests, so cash, customers and production changing in the
  // same frame cost one redraw. It is lowered first, so a request raised during the redraw
  // survives to the next frame.
  if (_updateDisplayAtEndOfFrame) {
    _updateDisplayAtEndOfFrame = false;
    ForceUpdateDisplay();
  }
  RefreshNotifications();
}

void BusinessItem::ForceUpdateDisplay() {
  // This test also covers the buy button, build button and progress bar refreshes, which use
  // _businessData without checking it. Call those from here, or test the pointer first.
  if (!_businessData) {
    return;
  }
  RefreshBuyButtonState();
  RefreshBuildButtonState();
  RefreshCollectionButton();
  RefreshLevelProgressBar();
  RefreshCharacterTradeState();
  RefreshBusinessIndicatorState();
}

void BusinessItem::RefreshBusinessIndicatorState() {
  if (!_businessData || !_mapBusinessIndicator) {
    return;
  }
  // Unbuilt sites hide the indicator except during the bonus display on the map, which needs it to
  // play the bonus.
  const bool hidden =
      !_businessData->IsBuilt() && _businessItemState != BusinessItemState::ShowingPermanentBonusInMap;
  _mapBusinessIndicator->sceneObject().SetActive(!hidden);
  if (!hidden) {
    _mapBusinessIndicator->RefreshProductionState();
  }
}

void BusinessItem::RefreshBuyButtonState() {
  if (_buyButton) {
    _buyButton->sceneObject().SetActive(_businessData->IsBuilt());
    _buyButton->UpdateBuyButton();
  }
}

void BusinessItem::RefreshBuildButtonState() {
  const bool built = _businessData->IsBuilt();
  SetActive(_notBuildMask, !built);
  SetActive(_buildButton, !built);
  // An unbuilt site shows its build button whether or not it can be purchased; this extra mask
  // marks the case where it cannot.
  SetActive(_cannotBuildMask, !built && !_businessData->CanPurchase());
}

void BusinessItem::RefreshCollectionButton() {
  const bool show = _businessItemState == BusinessItemState::StandardInMap && _businessData &&
                    _businessData->IsCashWaiting();
  SetActive(_collectionButton, show);
}

void BusinessItem::RefreshLevelProgressBar() {
  if (!_levelProgressBar) {
    return;
  }
  if (!_businessData->IsBuilt()) {
    SetActive(_levelProgressBarRoot, false);
    return;
  }
  const int count = _businessData->CustomerCount();
  const int next = _businessData->CurrentBreakpointLevel();
  const int last = _businessData->LastBreakpointLevel();
  // The bar fills from the last breakpoint to the next one, not from zero: with 30 customers
  // between breakpoints 25 and 50 it shows (30 - 25) / (50 - 25) = 0.2. The largest int as next
  // level means there is none to reach, so the bar is full.
  const float progress = next == std::numeric_limits<int>::max()
                             ? 1.0f
                             : static_cast<float>(count - last) / static_cast<float>(next - last);
  _levelProgressBar->fillAmount = progress;
  // The number last written is kept, so the text is rebuilt only when the customer count changes.
  if (count != _curLevelNumTmpValue && _levelNumText) {
    _levelNumText->text = std::to_string(count);
    _curLevelNumTmpValue = count;
  }
  SetActive(_levelProgressBarRoot, true);
}

void BusinessItem::RefreshCharacterTradeState() {
  if (!_characterTradeButton) {
    return;
  }
  UserData* user = EconomyContext::Current().userData;
  const bool featureUnlocked = user && user->FeatureSwitcher()->IsAutoCollectUnlocked();
  // Each condition can change on its own, which is why this runs after state changes, redraws and
  // character unlocks or upgrades. The button disappears for good reasons in any of them: no
  // business, not built, no support, or auto collection already running.
  const bool offered = _businessItemState == BusinessItemState::StandardInMap && featureUnlocked && _businessData &&
                       _businessData->IsBuilt() && _supportAutoCollect && !_businessData->hasAutoCollect();
  _characterTradeButton->sceneObject().SetActive(offered);
  if (!offered) {
    return;
  }
  const bool canBuy = _businessData->CanUnlockAutoCollect();
  SetActive(_canTradeTrans, canBuy);
  SetActive(_cannotTradeTrans, !canBuy);
}

void BusinessItem::RefreshNotifications() {
  MapNotificationsPanel* panel = _mapScreen ? _mapScreen->MapNotificationsPanel().Get() : nullptr;
  if (!panel || !_businessData || !_collectionButton) {
    return;
  }
  const bool wanted = !_businessData->hasAutoCollect() && _businessData->IsCashWaiting();
  engine::SceneObject* key = &_collectionButton->sceneObject();
  // Acts only on a difference between what is wanted and what the panel holds. That makes it fit
  // to run every frame: cash starting to wait adds one entry, later frames change nothing, and
  // collecting removes it.
  if (wanted == panel->IsNotificationRegistered(key)) {
    return;
  }
  if (wanted) {
    panel->AddNotification(key, engine::Ref<engine::SceneObject>(&sceneObject()),
                           engine::RectTransform::Of(_collectionButton->sceneObject()));
  } else {
    panel->RemoveNotification(key);
  }
}

// [Picture]

bool BusinessItem::ShowsBuiltLook() const {
  return _businessData &&
         (_businessData->IsBuilt() || _businessItemState == BusinessItemState::ShowingPermanentBonusInMap);
}

void BusinessItem::RefreshBusinessLevelWidget() {
  if (!_businessData) {
    return;
  }
  // The picture is cloned from its prefab once and then reused. If the path, prefab or component
  // is missing, the icon stays empty and the next call tries again.
  if (!_businessItemIcon && _businessSkeletonContainerTrans) {
    const auto paths = UIConfigService::Instance().BusinessConfigPathConfig();
    const BusinessConfigPath* path = paths ? paths->GetBusinessConfigPath(GetBusinessItemId()) : nullptr;
    const engine::Ref<engine::SceneObject> prefab = path ? path->BusinessSkeletonPrefab().asset() : nullptr;
    if (const engine::Ref<engine::SceneObject> picture =
            prefab ? engine::Templates::Clone(*prefab, _businessSkeletonContainerTrans) : nullptr) {
      _businessItemIcon = picture->GetComponent<ProductItemIcon>();
    }
  }
  if (!_businessItemIcon) {
    return;
  }
  // The flag limits this step to the first call, while the level below is set on each one. A site
  // on the right gets true.
  if (!_hasStepUpBusinessItemIcon) {
    _hasStepUpBusinessItemIcon = true;
    _businessItemIcon->StepUp(_orientation == BusinessOrientation::Right);
  }
  if (ShowsBuiltLook()) {
    // The level comes from the gallery card of the same id, not from the business on the map;
    // without a card it is 0.
    GalleryBusiness* card = BusinessService::Instance().FindBusinessInGalleryById(GetBusinessItemId());
    _businessItemIcon->SetProductItemIcon(card ? card->GetCurrentLevel() : 0);
  } else {
    _businessItemIcon->ClearItem();
    _businessItemIcon->SetProductItemIcon(0);
  }
}

void BusinessItem::RefreshCharacterContainer() {
  const engine::Ref<MapBusinessCharacters> managers =
      _businessItemIcon ? _businessItemIcon->MapBusinessCharacters() : nullptr;
  if (!managers) {
    return;
  }
  const bool shown = ShowsBuiltLook();
  // The characters' object is activated before it is refreshed, and hidden ones are not refreshed
  // at all.
  managers->sceneObject().SetActive(shown);
  if (shown) {
    managers->RefreshCharacter();
  }
}

engine::Routine BusinessItem::PlayBusinessBonusValueChangeAnimation(UpgradeBonusInfo bonusInfo, bool shouldShowTip) {
  // The local Ref is kept in the routine's frame, so the wait does not depend on the member
  // staying the same. Without an indicator the routine ends at once.
  if (const engine::Ref<MapBusinessIndicator> indicator = _mapBusinessIndicator) {
    co_await indicator->PlayPermanentBonus(bonusInfo, shouldShowTip);
  }
}

engine::Routine BusinessItem::PlayBusinessProductIconLevelUpAnim(int oldLevel, int newLevel) {
  if (const engine::Ref<ProductItemIcon> picture = _businessItemIcon) {
    co_await picture->PlayProductIconLevelUpAnimIEnumerator(oldLevel, newLevel);
  }
}

engine::Ref<engine::Transform> BusinessItem::GetStandardCharacterTransById(int characterId) const {
  const engine::Ref<MapBusinessCharacters> managers =
      _businessItemIcon ? _businessItemIcon->MapBusinessCharacters() : nullptr;
  return managers ? managers->GetCharacterTransform(characterId) : nullptr;
}

// Needs BusinessIndexInMap, the business and the orientation to be set already. It returns without
// a piece when there is no current map screen, tower or prefab.
void BusinessItem::InitMapBusinessWallFloor() {
  MapScreen* screen = MapScreen::Current();
  MapTower* tower = screen ? screen->MapTower().Get() : nullptr;
  const engine::Ref<engine::SceneObject> prefab = _businessWallFloorAsset.asset();
  if (!tower || !prefab) {
    return;
  }
  const engine::Vector3 anchor = tower->GetBusinessRoadForkPos(BusinessIndexInMap);
  const engine::Ref<engine::SceneObject> piece =
      MapPool::Spawn(prefab, engine::Ref<engine::SceneObject>(&sceneObject()));
  if (!piece) {
    return;
  }
  // The first child draws behind the rest of the site.
  engine::Ref<engine::Transform> transform = engine::Transform::Of(*piece);
  transform->SetAsFirstSibling();
  // Only the height and depth follow the road fork; x is fixed at 0. A fork at (3, 12, 1) puts the
  // piece at (0, 12, 1), wherever the site itself stands.
  transform->SetPosition({0.0f, anchor.y, anchor.z});
  transform->SetLocalScale(engine::Vector3::one());
  const bool mirrored = _orientation == BusinessOrientation::Right;
  if (const engine::Ref<MapBusinessWallFloorItem> wallFloor = piece->GetComponent<MapBusinessWallFloorItem>()) {
    wallFloor->RefreshWallFloor(GetBusinessItemId(), mirrored);
  }
}

// [Breakpoints]

engine::Routine BusinessItem::PlayStarEffect(engine::Ref<BusinessItem> self) {
  const auto prefabs = UIConfigService::Instance().Prefabsetting();
  if (!self || !self->_starEffectContainer || !prefabs) {
    co_return;
  }
  self->_playingStarEffect = true;
  EffectUtil::SpawnEffect(prefabs->BusinessStarEffectResourcesReferencePrefab().asset(), self->_starEffectContainer,
                          MapEffects::StarLifeSeconds, nullptr, nullptr, ScreenManager::MapBuildLayerName);
  co_await engine::Seconds{MapEffects::StarLifeSeconds};
  if (self) {
    self->_playingStarEffect = false;
  }
}

void BusinessItem::OnBreakPointReached(const Breakpoint& breakpoint, const std::shared_ptr<RewardInfo>& rewardInfo) {
  // At most one star at a time, however fast the breakpoints come.
  if (!_playingStarEffect) {
    TaskManager::CreateTask(PlayStarEffect(engine::Ref<BusinessItem>(this)), TaskManager::UI_GROUP_ID)->Start();
  }
  auto record = std::make_shared<BreakpointAnimationSequence>();
  record->Breakpoint = breakpoint;
  record->RewardInfo = rewardInfo;
  if (rewardInfo) {
    // The business has credited the reward already: the HUD hides it until its icons land.
    const auto& addOffset = MapHudHooks::Current().AddCurrencyOffset;
    for (const RewardItem& item : rewardInfo->RewardItems) {
      const bool currency = item.PropType == PropType::Currency;
      const auto kind = static_cast<UserData::Currency>(item.RewardId);
      // The offset is the negated amount, so a reward of 500 cash lowers the shown balance by 500
      // for now. Both lists get one entry per item to keep their indexes aligned: 500 cash
      // followed by a non-currency item gives an offset id and -1, with Cash and None.
      record->CurrencyOffsetIds.push_back(currency && addOffset ? addOffset(kind, -item.AmountAsDouble()) : -1);
      record->OffsetCurrencies.push_back(currency ? kind : UserData::Currency::None);
    }
  }
  // The record must be queued before the task starts, since PlayBreakpointQueue ends at once on an
  // empty queue. Each breakpoint starts a task, but one that finds an animation playing leaves its
  // record to the task already running.
  _breakpointAnimationSequences.push_back(record);
  TaskManager::CreateTask(PlayBreakpointQueue(engine::Ref<BusinessItem>(this)), TaskManager::UI_GROUP_ID)->Start();
}

engine::Routine BusinessItem::PlayBreakpointQueue(engine::Ref<BusinessItem> self) {
  // Plays records one at a time in the order they were reached. With three breakpoints in quick
  // succession, the first task plays the first record, then loops for the other two.
  while (self && !self->_playingBreakpointAnim && !self->_breakpointAnimationSequences.empty()) {
    self->_playingBreakpointAnim = true;
    const std::shared_ptr<BreakpointAnimationSequence> record = self->_breakpointAnimationSequences.front();
    self->_breakpointAnimationSequences.pop_front();
    // Shared between the record's callback and the wait below, so the callback stays valid even if
    // it is called after this routine has ended. Without an indicator it is set directly, and the
    // record counts as played.
    auto finished = std::make_shared<bool>(false);
    record->OnSequenceFinished = [finished] { *finished = true; };
    if (self->_mapBusinessIndicator) {
      self->_mapBusinessIndicator->PlayBreakpointAnimation(record);
    } else {
      *finished = true;
    }
    // An interrupt abandons the record: the queue then waits for the next breakpoint.
    auto over = [self, finished] { return !self || *finished || !self->_playingBreakpointAnim; };
    co_await engine::Until{over};
    // After an interrupt the playing flag is already down, so there is nothing to reset here. Only
    // a finished record lowers the flag itself and goes on to the next.
    if (!self || !*finished) {
      co_return;
    }
    self->_playingBreakpointAnim = false;
  }
}

void BusinessItem::InterruptAnimation() {
  if (_mapBusinessIndicator) {
    _mapBusinessIndicator->InterruptAnimation();
  }
  // Lowering the flag releases the waiting queue routine and lets a later breakpoint start
  // playing. Records still in the queue are kept.
  _playingBreakpointAnim = false;
}

// [Taps]

void BusinessItem::OnBuildButtonClicked() {
  // AcceptsTaps is the only check before the business is used here, so it must refuse taps once
  // the business is gone. The other tap handlers depend on it in the same way.
  if (AcceptsTaps()) {
    _businessData->Build();
  }
}

void BusinessItem::OnCollectionButtonClicked() {
  // Paying only waiting cash: a second tap before the redraw hides the button finds none.
  if (!AcceptsTaps() || !_businessData->IsCashWaiting()) {
    return;
  }
  _businessData->CollectProduction(true);
  // The payment does not depend on this hook: without one the cash is collected and no icons fly.
  if (const auto& fly = MapHudHooks::Current().PlayLootCurrencyAnimation; fly && _collectionButton) {
    fly(UserData::Currency::Cash, _businessData->ProductionRevenue(),
        engine::Transform::Of(_collectionButton->sceneObject())->position());
  }
}

void BusinessItem::OnCharacterTradeButtonCLicked() {
  if (!AcceptsTaps()) {
    return;
  }
  Business* business = _businessData;
  ScreenManager::Instance().ShowDialogSync<DialogBase>(DialogID_AutomatePurchaseDialog, false, false,
                                                        [business](DialogBase& dialog) {
                                                          if (const auto& setUp = MapHudHooks::Current().SetUpAutomatePurchaseDialog) {
                                                            setUp(dialog, *business);
                                                          }
                                                        });
}

// [Build]

void BusinessItem::OnUpgradeableUnlocked(IUpgradeable& card) {
  if (!_businessData) {
    return;
  }
  if (card.GetUpgradeableType() == UpgradeableType::Character) {
    const BusinessConfig& config = _businessData->BusinessConfig();
    // Only the two characters configured for this business can change its character display, while
    // the unlock of any character leads to a new look at the trade button.
    if (card.GetUpgradeableId() == config.CommonCharacterId() || card.GetUpgradeableId() == config.RareCharacterId()) {
      RefreshCharacterContainer();
    }
    RefreshCharacterTradeState();
  } else if (card.GetUpgradeableType() == UpgradeableType::Business && card.GetUpgradeableId() == GetBusinessItemId()) {
    ShowNewBusinessDialog();
  }
}

void BusinessItem::ShowNewBusinessDialog() {
  // Raised before the dialog opens, since closing the dialog lowers it. Raised afterwards, it
  // could undo a close that had already happened and keep OnBusinessBuilt waiting.
  _showingNewBusinessDialog = true;
  engine::Ref<BusinessItem> self(this);
  const int businessId = GetBusinessItemId();
  DialogBase* dialog = ScreenManager::Instance().ShowDialogSync<DialogBase>(
      DialogID_NewBusinssDialog, false, false, [self, businessId](DialogBase& opened) {
        // Any close ends the wait, not only the dialog's OK: the build effect must not hang.
        opened.onClosed.Add([self](DialogBase&) {
          if (self) {
            self->_showingNewBusinessDialog = false;
          }
        });
        if (const auto& setUp = MapHudHooks::Current().SetUpNewBusinessDialog) {
          setUp(opened, businessId);
        }
      });
  _newBusinessDialog = dialog ? engine::Ref<DialogBase>(dialog) : nullptr;
  // No dialog means no close event either, so the flag is lowered here.
  if (!dialog) {
    _showingNewBusinessDialog = false;
  }
}

engine::Routine BusinessItem::OnBusinessBuilt() {
  engine::Ref<BusinessItem> self(this);
  // The built look is drawn before the wait, so the site is already up to date behind the dialog.
  // The build effect follows only after the dialog is gone.
  ForceUpdateDisplay();
  RefreshCharacterContainer();
  // A dialog destroyed without its close counts as closed too.
  auto dialogDone = [self] { return !self || !self->_showingNewBusinessDialog || !self->_newBusinessDialog; };
  // With no dialog showing the condition is true from the start and the effect follows directly.
  // After the wait the site is reached through self, because this may no longer exist.
  co_await engine::Until{dialogDone};
  if (!self) {
    co_return;
  }
  self->_showingNewBusinessDialog = false;
  co_await MapEffects::PlayBusinessBuildEffect(*self);
  co_await engine::Seconds{AfterBuildEffectSeconds};
}

}  // namespace game
