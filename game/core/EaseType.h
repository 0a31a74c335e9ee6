/*
 * Numbers the easing curves from 0 without gaps, because Ease::FromType uses the value directly as
 * a table index.
 */
#pragma once

#include <cstdint>

namespace game {

enum class EaseType : std::int32_t {
  Linear = 0,
  QuadIn = 1,
  QuadOut = 2,
  QuadInOut = 3,
  CubeIn = 4,
  CubeOut = 5,
  CubeInOut = 6,
  BackIn = 7,
  BackOut = 8,
  BackInOut = 9,
  ExpoIn = 10,
  ExpoOut = 11,
  ExpoInOut = 12,
  SineIn = 13,
  SineOut = 14,
  SineInOut = 15,
  ElasticIn = 16,
  ElasticOut = 17,
  ElasticInOut = 18,
};

}  // namespace game
