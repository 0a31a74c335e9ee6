#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/CopyMembers.h"

namespace engine {

// Overrides the sizes layout groups and fitters read for its object; a negative value leaves
// the object's own size in force. ignoreLayout takes it out of its parent's group.
class LayoutElement : public Component {
 public:
  float preferredWidth = -1.0f;
  float preferredHeight = -1.0f;
  bool ignoreLayout = false;

  void CopyStateFrom(const Component& original) override {
    CopyMembers(*this, original, &LayoutElement::preferredWidth, &LayoutElement::preferredHeight,
                &LayoutElement::ignoreLayout);
  }
};

}  // namespace engine
