/*
 * Keeps references to the materials used for label fonts, greyed-out images, and business floors
 * and walls. Fields fills them by key, and views then read them through const getters. A getter
 * hands out the stored reference itself and not a resolved material, so getting the material from
 * it is left to the caller.
 */
#pragma once

#include "game/core/ResourcesReferenceMaterial.h"

namespace game {

// The shared materials.
struct MaterialSetting {
  ResourcesReferenceMaterial _greyMaterialAsset;
  ResourcesReferenceMaterial _businessColorLerpMaterialAsset;
  ResourcesReferenceMaterial _greyShadowImpactMaterialAsset;
  ResourcesReferenceMaterial _greenShadowImpactMaterialAsset;
  ResourcesReferenceMaterial _defaultImpactMaterialAsset;
  ResourcesReferenceMaterial _yellowShadowImpactMaterialAsset;
  ResourcesReferenceMaterial _businessFloorMaterialAsset;
  ResourcesReferenceMaterial _businessLeftWallMaterialAsset;
  // The getter and the Fields key share this spelling. Changing the key string also changes which
  // stored entry the field is matched with.
  ResourcesReferenceMaterial _busienssRightWallMaterialAsset;

  // Greyed-out (locked or disabled) images and buttons.
  const ResourcesReferenceMaterial& GreyMaterialAsset() const { return _greyMaterialAsset; }
  // Returns a reference into this struct, so a caller must not keep it longer than the
  // MaterialSetting lives.
  const ResourcesReferenceMaterial& BusinessColorLerpMaterialAsset() const { return _businessColorLerpMaterialAsset; }
  // Font material of a disabled label.
  const ResourcesReferenceMaterial& GreyShadowImpactMaterialAsset() const { return _greyShadowImpactMaterialAsset; }
  const ResourcesReferenceMaterial& GreenShadowImpactMaterialAsset() const { return _greenShadowImpactMaterialAsset; }
  // Font material of an enabled label.
  const ResourcesReferenceMaterial& DefaultImpactMaterialAsset() const { return _defaultImpactMaterialAsset; }
  // Font material of an affordable price.
  const ResourcesReferenceMaterial& YellowShadowImpactMaterialAsset() const { return _yellowShadowImpactMaterialAsset; }
  const ResourcesReferenceMaterial& BusinessFloorMaterialAsset() const { return _businessFloorMaterialAsset; }
  const ResourcesReferenceMaterial& BusinessLeftWallMaterialAsset() const { return _businessLeftWallMaterialAsset; }
  const ResourcesReferenceMaterial& BusienssRightWallMaterialAsset() const { return _busienssRightWallMaterialAsset; }

  // The visitor gets non-const access to the fields, so it can fill them. A material added above
  // needs its own line here, or the visitor will not see it.
  template <class V>
  void Fields(V& v) {
    v("_greyMaterialAsset", _greyMaterialAsset);
    v("_businessColorLerpMaterialAsset", _businessColorLerpMaterialAsset);
    v("_greyShadowImpactMaterialAsset", _greyShadowImpactMaterialAsset);
    v("_greenShadowImpactMaterialAsset", _greenShadowImpactMaterialAsset);
    v("_defaultImpactMaterialAsset", _defaultImpactMaterialAsset);
    v("_yellowShadowImpactMaterialAsset", _yellowShadowImpactMaterialAsset);
    v("_businessFloorMaterialAsset", _businessFloorMaterialAsset);
    v("_businessLeftWallMaterialAsset", _businessLeftWallMaterialAsset);
    v("_busienssRightWallMaterialAsset", _busienssRightWallMaterialAsset);
  }
};

}  // namespace game
