#pragma once

#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"

namespace engine {

// A call a clip makes when its play head passes a time: the handler name and its argument.
struct AnimationEvent {
  float time = 0.0f;
  std::string functionName;
  std::string stringParameter;
  float floatParameter = 0.0f;
  int intParameter = 0;
};

// One animated property of an object below the animator ("" is the animator's own object,
// "Icon/Glow" a descendant). Properties: localPosition.x|y|z, localScale.x|y|z,
// localEulerAngles.x|y|z, anchoredPosition.x|y, sizeDelta.x|y, color.r|g|b|a (of a graphic),
// alpha (of a canvas group), active (0 or 1).
struct CurveBinding {
  std::string path;
  std::string property;
  AnimationCurve curve;
};

struct AnimationClip {
  std::string name;
  float length = 0.0f;
  bool loop = false;
  std::vector<CurveBinding> curves;
  std::vector<AnimationEvent> events;  // by time
};

}  // namespace engine
