#pragma once

namespace engine {

class RectTransform;

// Lays out a subtree at once: children before parents, fitters then groups, twice so that
// sizes a parent gives its children reach the grandchildren.
class LayoutRebuilder {
 public:
  static void ForceRebuildLayoutImmediate(RectTransform& root);
};

}  // namespace engine
