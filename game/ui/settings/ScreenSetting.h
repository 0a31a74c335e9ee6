/*
 * Supplies the templates of the map, character, business and store screens and of the HUD. Fields
 * fills the prefab references by key; the getters then resolve them with asset() and return scene
 * objects, so callers do not handle the references.
 */
#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/core/ResourcesReferencePrefab.h"

namespace game {

// The view templates of the four screens and the HUD.
struct ScreenSetting {
  ResourcesReferencePrefab _mapScreenPrefab;
  ResourcesReferencePrefab _characterScreenPrefab;
  ResourcesReferencePrefab _businessScreenPrefab;
  ResourcesReferencePrefab _storeScreenPrefab;
  ResourcesReferencePrefab _mainHUDPrefab;

  engine::Ref<engine::SceneObject> MapScreenPrefab() const { return _mapScreenPrefab.asset(); }
  engine::Ref<engine::SceneObject> CharacterScreenPrefab() const { return _characterScreenPrefab.asset(); }
  engine::Ref<engine::SceneObject> BusinessScreenPrefab() const { return _businessScreenPrefab.asset(); }
  engine::Ref<engine::SceneObject> StoreScreenPrefab() const { return _storeScreenPrefab.asset(); }
  engine::Ref<engine::SceneObject> MainHUDPrefab() const { return _mainHUDPrefab.asset(); }

  // A new screen needs its line here as well as a field and a getter, or its reference stays at
  // the default.
  template <class V>
  void Fields(V& v) {
    v("_mapScreenPrefab", _mapScreenPrefab);
    v("_characterScreenPrefab", _characterScreenPrefab);
    v("_businessScreenPrefab", _businessScreenPrefab);
    v("_storeScreenPrefab", _storeScreenPrefab);
    v("_mainHUDPrefab", _mainHUDPrefab);
  }
};

}  // namespace game
