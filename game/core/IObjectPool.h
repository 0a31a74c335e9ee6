#pragma once

namespace game {

// A view whose parts come from the object pool: Recycle gives all of them back.
class IObjectPool {
 public:
  virtual ~IObjectPool() = default;
  virtual void Recycle() = 0;
};

}  // namespace game
