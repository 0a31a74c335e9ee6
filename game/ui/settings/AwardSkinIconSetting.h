/*
 * Groups the pictures that change with a town's award skin: cash, cola, bonus and goal icons.
 * Plain pictures are given out as shared sprite pointers, while the bonus and goal entries are
 * given out as whole rows, from which the caller takes the sprite. BusinessIconConfig reads the
 * revenue bonus here, and GoalAwardIconConfig the cash and cola reward pictures.
 */
#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "game/core/AssetReferenceSprite.h"
#include "game/ui/settings/EventBonusIconAsset.h"
#include "game/ui/settings/EventGoalIconAsset.h"

namespace game {

// Award and goal pictures of a town.
struct AwardSkinIconSetting {
  AssetReferenceSprite _eventCashIconAssetReferenceSprite;
  AssetReferenceSprite _eventCollectionCashAssetReferenceSprite;
  // This picture and the double cash one below have no getter in this struct; they are reached as
  // fields or through the visitor.
  AssetReferenceSprite _eventCashAssetReferenceSprite;
  AssetReferenceSprite _eventDoubleCashIconAssetReferenceSprite;
  EventBonusIconAsset _revenueBonusIconAsset;
  EventGoalIconAsset _moneyCollectionGoalIconAsset;
  EventGoalIconAsset _colaSpendGoalIconAsset;
  EventGoalIconAsset _colaCollectionGoalIconAsset;
  AssetReferenceSprite _eventColaAssetReferenceSprite;
  // The small cola picture and the three store pictures are likewise reached as fields, not
  // through getters.
  AssetReferenceSprite _eventSmallColaAssetReferenceSprite;
  AssetReferenceSprite _eventStoreCola1AssetReferenceSprite;
  AssetReferenceSprite _eventStoreCola2AssetReferenceSprite;
  AssetReferenceSprite _eventStoreCola3AssetReferenceSprite;

  std::shared_ptr<const engine::Sprite> EventCashIcon() const { return _eventCashIconAssetReferenceSprite.asset(); }
  std::shared_ptr<const engine::Sprite> EventCollectionCashSprite() const {
    return _eventCollectionCashAssetReferenceSprite.asset();
  }
  // The row getters return references into this struct, so keep the setting alive while using
  // them; BusinessIconConfig does so by holding its pointer to the skin in a local.
  const EventBonusIconAsset& RevenueBonusIconAsset() const { return _revenueBonusIconAsset; }
  const EventGoalIconAsset& MoneyCollectionGoalIconAsset() const { return _moneyCollectionGoalIconAsset; }
  const EventGoalIconAsset& ColaSpendGoalIconAsset() const { return _colaSpendGoalIconAsset; }
  const EventGoalIconAsset& ColaCollectionGoalIconAsset() const { return _colaCollectionGoalIconAsset; }
  std::shared_ptr<const engine::Sprite> EventColaSprite() const { return _eventColaAssetReferenceSprite.asset(); }

  // The keys repeat the member names exactly, and a new picture is seen by a visitor only once it
  // has a line here.
  template <class V>
  void Fields(V& v) {
    v("_eventCashIconAssetReferenceSprite", _eventCashIconAssetReferenceSprite);
    v("_eventCollectionCashAssetReferenceSprite", _eventCollectionCashAssetReferenceSprite);
    v("_eventCashAssetReferenceSprite", _eventCashAssetReferenceSprite);
    v("_eventDoubleCashIconAssetReferenceSprite", _eventDoubleCashIconAssetReferenceSprite);
    v("_revenueBonusIconAsset", _revenueBonusIconAsset);
    v("_moneyCollectionGoalIconAsset", _moneyCollectionGoalIconAsset);
    v("_colaSpendGoalIconAsset", _colaSpendGoalIconAsset);
    v("_colaCollectionGoalIconAsset", _colaCollectionGoalIconAsset);
    v("_eventColaAssetReferenceSprite", _eventColaAssetReferenceSprite);
    v("_eventSmallColaAssetReferenceSprite", _eventSmallColaAssetReferenceSprite);
    v("_eventStoreCola1AssetReferenceSprite", _eventStoreCola1AssetReferenceSprite);
    v("_eventStoreCola2AssetReferenceSprite", _eventStoreCola2AssetReferenceSprite);
    v("_eventStoreCola3AssetReferenceSprite", _eventStoreCola3AssetReferenceSprite);
  }
};

}  // namespace game
