/*
 * Thin static calls through which the autoplay's actions build, buy, collect and upgrade, using
 * the game's own services. No state is kept here, but BuyCustomers() works through the shared
 * MultiBuyService and its current buy mode.
 */
#include "game/debug/simulator/SimulatedBusiness.h"

#include <limits>

#include "game/economy/Business.h"
#include "game/economy/EconomyContext.h"
#include "game/player/UserData.h"

namespace game::Simulate {

bool SimulatedBusiness::Build(Business& business) { return business.Build(); }

int SimulatedBusiness::BuyCustomers(Business& business, MultiBuyService::MultiBuyState mode) {
  MultiBuyService& buy = MultiBuyService::Instance();
  if (buy.multiBuyState() != mode) {
    buy.Next();
  }
  int quantity = 0;
  const double cost = buy.GetCost(business, quantity);
  // The result is the measured change in customers, not the quantity asked for, so a purchase that
  // adds nothing returns 0.
  const int before = business.CustomerCount();
  business.AddCustomers(quantity, cost);
  return business.CustomerCount() - before;
}

void SimulatedBusiness::CollectProduction(Business& business) {
  business.CollectProduction(true);
  // Starts a cycle only if none is running after the collection.
  if (!business.IsProducing()) {
    business.StartProduction();
  }
}

void SimulatedBusiness::Automate(Business& business) { business.UnlockAutoCollect(); }

void SimulatedBusiness::Upgrade(IUpgradeable& card) {
  // Without user data the upgrade is skipped silently.
  if (UserData* user = EconomyContext::Current().userData) {
    user->UpgradeUpgradeable(card.GetUpgradeableType(), card.GetUpgradeableId());
  }
}

void SimulatedBusiness::AddCards(IUpgradeable& card, int count) {
  if (UserData* user = EconomyContext::Current().userData) {
    user->AddCard(card.GetUpgradeableType(), card.GetUpgradeableId(), count);
  }
}

double SimulatedBusiness::CustomersCost(Business& business, int count) {
  return count > 0 ? MultiBuyService::Instance().GetLevelUpTotalCost(business, count) : 0;
}

int SimulatedBusiness::CustomersToNextBreakpoint(Business& business) {
  const int next = business.CurrentBreakpointLevel();
  // The largest 32-bit value marks that no breakpoint is left. Otherwise 30 customers with the
  // next breakpoint at 50 give 20, and the max keeps the result from going negative.
  return next == std::numeric_limits<std::int32_t>::max() ? 0 : std::max(0, next - business.CustomerCount());
}

}  // namespace game::Simulate
