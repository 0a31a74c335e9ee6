/*
 * Turns the JSON text of an animator controller into its runtime structure, resolving most names
 * to indexes. The text is first read into plain record structs, whose Fields methods pair each
 * JSON key with a member, and FromText then checks the records and builds the controller. Clips
 * and parameters are converted before states and transitions, because states look up clips, and
 * transitions look up states and parameters. The first problem ends the build with a message and a
 * null result, so a caller gets a whole controller or none.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>

#include "engine/anim/AnimationClipRecord.h"
#include "engine/json/JsonRecord.h"

namespace engine {

namespace {

// The initial values are what a record keeps for a member the reader leaves unwritten: here, a
// trigger with default 0.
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

// Matches the exact, case-sensitive spelling; on false, mode keeps the value it had.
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

// Linear search in which the first of several states with one name wins. FromText turns a -1 into
// its own error message.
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
    c->clips.push_back(ToClip(cr));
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
    // The loop runs to the end, so among clips of one name the last is used. An empty clip name
    // that matches nothing leaves -1, a state without motion, while any other unmatched name is an
    // error.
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
    // -1 stands both for any state and for a failed lookup, so the check below also compares the
    // text: "Any" passes with -1, while a misspelt "Idel" is refused. The target has no such
    // special value and must be found among the states.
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
  // Index 0 exists here, because an empty state list was refused above.
  c->defaultState = r.defaultState.empty() ? 0 : c->StateIndex(r.defaultState);
  if (c->defaultState < 0) {
    error = "unknown default state " + r.defaultState;
    return nullptr;
  }
  return c;
}

}  // namespace engine
