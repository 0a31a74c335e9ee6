/*
 * Four actions that raise customer numbers on the current map for the autoplay's goals. In each,
 * Cheat() checks whether the wanted number is reached, tops up the cash for the next purchase and
 * returns whether there is one to make; Perform() then spends that cash through SimulatedBusiness.
 * Three of them pass the chosen business from Cheat() to Perform() in target, so Perform() depends
 * on the Cheat() before it and does nothing while target is null. Progress and cash needs go to
 * SimulationRecord.
 */
#include "game/debug/simulator/CustomerActions.h"

#include <algorithm>
#include <string>

#include "engine/core/StringFormat.h"
#include "game/debug/simulator/CheatWallet.h"
#include "game/debug/simulator/SimulatedBusiness.h"
#include "game/debug/simulator/SimulationRecord.h"
#include "game/economy/Business.h"
#include "game/economy/BusinessService.h"

namespace game::Simulate {
namespace {

using Mode = MultiBuyService::MultiBuyState;

void GrantCustomers(Business& business, int customers) {
  // The price is read once, so the logged need and the amount topped up are the same number.
  const double need = SimulatedBusiness::CustomersCost(business, customers);
  SimulationRecord::LogCashMiss("产业", business.BusinessID(), "添加顾客" + std::to_string(customers), need);
  CheatWallet::GrantCashUpTo(need);
}

std::vector<Business*> BuiltMapBusinesses() {
  std::vector<Business*> built;
  for (Business* business : BusinessService::Instance().ActiveBusinessesInMap()) {
    // Businesses that are not built are left out, so the searches below cannot choose one as the
    // place to buy.
    if (business->IsBuilt()) {
      built.push_back(business);
    }
  }
  return built;
}

}  // namespace

AddCustomersOneBusinessCheatAction::AddCustomersOneBusinessCheatAction(Business& business, int count)
    : business(business), count(count) {
  SimulationRecord::Log(engine::Format("产业{0} 需要达到顾客人数 {1} ", business.BusinessID(), count));
}

bool AddCustomersOneBusinessCheatAction::Cheat() {
  const int customers = SimulatedBusiness::CustomersToNextBreakpoint(business);
  // The count is compared with bought, the customers this action has added, not with the
  // business's own CustomerCount(). With count 30, a bought of 24 leads to another grant and one
  // of 49 ends the action. Zero customers means every breakpoint is passed.
  if (bought >= count || !business.IsBuilt() || customers == 0) {
    return false;
  }
  GrantCustomers(business, customers);
  return true;
}

void AddCustomersOneBusinessCheatAction::Perform() {
  const int n = SimulatedBusiness::BuyCustomers(business, Mode::Max);
  bought += n;
  SimulationRecord::Log(engine::Format("产业 {0} 添加顾客 {1} 至 {2}", business.BusinessID(), n, bought));
}

AddCustomersOfManyCheatAction::AddCustomersOfManyCheatAction(int n, int count) : n(n), count(count) {
  SimulationRecord::Log(engine::Format("需要 {0} 个产业的顾客人数都达到 {1} ", n, count));
}

int AddCustomersOfManyCheatAction::DoneCount() const {
  int done = 0;
  for (Business* business : BusinessService::Instance().ActiveBusinessesInMap()) {
    // Counts over all active map businesses, built or not, while Cheat() looks for its target
    // among the built ones.
    done += business->CustomerCount() >= count ? 1 : 0;
  }
  return done;
}

bool AddCustomersOfManyCheatAction::Cheat() {
  // Cleared first, so that an early return cannot leave Perform() a business from an earlier
  // round.
  target = nullptr;
  if (DoneCount() >= n) {
    return false;
  }
  for (Business* business : BuiltMapBusinesses()) {
    if (business->CustomerCount() < count) {
      target = business;
      break;
    }
  }
  if (!target) {
    return false;
  }
  const int toBreakpoint = SimulatedBusiness::CustomersToNextBreakpoint(*target);
  // The grant aims at the next breakpoint, even when that lies beyond count. With 30 customers and
  // a breakpoint at 50 it pays for 20; with 60 customers, no breakpoint left and count 100 it pays
  // for 40. The difference is positive because target was chosen for having fewer than count.
  GrantCustomers(*target, toBreakpoint > 0 ? toBreakpoint : count - target->CustomerCount());
  return true;
}

void AddCustomersOfManyCheatAction::Perform() {
  if (!target) {
    return;
  }
  const int added = SimulatedBusiness::BuyCustomers(*target, Mode::Max);
  SimulationRecord::Log(engine::Format("产业 {0} 添加顾客 {1} 至 {2} 达到任务要求总产业数为 {3}", target->BusinessID(), added,
                                       target->CustomerCount(), DoneCount()));
}

AddCustomersTotalAction::AddCustomersTotalAction(int total) : total(total) {
  SimulationRecord::Log(engine::Format("需要 顾客总人数达到 {0} ", total));
}

int AddCustomersTotalAction::TotalCustomers() {
  int sum = 0;
  for (Business* business : BusinessService::Instance().ActiveBusinessesInMap()) {
    sum += business->CustomerCount();
  }
  return sum;
}

bool AddCustomersTotalAction::Cheat() {
  target = nullptr;
  if (TotalCustomers() >= total) {
    return false;
  }
  double cheapest = 0;
  for (Business* business : BuiltMapBusinesses()) {
    const double cost = SimulatedBusiness::CustomersCost(*business, 5);
    // The null check lets the first business in whatever it costs, since cheapest starts at 0. On
    // equal prices the earlier business stays.
    if (!target || cost < cheapest) {
      target = business;
      cheapest = cost;
    }
  }
  if (!target) {
    return false;
  }
  GrantCustomers(*target, 5);
  return true;
}

void AddCustomersTotalAction::Perform() {
  if (!target) {
    return;
  }
  // The cash covers five, but the last round buys just what is left: at 97 of 100 it makes 3
  // purchases.
  const int purchases = std::min(5, total - TotalCustomers());
  for (int i = 0; i < purchases; ++i) {
    SimulatedBusiness::BuyCustomers(*target, Mode::x1);
  }
  SimulationRecord::Log(
      engine::Format("产业 {0} 添加顾客 {1} 目前总顾客数为 {2}", target->BusinessID(), purchases, TotalCustomers()));
}

AddCustomersForMilestoneAction::AddCustomersForMilestoneAction(int count) : count(count) {
  SimulationRecord::Log(engine::Format("需要达成里程碑次数: {0}", count));
}

bool AddCustomersForMilestoneAction::Cheat() {
  target = nullptr;
  if (purchases >= count) {
    return false;
  }
  double cheapest = 0;
  for (Business* business : BuiltMapBusinesses()) {
    const int customers = SimulatedBusiness::CustomersToNextBreakpoint(*business);
    const double cost = SimulatedBusiness::CustomersCost(*business, customers);
    // A business without a next breakpoint has 0 customers to go and a cost of 0, so without the
    // first test it would win as the cheapest.
    if (customers > 0 && (!target || cost < cheapest)) {
      target = business;
      cheapest = cost;
    }
  }
  if (!target) {
    return false;
  }
  GrantCustomers(*target, SimulatedBusiness::CustomersToNextBreakpoint(*target));
  return true;
}

void AddCustomersForMilestoneAction::Perform() {
  if (!target) {
    return;
  }
  const int added = SimulatedBusiness::BuyCustomers(*target, Mode::Max);
  // Each purchase made for a target counts as one toward count, which Cheat() checks before
  // choosing the next business.
  ++purchases;
  SimulationRecord::Log(engine::Format("产业 {0} 添加顾客 {1}  至 {2}  目前达成总里程碑数为 {3}", target->BusinessID(), added,
                                       target->CustomerCount(), purchases));
}

}  // namespace game::Simulate
