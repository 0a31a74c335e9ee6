#pragma once

#include "game/core/ResourcesReferencePrefab.h"

namespace game {

// The view template of one business's animated building.
struct BusinessConfigPath {
  int _businessId = 0;
  ResourcesReferencePrefab _businessSkeletonPrefab;

  int BusinessId() const { return _businessId; }
  const ResourcesReferencePrefab& BusinessSkeletonPrefab() const { return _businessSkeletonPrefab; }

  template <class V>
  void Fields(V& v) {
    v("_businessId", _businessId);
    v("_businessSkeletonPrefab", _businessSkeletonPrefab);
  }
};

}  // namespace game
