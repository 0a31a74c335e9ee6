/*
 * Reads a figure's animations from JSON into record structs, then checks each one and converts it
 * to its runtime form; one bad entry makes the whole text fail.
 */
#include "engine/anim/FigureData.h"

#include "engine/anim/AnimationClipRecord.h"
#include "engine/json/JsonRecord.h"

namespace engine {

namespace {
struct AnimationRecord {
  ClipRecord clip;
  float fps = 10.0f;
  std::vector<std::string> frames;
  template <class V>
  void Fields(V& v) {
    // Passes the same visitor on, so the clip's keys sit beside fps and frames in one JSON object.
    clip.Fields(v);
    v("fps", fps);
    v("frames", frames);
  }
};
struct FigureRecord {
  std::vector<AnimationRecord> animations;
  template <class V>
  void Fields(V& v) { v("animations", animations); }
};
}  // namespace

// The result points into animations, so it holds only while that vector is left unchanged. The
// first of equal names wins.
const FigureData::Animation* FigureData::Find(std::string_view name) const {
  for (const Animation& a : animations) {
    if (a.clip.name == name) return &a;
  }
  return nullptr;
}

std::shared_ptr<FigureData> FigureData::FromText(std::string_view json, std::string& error) {
  FigureRecord r;
  if (!json::FromText(json, r)) {
    error = "malformed figure data";
    return nullptr;
  }
  auto data = std::make_shared<FigureData>();
  for (const AnimationRecord& a : r.animations) {
    if (a.clip.name.empty() || a.fps <= 0.0f) {
      error = "a figure animation needs a name and a positive fps";
      return nullptr;
    }
    Animation animation{ToClip(a.clip), a.fps, a.frames};
    // Frames without a length get one from their count: 8 frames at 10 fps last 0.8 seconds. The
    // fps check above keeps the division defined.
    if (animation.clip.length <= 0.0f && !a.frames.empty()) {
      animation.clip.length = static_cast<float>(a.frames.size()) / a.fps;
    }
    data->animations.push_back(std::move(animation));
  }
  return data;
}

}  // namespace engine
