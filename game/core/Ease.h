#pragma once

#include <functional>

#include "game/core/EaseType.h"

namespace game {

// Maps a time fraction (0 to 1) to an eased fraction.
using Easer = std::function<float(float t)>;

// The standard easing curves, one per EaseType.
class Ease {
 public:
  static const Easer Linear;
  static const Easer QuadIn;
  static const Easer QuadOut;
  static const Easer QuadInOut;
  static const Easer CubeIn;
  static const Easer CubeOut;
  static const Easer CubeInOut;
  static const Easer BackIn;
  static const Easer BackOut;
  static const Easer BackInOut;
  static const Easer ExpoIn;
  static const Easer ExpoOut;
  static const Easer ExpoInOut;
  static const Easer SineIn;
  static const Easer SineOut;
  static const Easer SineInOut;
  static const Easer ElasticIn;
  static const Easer ElasticOut;
  static const Easer ElasticInOut;

  // The curve of a type; Linear for a value outside the enumeration.
  static const Easer& FromType(EaseType type);
};

}  // namespace game
