#pragma once

#include <memory>
#include <string>

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/UpgradeBonusInfo.h"
#include "game/map/BreakpointAnimationSequence.h"

namespace game {

class Business;

// The indicator above a site: income per cycle, the cycle's progress (a spinner for a business
// that collects by itself faster than it can be shown) and the zoom that announces a breakpoint.
class MapBusinessIndicator : public engine::Component {
 public:
  enum class IndicatorPlacement { InMapBusiness = 0, NotInMapBusiness = 1, Fight = 2 };

  engine::Ref<engine::SceneObject> _incomeTrans;
  engine::Ref<engine::Text> _incomeElementText;
  engine::Ref<engine::SceneObject> _normalSpeedProducationState;
  engine::Ref<engine::SceneObject> _highSpeedProducationState;
  engine::Ref<engine::Image> _productionProgressImage;
  engine::Ref<engine::SceneObject> _producationHighLightImage;
  engine::Ref<engine::Text> _permanentBonusText;
  engine::Ref<engine::Image> _businessIcon;
  // The tip shown during a permanent bonus, and a star effect switched on and off with it.
  engine::Ref<engine::SceneObject> _permanentTipRoot;
  engine::Ref<engine::SceneObject> _starEffectRoot;
  // What the zoom scales; the indicator's own object when not set.
  engine::Ref<engine::SceneObject> _zoomRoot;
  // Where breakpoint reward icons start from.
  engine::Ref<engine::SceneObject> _lootContainer;

  // The zoom's timing: in, the wait before the rewards fly, their flight, out.
  static constexpr float ZoomSeconds = 0.25f;
  static constexpr float RewardDelaySeconds = 0.3f;
  static constexpr float RewardFlightSeconds = 3.0f;
  static constexpr float ZoomScale = 1.3f;
  // The permanent bonus: zoom in, stars, the multiplier's change, zoom out (about 3.37 s).
  static constexpr float PermanentZoomInSeconds = 0.2f;
  static constexpr float PermanentStarSeconds = 77.0f / 120.0f;
  static constexpr float PermanentChangeSeconds = 101.0f / 120.0f;
  static constexpr float PermanentZoomOutSeconds = 101.0f / 60.0f;
  static constexpr float TextFlashSeconds = 0.2f;
  static constexpr const char* TextFlashColor = "A1A1A1FF";

  bool CanShowPermanentTips = false;

  void SetupAsMapBusinessIndicator(Business* business);
  // The boss stage's form: the tap-power icon, no business.
  void SetupAsFightIndicator();
  // Shown outside the map: the indicator hides itself when the bonus has been shown.
  void SetupAsNotInMapIndicator() { _indicatorPlacement = IndicatorPlacement::NotInMapBusiness; }
  IndicatorPlacement Placement() const { return _indicatorPlacement; }
  // The multiplier grows from the old amount to the new one over the zoom.
  engine::Routine PlayPermanentBonus(UpgradeBonusInfo upgradeBonusInfo, bool shouldShowTip);
  void RefreshProductionState();
  void PlayProductionCompletedAnim();
  // Plays the record's zoom and then runs its OnSequenceFinished; an indicator out of sight
  // finishes it at once, so the site's queue never waits for a zoom nobody sees.
  void PlayBreakpointAnimation(const std::shared_ptr<BreakpointAnimationSequence>& record);
  // Stops a running zoom; the offsets of its record are released so the HUD shows true balances.
  void InterruptAnimation();
  bool Zooming() const { return _breakpointAnimationSequence != nullptr; }
  bool ShowsHighSpeed() const { return _highSpeedProducationState && _highSpeedProducationState->activeSelf(); }

  // "x" and the amount rounded to two decimals, halves to the even digit, without trailing zeros.
  static std::string MultiplierText(double amount);

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnLateUpdate() override;

 private:
  engine::Routine BreakpointZoom(std::shared_ptr<BreakpointAnimationSequence> record);
  engine::SceneObject& ZoomRoot();
  void ShowBusinessIcon();
  void ShowBonusIcon(BonusType type);
  void ReleaseOffsets(const BreakpointAnimationSequence& record) const;

  Business* _business = nullptr;
  int _cachedBusinessId = 0;
  IndicatorPlacement _indicatorPlacement = IndicatorPlacement::InMapBusiness;
  double _curIncomeValue = 0.0;
  std::shared_ptr<BreakpointAnimationSequence> _breakpointAnimationSequence;
  engine::RoutineHandle _zoomRoutine;
  UpgradeBonusInfo _upgradeBonusInfo;
  engine::Tween _textFlash;
};

}  // namespace game
