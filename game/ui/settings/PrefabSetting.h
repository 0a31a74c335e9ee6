/*
 * Gives views the templates for star effects, empty images, breakpoint rewards, feedback and small
 * characters. Fields fills the references by key, and two kinds of getter then read them: most
 * return the stored reference for the caller to resolve, while the two small-character ones
 * resolve it themselves and return the scene object. Until Fields has run, the references are only
 * default-constructed.
 */
#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/core/ResourcesReferencePrefab.h"

namespace game {

// View templates of small effects and items.
struct PrefabSetting {
  ResourcesReferencePrefab _businessStarEffectResourcesReferencePrefab;
  ResourcesReferencePrefab _emptyImageResourcesReferencePrefab;
  ResourcesReferencePrefab _breakpointBusinessCardRewardResourcesReferencePrefab;
  ResourcesReferencePrefab _breakpointCharacterCardRewardResourcesReferencePrefab;
  ResourcesReferencePrefab _breakpointColaRewardResourcesReferencePrefab;
  ResourcesReferencePrefab _selfFeedbackResourcesReferencePrefab;
  ResourcesReferencePrefab _otherFeedbackResourcesReferencePrefab;
  ResourcesReferencePrefab _smallCharacterResourcesReferencePrefab;
  ResourcesReferencePrefab _smallCharacterHeadResourcesReferencePrefab;

  // Returns the member by const reference: nothing is copied or resolved here, and the result is
  // valid only as long as this PrefabSetting lives.
  const ResourcesReferencePrefab& BusinessStarEffectResourcesReferencePrefab() const { return _businessStarEffectResourcesReferencePrefab; }
  const ResourcesReferencePrefab& EmptyImageResourcesReferencePrefab() const { return _emptyImageResourcesReferencePrefab; }
  const ResourcesReferencePrefab& BreakpointBusinessCardRewardResourcesReferencePrefab() const {
    return _breakpointBusinessCardRewardResourcesReferencePrefab;
  }
  const ResourcesReferencePrefab& BreakpointCharacterCardRewardResourcesReferencePrefab() const {
    return _breakpointCharacterCardRewardResourcesReferencePrefab;
  }
  const ResourcesReferencePrefab& BreakpointColaRewardResourcesReferencePrefab() const { return _breakpointColaRewardResourcesReferencePrefab; }
  const ResourcesReferencePrefab& SelfFeedbackResourcesReferencePrefab() const { return _selfFeedbackResourcesReferencePrefab; }
  const ResourcesReferencePrefab& OtherFeedbackResourcesReferencePrefab() const { return _otherFeedbackResourcesReferencePrefab; }
  // Calls asset() on every call and stores nothing here, so a view that needs the template
  // repeatedly can hold on to the returned Ref.
  engine::Ref<engine::SceneObject> SmallCharacterPrefab() const { return _smallCharacterResourcesReferencePrefab.asset(); }
  engine::Ref<engine::SceneObject> SmallCharacterHeadPrefab() const { return _smallCharacterHeadResourcesReferencePrefab.asset(); }

  // The key strings equal the field names. A prefab field left out of this list keeps its default,
  // whatever the settings data holds.
  template <class V>
  void Fields(V& v) {
    v("_businessStarEffectResourcesReferencePrefab", _businessStarEffectResourcesReferencePrefab);
    v("_emptyImageResourcesReferencePrefab", _emptyImageResourcesReferencePrefab);
    v("_breakpointBusinessCardRewardResourcesReferencePrefab", _breakpointBusinessCardRewardResourcesReferencePrefab);
    v("_breakpointCharacterCardRewardResourcesReferencePrefab", _breakpointCharacterCardRewardResourcesReferencePrefab);
    v("_breakpointColaRewardResourcesReferencePrefab", _breakpointColaRewardResourcesReferencePrefab);
    v("_selfFeedbackResourcesReferencePrefab", _selfFeedbackResourcesReferencePrefab);
    v("_otherFeedbackResourcesReferencePrefab", _otherFeedbackResourcesReferencePrefab);
    v("_smallCharacterResourcesReferencePrefab", _smallCharacterResourcesReferencePrefab);
    v("_smallCharacterHeadResourcesReferencePrefab", _smallCharacterHeadResourcesReferencePrefab);
  }
};

}  // namespace game
