#pragma once

namespace game {

// A view's refresh every interval of unscaled time, counted in the frames the view is updated,
// so a disabled view's count holds until it is enabled again.
class RefreshCadence {
 public:
  explicit constexpr RefreshCadence(float interval) : _interval(interval) {}

  // True once each time a further interval has passed.
  bool Advance(float delta) {
    _accumulated += delta;
    if (_accumulated < _interval) {
      return false;
    }
    _accumulated -= _interval;
    return true;
  }
  // The next Advance is due.
  void DueNow() { _accumulated = _interval; }
  void Restart() { _accumulated = 0; }

 private:
  float _interval;
  float _accumulated = 0;
};

}  // namespace game
