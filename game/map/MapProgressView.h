#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/core/ResourcesReferencePrefab.h"
#include "game/ui/MiniLayoutGroup.h"
#include "game/ui/Switcher.h"

namespace game {

// A row of progress pips, one switched on per acquired step; the chapter and event progress views
// supply the counts.
class MapProgressView : public engine::Component {
 public:
  // The pip template; each pip is a switcher.
  ResourcesReferencePrefab _progressIndicatorPrefab;
  engine::Ref<engine::SceneObject> _indicatorParent;
  engine::Ref<MiniHorizontalLayoutGroup> _indicatoriHorizontalLayoutGroup;

  virtual void Setup() { UpdateProgress(true); }
  virtual int totalIndicatorNumber() = 0;
  virtual int acquiredIndicatorNumber() = 0;
  virtual void OnUpgradeProgressComplete(bool forceLayout) = 0;
  // Rebuilds the pips only when the total changed; otherwise just switches them.
  virtual void UpdateProgress(bool forceLayout);

  const std::vector<engine::Ref<Switcher>>& CheckToggles() const { return _checkToggles; }

 private:
  int _cachedIndicatorNumber = 0;
  std::vector<engine::Ref<Switcher>> _checkToggles;
};

}  // namespace game
