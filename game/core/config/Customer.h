#pragma once

#include "game/core/ResourcesReferencePrefab.h"

namespace game {

// One kind of walking customer and its view template.
struct Customer {
  int _id = 0;
  ResourcesReferencePrefab _customerResourcesReferencePrefab;

  int Id() const { return _id; }
  // The template, built on first access.
  engine::Ref<engine::SceneObject> CustomerPrefab() const { return _customerResourcesReferencePrefab.asset(); }

  template <class V>
  void Fields(V& v) {
    v("_id", _id);
    v("_customerResourcesReferencePrefab", _customerResourcesReferencePrefab);
  }
};

}  // namespace game
