#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/CopyMembers.h"

namespace engine {

// Fades and gates everything below it: alpha multiplies down the tree; a group that is not
// interactable or does not block raycasts takes its subtree out of pointer hits.
class CanvasGroup : public Component {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;

  void CopyStateFrom(const Component& original) override {
    CopyMembers(*this, original, &CanvasGroup::alpha, &CanvasGroup::interactable, &CanvasGroup::blocksRaycasts);
  }
};

}  // namespace engine
