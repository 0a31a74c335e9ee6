#pragma once

namespace game {

// Something that lets go of what it holds on the clock when its town is left.
class IResetable {
 public:
  virtual ~IResetable() = default;
  virtual void Reset() = 0;
};

}  // namespace game
