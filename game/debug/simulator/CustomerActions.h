#pragma once

#include "game/debug/simulator/BaseSimulateAction.h"

namespace game {
class Business;
}

namespace game::Simulate {

// Buys one business customers, a breakpoint at a time, until it bought the count.
class AddCustomersOneBusinessCheatAction : public BaseCheatAction {
 public:
  AddCustomersOneBusinessCheatAction(Business& business, int count);
  void Perform() override;

 protected:
  bool Cheat() override;

 private:
  Business& business;
  int count;
  int bought = 0;
};

// Brings n map businesses to the count of customers, one business at a time.
class AddCustomersOfManyCheatAction : public BaseCheatAction {
 public:
  AddCustomersOfManyCheatAction(int n, int count);
  void Perform() override;

 protected:
  bool Cheat() override;

 private:
  int DoneCount() const;

  int n;
  int count;
  Business* target = nullptr;
};

// Brings the map's customers to the total, five at a time where they cost least.
class AddCustomersTotalAction : public BaseCheatAction {
 public:
  explicit AddCustomersTotalAction(int total);
  void Perform() override;

 protected:
  bool Cheat() override;

 private:
  static int TotalCustomers();

  int total;
  Business* target = nullptr;
};

// Passes breakpoints where the customers up to them cost least, the count of times.
class AddCustomersForMilestoneAction : public BaseCheatAction {
 public:
  explicit AddCustomersForMilestoneAction(int count);
  void Perform() override;

 protected:
  bool Cheat() override;

 private:
  int count;
  int purchases = 0;
  Business* target = nullptr;
};

}  // namespace game::Simulate
