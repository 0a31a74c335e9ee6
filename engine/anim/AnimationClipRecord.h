#pragma once

// The JSON form of animation clips, shared by animator controllers and figure animations.
// Include only in .cpp files.

#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

struct CurveRecord {
  std::string path, property;
  std::vector<std::vector<float>> keys;
  bool step = false;
  template <class V>
  void Fields(V& v) { v("path", path); v("property", property); v("keys", keys); v("step", step); }
};
struct EventRecord {
  float time = 0.0f;
  std::string function, stringParameter;
  float floatParameter = 0.0f;
  int intParameter = 0;
  template <class V>
  void Fields(V& v) {
    v("time", time); v("function", function); v("stringParameter", stringParameter);
    v("floatParameter", floatParameter); v("intParameter", intParameter);
  }
};
struct ClipRecord {
  std::string name;
  float length = 0.0f;
  bool loop = false;
  std::vector<CurveRecord> curves;
  std::vector<EventRecord> events;
  template <class V>
  void Fields(V& v) { v("name", name); v("length", length); v("loop", loop); v("curves", curves); v("events", events); }
};
// A clip from its record: keys without tangents get straight lines, "step" curves hold.
AnimationClip ToClip(const ClipRecord& record);

}  // namespace engine
