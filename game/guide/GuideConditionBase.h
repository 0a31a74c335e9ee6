#pragma once

namespace game {

// One thing that must hold for a guide step to be played.
class GuideConditionBase {
 public:
  virtual ~GuideConditionBase() = default;
  virtual bool CanGuide() = 0;
};

}  // namespace game
