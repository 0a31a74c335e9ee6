/*
 * Keeps a row of switchers in step with the two counts that a subclass supplies. An unchanged
 * total just flips the existing pips; a new one reuses the parent's children, hides the surplus
 * and clones what is lacking. Both paths end in the subclass's completion hook.
 */
#include "game/map/MapProgressView.h"

#include "engine/templates/Templates.h"

namespace game {
namespace {

void Switch(const engine::Ref<Switcher>& pip, bool on) {
  if (pip) {
    pip->SetIsOn(on);
  }
}

}  // namespace

void MapProgressView::UpdateProgress(bool forceLayout) {
  const int total = totalIndicatorNumber();
  const int acquired = acquiredIndicatorNumber();
  if (total == _cachedIndicatorNumber) {
    // The first pips are the lit ones: with 2 acquired, indices 0 and 1 are on and the rest off.
    for (std::size_t i = 0; i < _checkToggles.size(); ++i) {
      Switch(_checkToggles[i], static_cast<int>(i) < acquired);
    }
    OnUpgradeProgressComplete(forceLayout);
    return;
  }
  // A negative total counts as zero pips. Slots stay null where no switcher is found, and Switch
  // skips those.
  std::vector<engine::Ref<Switcher>> toggles(static_cast<std::size_t>(std::max(0, total)));
  const std::size_t children = _indicatorParent ? _indicatorParent->childCount() : 0;
  for (std::size_t i = 0; i < children; ++i) {
    const engine::Ref<engine::SceneObject> child = _indicatorParent->GetChild(i);
    if (!child) {
      continue;
    }
    if (i < toggles.size()) {
      toggles[i] = child->GetComponent<Switcher>();
      Switch(toggles[i], static_cast<int>(i) < acquired);
      if (!child->activeSelf()) {
        child->SetActive(true);
      }
    } else {
      // Surplus children are hidden, not destroyed, so a later larger total can show them again.
      child->SetActive(false);
    }
  }
  const engine::Ref<engine::SceneObject> prefab = _progressIndicatorPrefab.asset();
  // Starts after the existing children: with 3 of them and a total of 5, indices 3 and 4 are
  // cloned.
  for (std::size_t i = children; i < toggles.size() && prefab && _indicatorParent; ++i) {
    const engine::Ref<engine::SceneObject> pip = engine::Templates::Clone(*prefab, _indicatorParent);
    toggles[i] = pip ? pip->GetComponent<Switcher>() : nullptr;
    Switch(toggles[i], static_cast<int>(i) < acquired);
  }
  _checkToggles = std::move(toggles);
  _cachedIndicatorNumber = total;
  if (_indicatoriHorizontalLayoutGroup) {
    _indicatoriHorizontalLayoutGroup->ReComposition(true);
  }
  OnUpgradeProgressComplete(forceLayout);
}

}  // namespace game
