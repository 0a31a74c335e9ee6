#pragma once

#include "game/economy/MultiBuyService.h"

namespace game {
class Business;
class IUpgradeable;
}  // namespace game

namespace game::Simulate {

// The autoplay's hands on a business and its card.
class SimulatedBusiness {
 public:
  static bool Build(Business& business);
  // One purchase in the buy mode, switching to it first: the customers bought.
  static int BuyCustomers(Business& business, MultiBuyService::MultiBuyState mode);
  // Pays the waiting cycle at once and starts the next.
  static void CollectProduction(Business& business);
  static void Automate(Business& business);
  static void Upgrade(IUpgradeable& card);
  static void AddCards(IUpgradeable& card, int count);
  // The price of the next customers.
  static double CustomersCost(Business& business, int count);
  // Customers up to the next breakpoint, none when every breakpoint is passed.
  static int CustomersToNextBreakpoint(Business& business);
};

}  // namespace game::Simulate
