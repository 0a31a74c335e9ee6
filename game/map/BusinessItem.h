#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/map/BreakpointAnimationSequence.h"
#include "game/map/BusinessBuyButton.h"
#include "game/core/ResourcesReferencePrefab.h"
#include "game/map/MapBusinessIndicator.h"
#include "game/map/ProductItemIcon.h"
#include "game/ui/DialogBase.h"
#include "game/ui/UIButtonPro.h"

namespace game {

class Business;
class IUpgradeable;
class MapScreen;
class UserData;

// The view of one map business beside its road piece: build, buy, collect and automation. It
// never changes the business itself; each tap calls one operation of it and the site redraws, at
// most once a frame, from its state.
class BusinessItem : public engine::Component {
 public:
  enum class BusinessOrientation { Left = 1, Right = 2 };
  enum class BusinessItemState { StandardInMap = 0, ShowingPermanentBonusInMap = 1, ShowingPermanentBonusInDialog = 2 };

  engine::Ref<engine::SceneObject> _businessSkeletonContainerTrans;
  engine::Ref<BusinessBuyButton> _buyButton;
  engine::Ref<UIButtonPro> _buildButton;
  engine::Ref<engine::Text> _buildCostText;
  // The progress towards the next breakpoint: the bar, and its horizontally filled image.
  engine::Ref<engine::SceneObject> _levelProgressBarRoot;
  engine::Ref<engine::Image> _levelProgressBar;
  engine::Ref<engine::Text> _levelNumText;
  engine::Ref<engine::Text> _nameText;
  engine::Ref<MapBusinessIndicator> _mapBusinessIndicator;
  engine::Ref<UIButtonPro> _collectionButton;
  engine::Ref<engine::Canvas> _businessCanvas;
  engine::Ref<UIButtonPro> _characterTradeButton;
  engine::Ref<engine::SceneObject> _canTradeTrans;
  engine::Ref<engine::SceneObject> _cannotTradeTrans;
  engine::Ref<engine::SceneObject> _notBuildMask;
  engine::Ref<engine::SceneObject> _cannotBuildMask;
  engine::Ref<engine::SceneObject> _lockedViews;
  // Where a breakpoint's star bursts.
  engine::Ref<engine::SceneObject> _starEffectContainer;
  // The business's icon on its building, so each site reads at a glance.
  engine::Ref<engine::Image> _businessIconInBuild;
  engine::Ref<engine::Canvas> _orderCanvas;
  // The wall and floor piece behind the site.
  ResourcesReferencePrefab _businessWallFloorAsset;

  static constexpr const char* BuildPriceFormat = "<size=40><sprite=10></size>{0}";

  void SetupAsMapItem(Business& business, BusinessOrientation orientation, MapScreen* mapScreen,
                      const engine::Vector3& position);
  void SetCanvasOrderInLayer(int order);
  void SetBusinessItemState(BusinessItemState state);
  void InitMapBusinessWallFloor();
  // The picture at the card's level: made and oriented on first need.
  void RefreshBusinessLevelWidget();
  engine::Routine PlayBusinessProductIconLevelUpAnim(int oldLevel, int newLevel);
  engine::Routine PlayBusinessBonusValueChangeAnimation(UpgradeBonusInfo bonusInfo, bool shouldShowTip);
  // The manager picture showing that character, or none.
  engine::Ref<engine::Transform> GetStandardCharacterTransById(int characterId) const;
  const engine::Ref<ProductItemIcon>& BusinessItemIcon() const { return _businessItemIcon; }

  int GetBusinessItemId() const;
  Business* BusinessData() const { return _businessData; }
  BusinessOrientation Orientation() const { return _orientation; }
  BusinessItemState State() const { return _businessItemState; }
  int BusinessIndexInMap = 0;
  // Taps count only on a site with a business in its standard state.
  bool AcceptsTaps() const { return _businessData && _businessItemState == BusinessItemState::StandardInMap; }
  bool ShowingNewBusinessDialog() const { return _showingNewBusinessDialog; }
  float LevelProgress() const { return _levelProgressBar ? _levelProgressBar->fillAmount : 0.0f; }

  void ForceUpdateDisplay();
  // Abandons the breakpoint zoom under way; the breakpoints queued behind it play from the next
  // breakpoint reached on.
  void InterruptAnimation();
  std::size_t QueuedBreakpoints() const { return _breakpointAnimationSequences.size(); }
  bool PlayingBreakpointAnim() const { return _playingBreakpointAnim; }
  void OnBuildButtonClicked();
  void OnCollectionButtonClicked();
  void OnCharacterTradeButtonCLicked();

 protected:
  void OnLateUpdate() override;
  void OnDestroy() override;

 private:
  void RequestRedraw() { _updateDisplayAtEndOfFrame = true; }
  void RefreshBuyButtonState();
  void RefreshBuildButtonState();
  void RefreshCollectionButton();
  void RefreshLevelProgressBar();
  void RefreshCharacterTradeState();
  void RefreshNotifications();
  void RefreshBusinessIndicatorState();
  void RefreshCharacterContainer();
  bool ShowsBuiltLook() const;
  void OnBreakPointReached(const Breakpoint& breakpoint, const std::shared_ptr<RewardInfo>& rewardInfo);
  static engine::Routine PlayBreakpointQueue(engine::Ref<BusinessItem> self);
  static engine::Routine PlayStarEffect(engine::Ref<BusinessItem> self);
  void LetBusinessGo();
  void OnUpgradeableUnlocked(IUpgradeable& card);
  void ShowNewBusinessDialog();
  engine::Routine OnBusinessBuilt();
  void Subscribe();
  void Unsubscribe();
  void BindButton(const engine::Ref<UIButtonPro>& button, void (BusinessItem::*onClick)());

  engine::Ref<MapScreen> _mapScreen;
  Business* _businessData = nullptr;
  UserData* _userData = nullptr;
  BusinessOrientation _orientation = BusinessOrientation::Left;
  BusinessItemState _businessItemState = BusinessItemState::StandardInMap;
  bool _updateDisplayAtEndOfFrame = false;
  bool _supportAutoCollect = false;
  bool _showingNewBusinessDialog = false;
  engine::Ref<DialogBase> _newBusinessDialog;
  int _curLevelNumTmpValue = -1;
  engine::Ref<ProductItemIcon> _businessItemIcon;
  bool _hasStepUpBusinessItemIcon = false;
  std::deque<std::shared_ptr<BreakpointAnimationSequence>> _breakpointAnimationSequences;
  bool _playingBreakpointAnim = false;
  bool _playingStarEffect = false;

  struct Tokens {
    engine::Event<Business&>::Token built = 0, customers = 0, completed = 0, collected = 0;
    engine::Event<const Breakpoint&, const std::shared_ptr<RewardInfo>&>::Token breakpoint = 0;
    engine::Event<double>::Token cash = 0;
    engine::Event<IUpgradeable&>::Token unlocked = 0, upgraded = 0;
    engine::Event<>::Token multiBuy = 0;
    engine::Event<const std::vector<Business*>&>::Token businesses = 0;
  } _tokens;
};

}  // namespace game
