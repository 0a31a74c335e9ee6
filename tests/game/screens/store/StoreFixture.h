#pragma once

#include <gtest/gtest.h>

#include "game/economy/BusinessService.h"
#include "tests/game/services/TimedServicesFixture.h"

namespace game::testing {

// The timed services over the shipped game, for the store's tests.
class StoreFixture : public TimedServicesFixture {
 protected:
  // One business on the map that collects by itself, so a time skip earns cash.
  void EarnWhileAway() {
    SetCash(1e12);
    Business& business = *BusinessService::Instance().ActiveBusinessesInMap().front();
    ASSERT_TRUE(business.Build());
    user->UnlockUpgradeable(UpgradeableType::Character, business.GetAutoCollectInfo().AutoCollectCharacterId());
    business.UnlockAutoCollect();
    ASSERT_GT(BusinessService::Instance().BusinessesPerSecondRevenue(), 0);
  }
};

}  // namespace game::testing
