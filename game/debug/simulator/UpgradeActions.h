#pragma once

#include <string>

#include "game/debug/simulator/BaseSimulateAction.h"

namespace game {
class IUpgradeable;
}

namespace game::Simulate {

// Upgrades a business or character card to the level, granting coins for missing material.
class UpgradeCardCheatAction : public BaseCheatAction {
 public:
  UpgradeCardCheatAction(IUpgradeable& card, int level);
  void Perform() override;

 protected:
  bool Cheat() override;

 private:
  IUpgradeable& card;
  int level;
};

// The two kinds as the log names them.
class UpgradeBusinessCheatAction : public UpgradeCardCheatAction {
 public:
  using UpgradeCardCheatAction::UpgradeCardCheatAction;
};
class UpgradeCharacterCheatAction : public UpgradeCardCheatAction {
 public:
  using UpgradeCardCheatAction::UpgradeCardCheatAction;
};

}  // namespace game::Simulate
