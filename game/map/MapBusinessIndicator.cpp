/*
 * Draws a business's income and cycle progress, and plays two timed shows on the same zoom root
 * and multiplier text: the permanent bonus and the breakpoint zoom. Progress is polled every
 * frame, while the income and the speed state change only when RefreshProductionState is called. A
 * breakpoint zoom is tracked by its record, which is set while the zoom runs; InterruptAnimation
 * relies on it to know whether there is anything to stop. Each record's currency offsets are
 * handed to the reward flight or released here.
 */
#include "game/map/MapBusinessIndicator.h"

#include <cmath>
#include <cstdio>

#include "engine/core/StringFormat.h"
#include "engine/routine/Waits.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ObjectTweens.h"
#include "engine/ui/Transform.h"
#include "game/core/FormatUtils.h"
#include "game/economy/Business.h"
#include "game/map/MapHudHooks.h"
#include "game/ui/UIConfigService.h"
#include "game/ui/settings/BusinessIconConfig.h"

namespace game {
namespace {

constexpr const char* MultiplierFormat = "x{0}";
// Below this change the income text stays as it is.
constexpr double IncomeTextTolerance = 0.01;
// The spinner turns half a turn in this time, for ever.
constexpr float SpinnerHalfTurnSeconds = 0.5f;

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
  if (object) {
    object->SetActive(active);
  }
}

}  // namespace

// Prints two fixed decimals and then strips zeros, which stop at the point: 1.5 goes "1.50" to
// "x1.5", and 100 goes "100.00" to "100." to "x100". The point is what protects the zeros of whole
// numbers. An amount of 0.125 is exactly halfway and becomes "x0.12".
std::string MapBusinessIndicator::MultiplierText(double amount) {
  // nearbyint rounds halves to the even digit in the default rounding mode.
  const double rounded = std::nearbyint(amount * 100.0) / 100.0;
  char digits[64];
  std::snprintf(digits, sizeof digits, "%.2f", rounded);
  std::string text(digits);
  while (!text.empty() && text.back() == '0') {
    text.pop_back();
  }
  if (!text.empty() && text.back() == '.') {
    text.pop_back();
  }
  return "x" + text;
}

void MapBusinessIndicator::OnStart() {
  if (_highSpeedProducationState) {
    engine::ObjectTweens::LocalRotate(*engine::Transform::Of(*_highSpeedProducationState), {0, 0, -180},
                                      SpinnerHalfTurnSeconds, true)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Incremental);
  }
}

void MapBusinessIndicator::SetupAsMapBusinessIndicator(Business* business) {
  _indicatorPlacement = IndicatorPlacement::InMapBusiness;
  _business = business;
  _cachedBusinessId = business ? business->BusinessID() : 0;
  ShowBusinessIcon();
  RefreshProductionState();
}

void MapBusinessIndicator::SetupAsFightIndicator() {
  _indicatorPlacement = IndicatorPlacement::Fight;
  ShowBonusIcon(BonusType::TapPowerProfit);
}

void MapBusinessIndicator::ShowBusinessIcon() {
  if (!_businessIcon) {
    return;
  }
  const auto icons = UIConfigService::Instance().BusinessIconConfig();
  const BusinessIconAsset* icon = icons ? icons->GetBusinessIconAsset(_cachedBusinessId) : nullptr;
  _businessIcon->sprite = icon ? icon->BusinessIconSprite() : nullptr;
}

void MapBusinessIndicator::ShowBonusIcon(BonusType type) {
  if (_businessIcon) {
    const auto icons = UIConfigService::Instance().BusinessIconConfig();
    _businessIcon->sprite = icons ? icons->GetBonusIconSpriteByBonusType(type) : nullptr;
  }
}

// The flag rules the tip: once PlayPermanentBonus clears it, the tip goes off in that frame's or
// the next late update, and nothing else in the routine needs to hide it.
void MapBusinessIndicator::OnLateUpdate() {
  if (!CanShowPermanentTips) {
    SetActive(_permanentTipRoot, false);
  }
}

engine::Routine MapBusinessIndicator::PlayPermanentBonus(UpgradeBonusInfo upgradeBonusInfo, bool shouldShowTip) {
  // The component can be destroyed during a wait, so the reference is tested after each one before
  // any member is touched.
  engine::Ref<MapBusinessIndicator> self(this);
  if (_indicatorPlacement == IndicatorPlacement::NotInMapBusiness) {
    // A previous bonus left this form hidden, so it has to be switched on again first.
    sceneObject().SetActive(true);
  }
  SetActive(_incomeTrans, false);
  _upgradeBonusInfo = upgradeBonusInfo;
  // The new multiplier is the product of both values: an old amount of 2 with a next-level profit
  // of 3 shows 2 first and 6 after the flash.
  const std::string newText = engine::Format(
      MultiplierFormat, FormatUtils::MoneyToString(upgradeBonusInfo.OldBonusAmount * upgradeBonusInfo.NextLevelProfit, 2));
  const engine::Ref<engine::SceneObject> textObject =
      _permanentBonusText ? engine::Ref<engine::SceneObject>(&_permanentBonusText->sceneObject()) : nullptr;
  if (_permanentBonusText) {
    _permanentBonusText->text = engine::Format(MultiplierFormat, FormatUtils::MoneyToString(upgradeBonusInfo.OldBonusAmount, 2));
  }
  SetActive(textObject, true);
  CanShowPermanentTips = shouldShowTip;
  SetActive(_permanentTipRoot, shouldShowTip);
  ShowBonusIcon(upgradeBonusInfo.BonusType);
  engine::ObjectTweens::Scale(*engine::Transform::Of(ZoomRoot()), ZoomScale, PermanentZoomInSeconds);
  co_await engine::Seconds{PermanentZoomInSeconds};
  if (!self) {
    co_return;
  }
  SetActive(_starEffectRoot, true);
  co_await engine::Seconds{PermanentStarSeconds};
  if (!self) {
    co_return;
  }
  if (const engine::Ref<engine::Text> text = _permanentBonusText) {
    const engine::Color back = text->color;
    const engine::Color flash = engine::Color::FromHex(TextFlashColor).value_or(engine::Color::white());
    _textFlash.Kill();
    // The callback holds its own reference to the text and a copy of the new string, so it does
    // not depend on this component. Two colour tweens of 0.2 s each fit into the wait of about
    // 0.84 s that follows.
    _textFlash = engine::ObjectTweens::Color(*text, flash, TextFlashSeconds).OnComplete([text, back, newText] {
      if (text) {
        text->text = newText;
        engine::ObjectTweens::Color(*text, back, TextFlashSeconds);
      }
    });
  }
  co_await engine::Seconds{PermanentChangeSeconds};
  if (!self) {
    co_return;
  }
  CanShowPermanentTips = false;
  engine::ObjectTweens::Scale(*engine::Transform::Of(ZoomRoot()), 1.0f, PermanentZoomInSeconds);
  // The fight form keeps its icon; one outside the map hides itself at the end.
  if (_indicatorPlacement == IndicatorPlacement::InMapBusiness) {
    ShowBusinessIcon();
  }
  co_await engine::Seconds{PermanentZoomOutSeconds};
  if (!self) {
    co_return;
  }
  SetActive(textObject, false);
  SetActive(_starEffectRoot, false);
  if (_indicatorPlacement == IndicatorPlacement::NotInMapBusiness) {
    sceneObject().SetActive(false);
  }
  // Brings back the income hidden at the start, or keeps it hidden when there is no built
  // business.
  RefreshProductionState();
}

void MapBusinessIndicator::OnUpdate() {
  if (!_business || !_business->IsBuilt()) {
    return;
  }
  const float percent = _business->ProductingPercent();
  if (_productionProgressImage) {
    _productionProgressImage->fillAmount = percent;
  }
  // A full cycle is highlighted only while it waits to be collected; a business with auto-collect
  // needs no such hint.
  SetActive(_producationHighLightImage, percent >= 1.0f && !_business->hasAutoCollect());
}

void MapBusinessIndicator::RefreshProductionState() {
  if (!_business || !_business->IsBuilt()) {
    SetActive(_incomeTrans, false);
    if (_productionProgressImage) {
      _productionProgressImage->fillAmount = 0.0f;
    }
    return;
  }
  SetActive(_incomeTrans, true);
  // Both conditions are needed: a short cycle without auto-collect still shows the normal state.
  // The two state objects are switched as opposites, so they never show together.
  const bool highSpeed =
      _business->hasAutoCollect() && _business->ProductionDuration() < Business::MinCollectionIntervalTime;
  SetActive(_highSpeedProducationState, highSpeed);
  SetActive(_normalSpeedProducationState, !highSpeed);
  const double revenue = _business->ProductionRevenue();
  // The cached value starts at 0, which forces the first text to be written whatever the revenue
  // is.
  if (_incomeElementText && (_curIncomeValue <= 0 || std::abs(_curIncomeValue - revenue) >= IncomeTextTolerance)) {
    _incomeElementText->text = FormatUtils::MoneyToString(revenue, 2);
  }
  _curIncomeValue = revenue;
}

void MapBusinessIndicator::PlayProductionCompletedAnim() {
  if (!sceneObject().activeInHierarchy()) {
    return;
  }
  engine::Transform& zoom = *engine::Transform::Of(ZoomRoot());
  // Two yoyo loops make one pulse: up to 1.1 in 0.1 s and back in another 0.1 s.
  engine::ObjectTweens::Scale(zoom, 1.1f, 0.1f).SetLoops(2, engine::LoopType::Yoyo);
}

engine::SceneObject& MapBusinessIndicator::ZoomRoot() { return _zoomRoot ? *_zoomRoot : sceneObject(); }

void MapBusinessIndicator::PlayBreakpointAnimation(const std::shared_ptr<BreakpointAnimationSequence>& record) {
  if (!record) {
    return;
  }
  if (!sceneObject().activeInHierarchy()) {
    // No flight will start for a hidden indicator, so no landing icon would release these offsets.
    // They go before the callback, which may already start the next record.
    ReleaseOffsets(*record);
    if (record->OnSequenceFinished) {
      record->OnSequenceFinished();
    }
    return;
  }
  // Set before the routine starts, so that Zooming() and InterruptAnimation see this zoom from its
  // first step.
  _breakpointAnimationSequence = record;
  if (_permanentBonusText) {
    _permanentBonusText->text = MultiplierText(record->Breakpoint.Upgrade().UpgradeBonusAmount());
  }
  _zoomRoutine = StartRoutine(BreakpointZoom(record));
}

// The record is taken by value, so the routine keeps it alive through its waits even after the
// member is cleared. A full run lasts 0.25 + 0.3 + 3 + 0.25 = 3.8 s.
engine::Routine MapBusinessIndicator::BreakpointZoom(std::shared_ptr<BreakpointAnimationSequence> record) {
  engine::Transform& zoom = *engine::Transform::Of(ZoomRoot());
  SetActive(_permanentBonusText ? engine::Ref<engine::SceneObject>(&_permanentBonusText->sceneObject()) : nullptr, true);
  engine::ObjectTweens::Scale(zoom, ZoomScale, ZoomSeconds);
  co_await engine::Seconds{ZoomSeconds + RewardDelaySeconds};
  const MapHudHooks& hooks = MapHudHooks::Current();
  if (hooks.PlayRewardAnimOrder && record->RewardInfo) {
    // The flight releases the record's offsets as its icons land.
    const engine::Vector3 from =
        engine::Transform::Of(_lootContainer ? *_lootContainer : sceneObject())->position();
    hooks.PlayRewardAnimOrder(*record->RewardInfo, record->CurrencyOffsetIds, from);
  } else {
    // Without a hook or a reward nothing flies, so the offsets are released at the moment the
    // flight would have begun.
    ReleaseOffsets(*record);
  }
  co_await engine::Seconds{RewardFlightSeconds};
  engine::ObjectTweens::Scale(zoom, 1.0f, ZoomSeconds);
  co_await engine::Seconds{ZoomSeconds};
  SetActive(_permanentBonusText ? engine::Ref<engine::SceneObject>(&_permanentBonusText->sceneObject()) : nullptr, false);
  // Cleared before the callback: if that starts the next zoom, clearing afterwards would wipe the
  // new record and InterruptAnimation would no longer find it.
  _breakpointAnimationSequence = nullptr;
  if (record->OnSequenceFinished) {
    record->OnSequenceFinished();
  }
}

void MapBusinessIndicator::ReleaseOffsets(const BreakpointAnimationSequence& record) const {
  const auto& clear = MapHudHooks::Current().ClearCurrencyOffsetGroup;
  if (!clear) {
    return;
  }
  // Ids and currencies are paired by index, and the loop ends with the shorter list. A negative id
  // stands for no group and is skipped.
  for (std::size_t i = 0; i < record.CurrencyOffsetIds.size() && i < record.OffsetCurrencies.size(); ++i) {
    if (record.CurrencyOffsetIds[i] >= 0) {
      clear(record.OffsetCurrencies[i], record.CurrencyOffsetIds[i]);
    }
  }
}

void MapBusinessIndicator::InterruptAnimation() {
  if (!_breakpointAnimationSequence) {
    return;
  }
  // The routine is stopped first, so it can neither start the flight nor run OnSequenceFinished
  // later; an interrupted record never gets that callback from here.
  StopRoutine(_zoomRoutine);
  if (const auto& stop = MapHudHooks::Current().StopRewardAnim) {
    stop();
  }
  // Only this zoom's groups: other flights keep theirs until their icons land.
  ReleaseOffsets(*_breakpointAnimationSequence);
  _breakpointAnimationSequence = nullptr;
  SetActive(_starEffectRoot, false);
  SetActive(_permanentTipRoot, false);
  ShowBusinessIcon();
  // The zoom may be cut off at any size up to 1.3, so the scale is set back directly instead of
  // being tweened.
  engine::Transform::Of(ZoomRoot())->SetLocalScale(engine::Vector3::one());
  if (_permanentBonusText) {
    _permanentBonusText->sceneObject().SetActive(false);
  }
}

}  // namespace game
