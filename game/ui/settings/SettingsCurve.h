#pragma once

#include <vector>

#include "engine/anim/AnimationCurve.h"

namespace game {

// A curve as the view settings assets hold it: {"_keys": [{"time", "value", "inTangent",
// "outTangent"}]}. The engine curve is built once, at the first evaluation.
struct SettingsCurve {
  struct Key {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    template <class V>
    void Fields(V& v) {
      v("time", time);
      v("value", value);
      v("inTangent", inTangent);
      v("outTangent", outTangent);
    }
  };

  std::vector<Key> _keys;

  float Evaluate(float time) const {
    if (!_built) {
      std::vector<engine::Keyframe> frames;
      for (const Key& key : _keys) {
        frames.push_back({key.time, key.value, key.inTangent, key.outTangent});
      }
      _curve = engine::AnimationCurve(std::move(frames));
      _built = true;
    }
    return _curve.Evaluate(time);
  }

  template <class V>
  void Fields(V& v) {
    v("_keys", _keys);
  }

 private:
  mutable engine::AnimationCurve _curve;
  mutable bool _built = false;
};

}  // namespace game
