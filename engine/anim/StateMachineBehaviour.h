#pragma once

#include <string>

namespace engine {

class Animator;

// Attached to a state of an animator: told when the animator enters and leaves that state.
class StateMachineBehaviour {
 public:
  virtual ~StateMachineBehaviour() = default;
  virtual void OnStateEnter(Animator& /*animator*/, const std::string& /*state*/) {}
  virtual void OnStateExit(Animator& /*animator*/, const std::string& /*state*/) {}
};

}  // namespace engine
