#pragma once

namespace engine {

// A layout pass: while one is open, a layout group asked for its preferred size lays itself
// out once and answers from that afterwards, so nested groups cost one layout each instead of
// one per ask. A pass opened inside another joins it; a fresh one starts over.
class LayoutPass {
 public:
  enum class Join { Open, Fresh };
  explicit LayoutPass(Join join = Join::Open);
  ~LayoutPass();
  LayoutPass(const LayoutPass&) = delete;
  LayoutPass& operator=(const LayoutPass&) = delete;

  // The open pass's number; 0 when none is open.
  static unsigned current();
};

}  // namespace engine
