/*
 * Pairs an amount of cash with its reward text and hands both to a visitor under fixed text keys.
 */
#pragma once

#include <string>

namespace game {

// One cash threshold of the event town.
struct CashRequirementInfo {
  double num_of_cash_requirement = 0;
  std::string event_breakpoint_reward;

  double NumOfCashRequirement() const { return num_of_cash_requirement; }
  // Reads event_breakpoint_reward despite the different name; the reference is valid only while
  // this object lives.
  const std::string& CashCollectionReward() const { return event_breakpoint_reward; }

  template <class V>
  void Fields(V& v) {
    v("num_of_cash_requirement", num_of_cash_requirement);
    v("event_breakpoint_reward", event_breakpoint_reward);
  }
};

}  // namespace game
