#pragma once

#include "game/debug/simulator/BaseSimulateAction.h"

namespace game {
class Business;
}

namespace game::Simulate {

// Builds the business, granting its build price.
class BuildBusinessCheatAction : public BaseCheatAction {
 public:
  explicit BuildBusinessCheatAction(Business& business);
  void Perform() override;

 protected:
  bool Cheat() override;

 private:
  Business& business;
};

// Collects a finished cycle, up to the number of times asked.
class CollectBusinessAction : public BaseSimulateAction {
 public:
  CollectBusinessAction(Business& business, int times);
  void Refresh() override;
  void Perform() override;

 private:
  Business& business;
  int times;
  int collected = 0;
};

// Automates the business, granting its cost and its manager's levels.
class AutomateBusinessCheatAction : public BaseCheatAction {
 public:
  explicit AutomateBusinessCheatAction(Business& business);
  void Perform() override;

 protected:
  bool Cheat() override;

 private:
  Business& business;
};

}  // namespace game::Simulate
