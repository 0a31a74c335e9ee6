#pragma once

#include "game/core/config/LumoBoxType.h"
#include "game/debug/simulator/BaseSimulateAction.h"

namespace game {
class CommonStoreBox;
}

namespace game::Simulate {

// Buys a store box of the type (granting its coins) and opens it.
class CollectBoxAction : public BaseCheatAction {
 public:
  explicit CollectBoxAction(LumoBoxType boxType);
  void Perform() override;

 protected:
  bool Cheat() override;

 private:
  LumoBoxType boxType;
  CommonStoreBox* kept = nullptr;
  bool claimed = false;
};

// Claims every goal that is ready, or the boss reward once the boss goal is reached.
class ClaimGoalAction : public BaseSimulateAction {
 public:
  void Refresh() override;
  void Perform() override;
};

}  // namespace game::Simulate
