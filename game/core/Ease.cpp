/*
 * Wraps the engine's easing curves as Easer objects and picks one by its EaseType number. Each
 * constant holds its own instantiation of Evaluate, and FromType returns a reference to one of
 * those constants, not a copy.
 */
#include "game/core/Ease.h"

#include <array>

#include "engine/tween/Ease.h"

namespace game {
namespace {

// Taking the curve as a template argument yields a plain float(float) function for each curve, so
// the Easer needs no captured state.
template <engine::Ease curve>
float Evaluate(float t) {
  return engine::EvaluateEase(curve, t);
}

}  // namespace

const Easer Ease::Linear = Evaluate<engine::Ease::Linear>;
const Easer Ease::QuadIn = Evaluate<engine::Ease::InQuad>;
const Easer Ease::QuadOut = Evaluate<engine::Ease::OutQuad>;
const Easer Ease::QuadInOut = Evaluate<engine::Ease::InOutQuad>;
const Easer Ease::CubeIn = Evaluate<engine::Ease::InCubic>;
const Easer Ease::CubeOut = Evaluate<engine::Ease::OutCubic>;
const Easer Ease::CubeInOut = Evaluate<engine::Ease::InOutCubic>;
const Easer Ease::BackIn = Evaluate<engine::Ease::InBack>;
const Easer Ease::BackOut = Evaluate<engine::Ease::OutBack>;
const Easer Ease::BackInOut = Evaluate<engine::Ease::InOutBack>;
const Easer Ease::ExpoIn = Evaluate<engine::Ease::InExpo>;
const Easer Ease::ExpoOut = Evaluate<engine::Ease::OutExpo>;
const Easer Ease::ExpoInOut = Evaluate<engine::Ease::InOutExpo>;
const Easer Ease::SineIn = Evaluate<engine::Ease::InSine>;
const Easer Ease::SineOut = Evaluate<engine::Ease::OutSine>;
const Easer Ease::SineInOut = Evaluate<engine::Ease::InOutSine>;
const Easer Ease::ElasticIn = Evaluate<engine::Ease::InElastic>;
const Easer Ease::ElasticOut = Evaluate<engine::Ease::OutElastic>;
const Easer Ease::ElasticInOut = Evaluate<engine::Ease::InOutElastic>;

// The table's order must match the EaseType numbers: SineIn is 13 and sits at index 13. A new type
// needs its entry at the same position and a larger array size.
const Easer& Ease::FromType(EaseType type) {
  // Built at first use, after the curves above.
  static const std::array<const Easer*, 19> table{
      &Linear,  &QuadIn,  &QuadOut,   &QuadInOut, &CubeIn,    &CubeOut,   &CubeInOut,
      &BackIn,  &BackOut, &BackInOut, &ExpoIn,    &ExpoOut,   &ExpoInOut, &SineIn,
      &SineOut, &SineInOut, &ElasticIn, &ElasticOut, &ElasticInOut,
  };
  // A negative value turns into a huge unsigned index, so the single bound check below covers both
  // ends.
  const auto index = static_cast<std::size_t>(type);
  return index < table.size() ? *table[index] : Linear;
}

}  // namespace game
