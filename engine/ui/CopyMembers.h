#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Copies the listed members from a component of the same type: the body of most
// CopyStateFrom overrides, e.g. CopyMembers(*this, original, &CanvasGroup::alpha).
template <class T, class... Members>
void CopyMembers(T& to, const Component& original, Members... members) {
  const T& from = static_cast<const T&>(original);
  ((to.*members = from.*members), ...);
}

}  // namespace engine
