#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/CopyMembers.h"

namespace engine {

// Clips everything below it (drawing and pointer hits) to its rectangle, as seen on screen
// (the axis-aligned box around it when rotated).
class RectMask : public Component {
 public:
  bool enabled = true;

  void CopyStateFrom(const Component& original) override { CopyMembers(*this, original, &RectMask::enabled); }
};

}  // namespace engine
