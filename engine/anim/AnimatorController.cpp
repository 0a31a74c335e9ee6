#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <limits>

#include "engine/json/JsonRecord.h"

namespace engine {

namespace {

struct ParameterRecord {
  std::string name, type = "Trigger";
  float defaultValue = 0.0f;
  template <class V>
  void Fields(V& v) { v("name", name); v("type", type); v("default", defaultValue); }
};
struct StateRecord {
  std::string name, clip;
  float speed = 1.0f;
  template <class V>
  void Fields(V& v) { v("name", name); v("clip", clip); v("speed", speed); }
};
struct ConditionRecord {
  std::string parameter, mode = "If";
  float threshold = 0.0f;
  template <class V>
  void Fields(V& v) { v("parameter", parameter); v("mode", mode); v("threshold", threshold); }
};
struct TransitionRecord {
  std::string from, to;
  std::vector<ConditionRecord> conditions;
  bool hasExitTime = false;
  float exitTime = 1.0f;
  template <class V>
  void Fields(V& v) { v("from", from); v("to", to); v("conditions", conditions); v("hasExitTime", hasExitTime); v("exitTime", exitTime); }
};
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
struct ControllerRecord {
  std::vector<ParameterRecord> parameters;
  std::string defaultState;
  std::vector<StateRecord> states;
  std::vector<TransitionRecord> transitions;
  std::vector<ClipRecord> clips;
  template <class V>
  void Fields(V& v) {
    v("parameters", parameters); v("defaultState", defaultState); v("states", states);
    v("transitions", transitions); v("clips", clips);
  }
};

AnimationCurve CurveOf(const CurveRecord& r) {
  std::vector<Keyframe> keys;
  const float inf = std::numeric_limits<float>::infinity();
  for (const auto& k : r.keys) {
    if (k.size() >= 2) {
      keys.push_back({k[0], k[1], k.size() >= 4 ? k[2] : 0.0f, k.size() >= 4 ? k[3] : 0.0f});
    }
  }
  std::sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const bool given = r.keys.size() > i && r.keys[i].size() >= 4;
    if (r.step) {
      keys[i].inTangent = keys[i].outTangent = inf;
    } else if (!given) {
      // Straight lines between keys given without tangents.
      auto slope = [&](std::size_t a, std::size_t b) {
        const float dt = keys[b].time - keys[a].time;
        return dt != 0 ? (keys[b].value - keys[a].value) / dt : 0.0f;
      };
      keys[i].inTangent = i > 0 ? slope(i - 1, i) : 0.0f;
      keys[i].outTangent = i + 1 < keys.size() ? slope(i, i + 1) : 0.0f;
    }
  }
  return AnimationCurve(std::move(keys));
}

bool ParseMode(const std::string& s, AnimatorController::Condition::Mode& mode) {
  using M = AnimatorController::Condition::Mode;
  static const std::pair<const char*, M> kModes[] = {{"If", M::If}, {"IfNot", M::IfNot}, {"Greater", M::Greater},
                                                    {"Less", M::Less}, {"Equals", M::Equals}, {"NotEqual", M::NotEqual}};
  for (const auto& [name, m] : kModes) {
    if (s == name) {
      mode = m;
      return true;
    }
  }
  return false;
}

}  // namespace

int AnimatorController::StateIndex(std::string_view name) const {
  for (std::size_t i = 0; i < states.size(); ++i) {
    if (states[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

int AnimatorController::ParameterIndex(std::string_view name) const {
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    if (parameters[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

std::shared_ptr<AnimatorController> AnimatorController::FromText(std::string_view json, std::string& error) {
  ControllerRecord r;
  if (!json::FromText(json, r)) {
    error = "malformed animator controller";
    return nullptr;
  }
  auto c = std::make_shared<AnimatorController>();
  for (const ClipRecord& cr : r.clips) {
    AnimationClip clip{cr.name, std::max(0.0f, cr.length), cr.loop, {}, {}};
    for (const CurveRecord& curve : cr.curves) {
      clip.curves.push_back({curve.path, curve.property, CurveOf(curve)});
    }
    for (const EventRecord& e : cr.events) {
      clip.events.push_back({e.time, e.function, e.stringParameter, e.floatParameter, e.intParameter});
    }
    std::stable_sort(clip.events.begin(), clip.events.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    c->clips.push_back(std::move(clip));
  }
  for (const ParameterRecord& p : r.parameters) {
    ParameterType type;
    if (p.type == "Trigger") type = ParameterType::Trigger;
    else if (p.type == "Bool") type = ParameterType::Bool;
    else if (p.type == "Float") type = ParameterType::Float;
    else if (p.type == "Int") type = ParameterType::Int;
    else {
      error = "unknown parameter type " + p.type;
      return nullptr;
    }
    c->parameters.push_back({p.name, type, p.defaultValue});
  }
  for (const StateRecord& s : r.states) {
    int clip = -1;
    for (std::size_t i = 0; i < c->clips.size(); ++i) {
      if (c->clips[i].name == s.clip) clip = static_cast<int>(i);
    }
    if (clip < 0 && !s.clip.empty()) {
      error = "state " + s.name + " names a missing clip " + s.clip;
      return nullptr;
    }
    c->states.push_back({s.name, clip, s.speed});
  }
  if (c->states.empty()) {
    error = "an animator controller needs a state";
    return nullptr;
  }
  for (const TransitionRecord& t : r.transitions) {
    Transition tr;
    tr.from = t.from == "Any" ? -1 : c->StateIndex(t.from);
    tr.to = c->StateIndex(t.to);
    if ((tr.from < 0 && t.from != "Any") || tr.to < 0) {
      error = "transition between unknown states " + t.from + " -> " + t.to;
      return nullptr;
    }
    for (const ConditionRecord& cond : t.conditions) {
      Condition k{cond.parameter, Condition::Mode::If, cond.threshold};
      if (!ParseMode(cond.mode, k.mode) || c->ParameterIndex(cond.parameter) < 0) {
        error = "bad condition on " + cond.parameter;
        return nullptr;
      }
      tr.conditions.push_back(k);
    }
    tr.hasExitTime = t.hasExitTime;
    tr.exitTime = t.exitTime;
    c->transitions.push_back(std::move(tr));
  }
  c->defaultState = r.defaultState.empty() ? 0 : c->StateIndex(r.defaultState);
  if (c->defaultState < 0) {
    error = "unknown default state " + r.defaultState;
    return nullptr;
  }
  return c;
}

}  // namespace engine
