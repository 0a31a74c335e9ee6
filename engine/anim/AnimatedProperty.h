#pragma once

#include <string>

namespace engine {

class SceneObject;

// Sets one animated property of an object (see CurveBinding for the names); an unknown name
// is logged once.
void ApplyAnimatedProperty(SceneObject& object, const std::string& property, float value);

}  // namespace engine
