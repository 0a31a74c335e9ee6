#pragma once

namespace game {

// A card of a gallery screen: the screen refreshes it and subscribes it on every entry and
// unsubscribes it on exit.
class ScreenItemBase {
 public:
  virtual ~ScreenItemBase() = default;
  virtual void Refresh() = 0;
  virtual void RegisterCallback() = 0;
  virtual void UnRegisterCallback() = 0;
};

}  // namespace game
