#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

// States, parameters and transitions of an animator, read from a JSON asset:
// {
//   "parameters": [{"name": "Show", "type": "Trigger"}, {"name": "Open", "type": "Bool", "default": 0}],
//   "defaultState": "Idle",
//   "states": [{"name": "Idle", "clip": "idle", "speed": 1}],
//   "transitions": [{"from": "Idle", "to": "Pop", "conditions": [{"parameter": "Show", "mode": "If"}],
//                    "hasExitTime": false, "exitTime": 1}],
//   "clips": [{"name": "idle", "length": 1, "loop": true,
//              "curves": [{"path": "", "property": "localScale.x", "keys": [[0, 1], [0.5, 1.1], [1, 1]]}],
//              "events": [{"time": 0.5, "function": "OnPulse"}]}]
// }
// "from": "Any" transitions leave any state. Keys are [time, value] (straight lines between)
// or [time, value, inTangent, outTangent]; "step": true on a curve holds each key's value.
// Condition modes: If, IfNot (triggers and bools), Greater, Less, Equals, NotEqual (numbers).
struct AnimatorController {
  enum class ParameterType { Trigger, Bool, Float, Int };
  struct Parameter {
    std::string name;
    ParameterType type = ParameterType::Trigger;
    float defaultValue = 0.0f;
  };
  struct State {
    std::string name;
    int clip = -1;  // index in clips, -1 for a state without motion
    float speed = 1.0f;
  };
  struct Condition {
    enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
    std::string parameter;
    Mode mode = Mode::If;
    float threshold = 0.0f;
  };
  struct Transition {
    int from = -1;  // -1: any state
    int to = 0;
    std::vector<Condition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;  // share of the clip's length
  };

  std::vector<Parameter> parameters;
  std::vector<State> states;
  std::vector<Transition> transitions;
  std::vector<AnimationClip> clips;
  int defaultState = 0;

  int StateIndex(std::string_view name) const;
  int ParameterIndex(std::string_view name) const;

  // Nothing, with the reason in error, when the text is not a valid controller.
  static std::shared_ptr<AnimatorController> FromText(std::string_view json, std::string& error);
};

}  // namespace engine
