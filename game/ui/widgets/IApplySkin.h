#pragma once

namespace game {

// A widget that takes its look from the current town's skin.
class IApplySkin {
 public:
  virtual ~IApplySkin() = default;
  virtual void ApplySkin() = 0;
};

}  // namespace game
