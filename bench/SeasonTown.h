#pragma once

// A season of businesses on the game clock, for the benchmarks of the economy and of the map.

#include <memory>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/core/SingletonRegistry.h"
#include "game/core/TimerService.h"
#include "game/economy/BusinessService.h"
#include "game/economy/CharacterService.h"
#include "game/economy/EconomyContext.h"
#include "game/economy/IEconomyConfig.h"
#include "game/player/UserData.h"

namespace bench {

using namespace game;

constexpr int SeasonSize = 10;

// A season of SeasonSize businesses with 100-entry price tables, nothing else.
class SeasonConfig : public IEconomyConfig {
 public:
  SeasonConfig(double duration, double coefficient) {
    for (int id = 1; id <= SeasonSize; ++id) {
      BusinessConfig business;
      business.ID = id;
      business.payout = 10.0 * id;
      business.duration = duration;
      business.costCoefficient = coefficient;
      for (int level = 0; level < 100; ++level) {
        business.costFrom0To100.push_back(100.0 * id * (1 + level * 0.5));
      }
      businesses.push_back(business);
      ActiveBusinessConfig active;
      active._relativeBusinessId = id;
      season.push_back(active);
    }
  }
  const std::vector<BusinessConfig>& BusinessConfigs() const override { return businesses; }
  const std::vector<CharacterConfig>& CharacterConfigs() const override { return characters; }
  const ActiveBusinessConfig* FindActiveBusinessById(int businessId) const override {
    return businessId >= 1 && businessId <= SeasonSize ? &season[static_cast<std::size_t>(businessId - 1)] : nullptr;
  }
  const UpgradeCost* GetUpgradeCostsByRarity(ItemRarity, int, UpgradeableType) const override { return nullptr; }

  std::vector<BusinessConfig> businesses;
  std::vector<CharacterConfig> characters;
  std::vector<ActiveBusinessConfig> season;
};

// The engine with the game clock, a player whose season's businesses are all built and automated.
class Town {
 public:
  // The first `automated` businesses are built and automated.
  explicit Town(double duration, double coefficient = 1.07, int automated = SeasonSize)
      : config_(duration, coefficient) {
    engine::Application::ResetForTests();
    SingletonRegistry::ResetAllForTests();
    // The clock has no backend here and says so at every sync.
    engine::Log::SetFilter(engine::LogLevel::Error);
    timer_ = engine::SceneObject::Create("TimerService")->AddComponent<TimerService>().Get();
    EconomyContext& context = EconomyContext::Current();
    context = EconomyContext{};
    context.userData = &user_;
    context.config = &config_;
    context.timer = timer_;
    for (int id = 1; id <= automated; ++id) {
      auto record = std::make_shared<BusinessData>();
      record->SetBusinessID(id);
      record->SetIsBuilt(true);
      record->SetCustomerCount(25);
      record->SetHasAutoCollect(true);
      user_.CurrentUserVariedData()->ActiveBusinessesData()->push_back(record);
    }
    BusinessService::Instance().Initialize();
    CharacterService::Instance().Initialize();
  }
  ~Town() {
    SingletonRegistry::ResetAllForTests();
    EconomyContext::Current() = EconomyContext{};
    UserData::Services() = PlayerServiceHooks{};
    engine::Application::ResetForTests();
  }
  // Every business and the town last seen `away` ago.
  void LeftAgo(TimeSpan away) {
    const DateTime since = timer_->UtcNow() - away;
    user_.CurrentUserVariedData()->SetLastActiveTime(since);
    for (Business* business : BusinessService::Instance().ActiveBusinessesInMap()) {
      business->Data()->SetProductionStartingTime(since);
    }
  }
  UserData& User() { return user_; }
  DateTime Now() const { return timer_->UtcNow(); }

 private:
  SeasonConfig config_;
  UserData user_;
  TimerService* timer_ = nullptr;
};

}  // namespace bench
