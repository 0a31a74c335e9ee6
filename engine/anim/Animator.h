#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class SceneObject;
class StateMachineBehaviour;

// Plays an AnimatorController on its object and the objects below it. Each frame (after
// OnUpdate, in OnLateUpdate): transitions whose conditions hold are taken (a trigger is used
// up by the transition it fires), the state's clip advances, events passed on the way call
// their named handlers, the clip's curves are applied, and transitions whose exit time has
// come are taken. Entering a state starts its clip at 0; events at time 0 fire on the first
// advance. Unknown parameter and state names are logged once each and ignored.
class Animator : public Component {
 public:
  float speed = 1.0f;
  bool unscaledTime = false;

  void SetController(std::shared_ptr<const AnimatorController> controller);
  const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

  // A disabled animator holds its pose; enabling it again starts from the default state
  // with the parameters at their defaults.
  void SetEnabled(bool enabled);
  bool enabled() const { return enabled_; }

  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;

  // Jumps to a state at a share of its clip.
  void Play(std::string_view state, float normalizedTime = 0.0f);
  std::string currentStateName() const;
  bool IsInState(std::string_view state) const { return currentStateName() == state; }
  // Time in the state's clip as a share of its length; past 1 for looped clips.
  float normalizedTime() const;

  // Handlers of animation events by function name.
  Event<const AnimationEvent&>& EventHandler(const std::string& functionName) { return handlers_[functionName]; }
  void AddBehaviour(std::string_view state, std::shared_ptr<StateMachineBehaviour> behaviour);

  // One step of a number of seconds (the frame loop calls it from OnLateUpdate).
  void Step(float seconds);

  // The controller, settings and parameters as set; the copy starts in the default state.
  void CopyStateFrom(const Component& original) override;

 protected:
  void OnLateUpdate() override;

 private:
  int Parameter(std::string_view name) const;
  bool ConditionsHold(const AnimatorController::Transition& t) const;
  bool TryTransition(bool exitTimeOnly);
  void Enter(int state, float normalizedTime);
  void FireEvents(float from, float to);
  void Apply(float time);
  SceneObject* Resolve(const std::string& path);

  std::shared_ptr<const AnimatorController> controller_;
  bool enabled_ = true;
  bool restart_ = false;
  int state_ = -1;
  float time_ = 0.0f;
  bool fresh_ = true;  // nothing advanced yet in this state
  std::vector<float> values_;
  std::map<std::string, Event<const AnimationEvent&>> handlers_;
  std::multimap<std::string, std::shared_ptr<StateMachineBehaviour>, std::less<>> behaviours_;
  std::map<std::string, Ref<SceneObject>> targets_;
};

}  // namespace engine
