/*
 * Runs the state machine of a controller and applies the current state's clip to the scene. Step
 * drives it: it takes a transition, moves time_ on, fires the events passed, applies the curves
 * and then tries exit-time transitions. State changes go through Enter, which resets the clip time
 * and informs the behaviours. The controller is shared and constant; what differs per animator is
 * in values_, which holds one float per controller parameter at the same index. Handlers may
 * change the state or destroy the animator in the middle of a step, so the code checks for both
 * after calling them.
 */
#include "engine/anim/Animator.h"

#include <cmath>
#include <set>

#include "engine/anim/AnimatedProperty.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/app/Time.h"
#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/ui/CopyMembers.h"
#include "engine/ui/Transform.h"

namespace engine {

namespace {

// The set is static and so shared by all animators: a message appears once per process, not once
// per object.
void WarnOnce(const std::string& what) {
  static std::set<std::string> told;
  if (told.insert(what).second) {
    Log::Warning("[Animator] " + what);
  }
}

}  // namespace

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  targets_.clear();
  // With no current state, the Enter below calls no OnStateExit for a state of the old controller.
  state_ = -1;
  values_.clear();
  if (!controller_) {
    return;
  }
  for (const auto& p : controller_->parameters) {
    values_.push_back(p.defaultValue);
  }
  // Comes after values_ is filled, as behaviours called on entry may read parameters.
  Enter(controller_->defaultState, 0.0f);
}

void Animator::SetEnabled(bool enabled) {
  if (enabled && !enabled_) {
    // The restart waits for the next Step. Enabling an animator that is already enabled does not
    // restart it.
    restart_ = true;
  }
  enabled_ = enabled;
}

// Index into values_, or -1 for an unknown name or when no controller is set.
int Animator::Parameter(std::string_view name) const {
  const int index = controller_ ? controller_->ParameterIndex(name) : -1;
  if (index < 0) {
    WarnOnce(Format("no parameter {0}", name));
  }
  return index;
}

// Triggers, bools and integers are all stored as floats; a set trigger is 1 until a transition
// uses it up or it is reset.
void Animator::SetTrigger(std::string_view name) { if (int i = Parameter(name); i >= 0) values_[static_cast<std::size_t>(i)] = 1.0f; }
void Animator::ResetTrigger(std::string_view name) { if (int i = Parameter(name); i >= 0) values_[static_cast<std::size_t>(i)] = 0.0f; }
void Animator::SetBool(std::string_view name, bool v) { if (int i = Parameter(name); i >= 0) values_[static_cast<std::size_t>(i)] = v ? 1.0f : 0.0f; }
bool Animator::GetBool(std::string_view name) const { const int i = Parameter(name); return i >= 0 && values_[static_cast<std::size_t>(i)] != 0.0f; }
void Animator::SetFloat(std::string_view name, float v) { if (int i = Parameter(name); i >= 0) values_[static_cast<std::size_t>(i)] = v; }
float Animator::GetFloat(std::string_view name) const { const int i = Parameter(name); return i >= 0 ? values_[static_cast<std::size_t>(i)] : 0.0f; }
void Animator::SetInteger(std::string_view name, int v) { SetFloat(name, static_cast<float>(v)); }
// Rounds rather than truncates: a stored 2.6 reads as 3.
int Animator::GetInteger(std::string_view name) const { return static_cast<int>(std::lround(GetFloat(name))); }

void Animator::Play(std::string_view state, float normalizedTime) {
  const int index = controller_ ? controller_->StateIndex(state) : -1;
  if (index < 0) {
    WarnOnce(Format("no state {0}", state));
    return;
  }
  Enter(index, normalizedTime);
}

std::string Animator::currentStateName() const {
  return controller_ && state_ >= 0 ? controller_->states[static_cast<std::size_t>(state_)].name : std::string();
}

// A state without a clip, or with a clip of length 0, counts as finished (1), so exit times up to
// 1 do not hold it back.
float Animator::normalizedTime() const {
  if (!controller_ || state_ < 0) return 0.0f;
  const int clip = controller_->states[static_cast<std::size_t>(state_)].clip;
  const float length = clip >= 0 ? controller_->clips[static_cast<std::size_t>(clip)].length : 0.0f;
  return length > 0 ? time_ / length : 1.0f;
}

void Animator::AddBehaviour(std::string_view state, std::shared_ptr<StateMachineBehaviour> behaviour) {
  if (behaviour) {
    behaviours_.emplace(std::string(state), std::move(behaviour));
  }
}

// All conditions must hold; an empty list does. A parameter the controller lacks reads as 0.
bool Animator::ConditionsHold(const AnimatorController::Transition& t) const {
  using Mode = AnimatorController::Condition::Mode;
  for (const auto& c : t.conditions) {
    const int i = controller_->ParameterIndex(c.parameter);
    const float v = i >= 0 ? values_[static_cast<std::size_t>(i)] : 0.0f;
    bool ok = false;
    switch (c.mode) {
      case Mode::If: ok = v != 0.0f; break;
      case Mode::IfNot: ok = v == 0.0f; break;
      case Mode::Greater: ok = v > c.threshold; break;
      case Mode::Less: ok = v < c.threshold; break;
      case Mode::Equals: ok = v == c.threshold; break;
      case Mode::NotEqual: ok = v != c.threshold; break;
    }
    if (!ok) return false;
  }
  return true;
}

// Takes the first transition in controller order that qualifies, at most one per call. A "from" of
// -1 matches every state.
bool Animator::TryTransition(bool exitTimeOnly) {
  for (const auto& t : controller_->transitions) {
    if (t.from != -1 && t.from != state_) continue;
    if (t.from == -1 && t.to == state_ && t.conditions.empty()) continue;  // would loop on itself every frame
    if (exitTimeOnly && !t.hasExitTime) continue;
    // Exit times wait until the state has advanced once, so a state just entered is not left in
    // the same step through one.
    if (t.hasExitTime && (fresh_ || normalizedTime() < t.exitTime)) continue;
    if (!ConditionsHold(t)) continue;
    // Triggers are cleared before Enter, so behaviours already see them used up.
    for (const auto& c : t.conditions) {
      const int i = controller_->ParameterIndex(c.parameter);
      if (i >= 0 && controller_->parameters[static_cast<std::size_t>(i)].type == AnimatorController::ParameterType::Trigger) {
        values_[static_cast<std::size_t>(i)] = 0.0f;
      }
    }
    Enter(t.to, 0.0f);
    return true;
  }
  return false;
}

// Order: exit behaviours while the old state is still current, then the new state and its first
// pose, then enter behaviours. Entering the current state again runs both.
void Animator::Enter(int state, float normalized) {
  const std::string old = currentStateName();
  if (state_ >= 0) {
    auto range = behaviours_.equal_range(old);
    for (auto it = range.first; it != range.second; ++it) it->second->OnStateExit(*this, old);
  }
  state_ = state;
  const int clip = controller_->states[static_cast<std::size_t>(state)].clip;
  const float length = clip >= 0 ? controller_->clips[static_cast<std::size_t>(clip)].length : 0.0f;
  time_ = normalized * length;
  fresh_ = true;
  Apply(time_);
  const std::string now = currentStateName();
  auto range = behaviours_.equal_range(now);
  for (auto it = range.first; it != range.second; ++it) it->second->OnStateEnter(*this, now);
}

// Fires events in (from, to], so one lying exactly on a step's end is not repeated by the next
// step. Running backwards fires nothing.
void Animator::FireEvents(float from, float to) {
  const int clipIndex = controller_->states[static_cast<std::size_t>(state_)].clip;
  if (clipIndex < 0) return;
  const AnimationClip& clip = controller_->clips[static_cast<std::size_t>(clipIndex)];
  if (clip.events.empty() || to < from) return;
  // Remembered because a handler may call Play; the remaining events of the old clip are then
  // dropped.
  const int state = state_;
  auto fire = [&](float lo, float hi, bool includeLo) {
    for (const AnimationEvent& e : clip.events) {
      if ((e.time > lo || (includeLo && e.time == lo)) && e.time <= hi) {
        if (auto it = handlers_.find(e.functionName); it != handlers_.end()) {
          it->second.Invoke(e);
        }
        if (!IsAlive() || state_ != state) return false;  // a handler destroyed us or changed the state
      }
    }
    return true;
  };
  // A loop of length 0 is handled here too, as the code below divides by the length.
  if (!clip.loop || clip.length <= 0) {
    fire(from, to, fresh_);
    return;
  }
  // Looping: walk the loops passed.
  float loopStart = std::floor(from / clip.length) * clip.length;
  bool first = true;
  // With length 1, from 0.9 to 1.1 is walked as (0.9, 1] and then [0, 0.1]; the second part
  // includes time 0 because a boundary was crossed.
  while (loopStart <= to) {
    const float lo = std::max(from, loopStart) - loopStart;
    const float hi = std::min(to, loopStart + clip.length) - loopStart;
    // Time 0 of a loop is passed when the state is fresh or a loop boundary is crossed.
    if (!fire(lo, hi, lo == 0.0f && (fresh_ || !first || from > 0.0f))) return;
    first = false;
    loopStart += clip.length;
    if (loopStart == to) break;
  }
}

// Looped time wraps (2.25 in a clip of length 1 samples 0.25), other clips hold their last pose.
void Animator::Apply(float time) {
  const int clipIndex = controller_->states[static_cast<std::size_t>(state_)].clip;
  if (clipIndex < 0) return;
  const AnimationClip& clip = controller_->clips[static_cast<std::size_t>(clipIndex)];
  const float t = clip.loop && clip.length > 0 ? std::fmod(time, clip.length) : std::min(time, clip.length);
  for (const CurveBinding& b : clip.curves) {
    if (SceneObject* target = Resolve(b.path)) {
      ApplyAnimatedProperty(*target, b.property, b.curve.Evaluate(t));
    }
  }
}

// Finds the object of a curve path and caches it. An empty entry, from a path not found or an
// object since destroyed, is looked up again on the next call, so objects added later are picked
// up.
SceneObject* Animator::Resolve(const std::string& path) {
  if (path.empty()) return &sceneObject();
  auto it = targets_.find(path);
  if (it == targets_.end() || !it->second) {
    Ref<Transform> t = Transform::Of(sceneObject())->Find(path);
    it = targets_.insert_or_assign(path, t ? Ref<SceneObject>(&t->sceneObject()) : Ref<SceneObject>()).first;
    if (!t) WarnOnce("no object at " + path);
  }
  return it->second.Get();
}

void Animator::Step(float seconds) {
  if (!controller_ || state_ < 0 || !enabled_) return;
  // Event handlers may destroy this animator's object: keep the memory until the step ends.
  SceneRuntime::HookScope scope;
  const Ref<Animator> self(this);
  // Carries out the restart asked for by SetEnabled, with parameters back at their defaults before
  // the state is entered.
  if (restart_) {
    restart_ = false;
    for (std::size_t i = 0; i < values_.size(); ++i) {
      values_[i] = controller_->parameters[i].defaultValue;
    }
    Enter(controller_->defaultState, 0.0f);
  }
  TryTransition(false);
  const float from = time_;
  time_ += seconds * speed * controller_->states[static_cast<std::size_t>(state_)].speed;
  // Compared after the events: if a handler destroyed this animator or switched state, the rest of
  // the step would act on the wrong clip.
  const int state = state_;
  FireEvents(from, time_);
  if (!self || state_ != state) return;
  // Cleared after FireEvents, which needs it to include events at time 0, and before the exit-time
  // check, which it would block.
  fresh_ = false;
  Apply(time_);
  TryTransition(true);
}

void Animator::OnLateUpdate() { Step(unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void Animator::CopyStateFrom(const Component& original) {
  const Animator& from = static_cast<const Animator&>(original);
  if (controller_ != from.controller_) {
    SetController(from.controller_);
  }
  // Must follow SetController, which sets values_ to the defaults. Handlers and behaviours are not
  // copied.
  CopyMembers(*this, original, &Animator::speed, &Animator::unscaledTime, &Animator::enabled_, &Animator::values_);
}

}  // namespace engine
