/*
 * Turns parsed clip records into the AnimationClip form that Animator plays. ToClip copies the
 * plain fields, builds each curve through CurveOf and puts the events in time order.
 */
#include "engine/anim/AnimationClipRecord.h"

#include <algorithm>
#include <limits>

namespace engine {

namespace {

AnimationCurve CurveOf(const CurveRecord& r) {
  std::vector<Keyframe> keys;
  const float inf = std::numeric_limits<float>::infinity();
  for (const auto& k : r.keys) {
    // A key is [time, value] or [time, value, in, out]; shorter ones are dropped, and a third
    // number alone is ignored.
    if (k.size() >= 2) {
      keys.push_back({k[0], k[1], k.size() >= 4 ? k[2] : 0.0f, k.size() >= 4 ? k[3] : 0.0f});
    }
  }
  std::sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const bool given = r.keys.size() > i && r.keys[i].size() >= 4;
    if (r.step) {
      // An infinite tangent is the mark by which AnimationCurve::Evaluate recognises a stepped
      // key.
      keys[i].inTangent = keys[i].outTangent = inf;
    } else if (!given) {
      // Straight lines between keys given without tangents.
      auto slope = [&](std::size_t a, std::size_t b) {
        const float dt = keys[b].time - keys[a].time;
        return dt != 0 ? (keys[b].value - keys[a].value) / dt : 0.0f;
      };
      // For keys (0, 1), (0.5, 1.1), (1, 1) the middle key arrives with slope 0.2 and leaves with
      // -0.2.
      keys[i].inTangent = i > 0 ? slope(i - 1, i) : 0.0f;
      keys[i].outTangent = i + 1 < keys.size() ? slope(i, i + 1) : 0.0f;
    }
  }
  return AnimationCurve(std::move(keys));
}

}  // namespace

AnimationClip ToClip(const ClipRecord& cr) {
  AnimationClip clip{cr.name, std::max(0.0f, cr.length), cr.loop, {}, {}};
  for (const CurveRecord& curve : cr.curves) {
    clip.curves.push_back({curve.path, curve.property, CurveOf(curve)});
  }
  for (const EventRecord& e : cr.events) {
    clip.events.push_back({e.time, e.function, e.stringParameter, e.floatParameter, e.intParameter});
  }
  // Stable, so events at the same time keep the order of the record.
  std::stable_sort(clip.events.begin(), clip.events.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
  return clip;
}

}  // namespace engine
