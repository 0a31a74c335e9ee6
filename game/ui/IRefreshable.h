#pragma once

namespace game {

// A view that the store screen refreshes on each entry.
class IRefreshable {
 public:
  virtual ~IRefreshable() = default;
  virtual void Refresh() = 0;
};

}  // namespace game
