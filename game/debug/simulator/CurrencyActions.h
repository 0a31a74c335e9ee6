#pragma once

#include "game/debug/simulator/BaseSimulateAction.h"

namespace game::Simulate {

// Adds the cash a money goal still misses.
class CollectMoneyCheatAction : public BaseCheatAction {
 public:
  explicit CollectMoneyCheatAction(double amount);
  void Perform() override;

 protected:
  bool Cheat() override { return added < amount; }

 private:
  double amount;
  double added = 0;
};

// Adds a count of something until the count was added.
class CollectCountCheatAction : public BaseCheatAction {
 public:
  explicit CollectCountCheatAction(int count) : count(count) {}

 protected:
  bool Cheat() override { return added < count; }

  int count;
  int added = 0;
};

// Adds cards to the first unlocked business card.
class CollectCardCheatAction : public CollectCountCheatAction {
 public:
  explicit CollectCardCheatAction(int count);
  void Perform() override;
};

class CollectColaCheatAction : public CollectCountCheatAction {
 public:
  explicit CollectColaCheatAction(int count);
  void Perform() override;
};

// Spends cola, granting what the balance lacks first.
class SpendColaCheatAction : public BaseCheatAction {
 public:
  explicit SpendColaCheatAction(int count);
  void Perform() override;

 protected:
  bool Cheat() override;

 private:
  int count;
  int spent = 0;
};

}  // namespace game::Simulate
