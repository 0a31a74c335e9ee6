#pragma once

namespace game::Simulate {

// One step of the autoplay toward a goal: Refresh decides whether it can run now.
class BaseSimulateAction {
 public:
  virtual ~BaseSimulateAction() = default;
  virtual void Refresh() = 0;
  virtual void Perform() = 0;

  bool available = false;
};

// A step that first grants what the next run lacks; Cheat says whether it can run.
class BaseCheatAction : public BaseSimulateAction {
 public:
  void Refresh() final { available = Cheat(); }

 protected:
  virtual bool Cheat() = 0;
};

}  // namespace game::Simulate
