/*
 * Provides the shared ground for economy tests: an editable configuration, builders for a worked
 * example, and a fixture that wires player, clock and services together. The fixture hands out
 * config, user and timer as plain pointers through EconomyContext, so a test can change the tables
 * in place. A derived test fills config after the base SetUp and then calls Start. From there Run
 * moves the game by whole frames, while MoveDevice moves the device clock alone.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/EngineFixture.h"
#include "engine/app/Application.h"
#include "engine/app/DeviceClock.h"
#include "engine/app/ManualClock.h"
#include "engine/scene/SceneObject.h"
#include "game/core/SingletonRegistry.h"
#include "game/core/TimerService.h"
#include "game/economy/BusinessService.h"
#include "game/economy/CharacterService.h"
#include "game/economy/EconomyContext.h"
#include "game/economy/IEconomyConfig.h"
#include "game/economy/MultiBuyService.h"
#include "game/player/UserData.h"
#include "game/services/BossService.h"

namespace game::testing {

// A configuration held in the test.
class TableEconomyConfig : public IEconomyConfig {
 public:
  const std::vector<BusinessConfig>& BusinessConfigs() const override { return businesses; }
  const std::vector<CharacterConfig>& CharacterConfigs() const override { return characters; }
  // Returns the first entry with this id, or null when the season lacks the business. The pointer
  // leads into the season vector, so adding or removing entries can invalidate it.
  const ActiveBusinessConfig* FindActiveBusinessById(int businessId) const override {
    for (const ActiveBusinessConfig& active : season) {
      if (active.RelativeBusinessId() == businessId) {
        return &active;
      }
    }
    return nullptr;
  }
  // Rarity and type are ignored, so cards and characters share one table. An index outside it
  // gives null: with three entries, 0 to 2 are found and 3 is not.
  const UpgradeCost* GetUpgradeCostsByRarity(ItemRarity, int index, UpgradeableType) const override {
    return index >= 0 && index < static_cast<int>(costs.size()) ? &costs[static_cast<std::size_t>(index)] : nullptr;
  }

  std::vector<BusinessConfig> businesses;
  std::vector<CharacterConfig> characters;
  std::vector<ActiveBusinessConfig> season;
  std::vector<UpgradeCost> costs;
};

inline UpgradePerk Perk(BonusType type, double amount) {
  UpgradePerk perk;
  perk._upgradeBonusType = type;
  perk._upgradeBonusAmount = amount;
  return perk;
}

inline Breakpoint BreakpointAt(int level, UpgradePerk perk, std::string rewardIds = "") {
  Breakpoint breakpoint;
  breakpoint.level = level;
  breakpoint.upgrade = perk;
  breakpoint.rewardIds = std::move(rewardIds);
  return breakpoint;
}

// Business 1: payout 10 over 60 s, prices [100, 150, 200, 250, 300] then x1.1, breakpoints at
// 5 customers (speed x2) and 10 (revenue x3), automation for 0 cash once character 100 is level 1.
inline BusinessConfig WorkedBusiness(int id = 1, double duration = 60) {
  BusinessConfig config;
  config.ID = id;
  config.payout = 10;
  config.duration = duration;
  // With n customers the next one costs the entry at index n + 1: 200 with 1 customer, 250 with 2.
  // Past the last entry the price grows by costCoefficient, so 300 is followed by 330 and 363.
  config.costFrom0To100 = {100, 150, 200, 250, 300};
  config.costCoefficient = 1.1;
  config.displayname = "Lemonade";
  return config;
}

inline ActiveBusinessConfig WorkedSeasonEntry(int id = 1) {
  ActiveBusinessConfig active;
  // This id links the entry to the BusinessConfig with the same ID, so a test needs both for a
  // business.
  active._relativeBusinessId = id;
  active._breakpoints = {BreakpointAt(5, Perk(BonusType::SpeedProfit, 2)),
                         BreakpointAt(10, Perk(BonusType::RevenueProfit, 3))};
  active._autoCollectInfo._isSupportAutoCollect = true;
  active._autoCollectInfo._autoCollectCharacterId = 100;
  active._autoCollectInfo._requiredCharacterLevel = 1;
  return active;
}

// The tests pass 0 as businessId when the influence is not bound to one business. Without
// autoUnlocked the character starts locked.
inline CharacterConfig Manager(int id, InfluenceType influence, int businessId, std::vector<UpgradePerk> perks,
                               bool autoUnlocked = false) {
  CharacterConfig config;
  config.ID = id;
  config._influenceType = influence;
  config.influenceBusinessId = businessId;
  config._upgradeBonuses = std::move(perks);
  config._unlockState = autoUnlocked;
  return config;
}

// A clean engine with the game clock on a scene object, stepped at 10 frames per second (100 ms
// frames) on a manual device clock; a fresh player and services over the configuration `config`.
class EconomyFixture : public engine::testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // Drops the singletons of an earlier test, so that the services are created anew for this
    // player and configuration.
    ResetServices();
    // 10 frames per second must agree with FrameStep, 1000 / 10 = 100 ms, or Run would step the
    // wrong amount of time.
    engine::Application::SetTargetFrameRate(10);
    // The cast gives null if the current device clock is not a manual one, and the assertion then
    // ends this function.
    device = std::dynamic_pointer_cast<engine::ManualClock>(engine::DeviceClock::Current());
    ASSERT_NE(device, nullptr);
    timer = engine::SceneObject::Create("TimerService")->AddComponent<TimerService>().Get();
    user = std::make_shared<UserData>();
    EconomyContext& context = EconomyContext::Current();
    // Assigning a fresh context clears the callbacks and pointers of earlier tests. It has to come
    // before the fields are set, or it would wipe them again.
    context = EconomyContext{};
    context.userData = user.get();
    context.config = &config;
    context.timer = timer;
    BossService::RegisterFighterCallbacks();
  }
  void TearDown() override {
    // The services go first, while the context still points at a live user, configuration and
    // timer. The engine goes last, because the timer sits on one of its scene objects.
    ResetServices();
    EconomyContext::Current() = EconomyContext{};
    // Hooks set by a test may capture the fixture, so they must not outlive it.
    UserData::Services() = PlayerServiceHooks{};
    EngineFixture::TearDown();
  }
  static void ResetServices() { SingletonRegistry::ResetAllForTests(); }

  // The start-up order of the economy.
  void Start() {
    // Businesses come first because the characters' boosts are applied to them.
    BusinessService::Instance().Initialize();
    CharacterService::Instance().Initialize();
  }
  // Start must have run and the id must be in the configuration, since the result is dereferenced
  // after the check.
  Business& MapBusiness(int id = 1) {
    Business* business = BusinessService::Instance().FindBusinessInMapById(id);
    EXPECT_NE(business, nullptr);
    return *business;
  }
  DateTime Now() const { return timer->UtcNow(); }
  void SetCash(double cash) { user->CurrentUserVariedData()->SetCash(cash); }
  double Cash() { return user->Cash(); }

  // Frames of 100 ms until `span` has passed.
  void Run(TimeSpan span) {
    // The division drops a partial frame: 250 ms runs 2 frames, and a span below 100 ms runs none.
    for (std::int64_t frames = span.ticks / FrameStep.ticks; frames > 0; --frames) {
      engine::Application::StepFrame();
    }
  }
  // Moves the device clock without a frame, as time passing while the game is closed.
  void MoveDevice(TimeSpan step) {
    // A tick is 100 ns, hence the factor: 1 s is 10,000,000 ticks or 1,000,000,000 ns. The cast
    // then cuts to the resolution of the system clock.
    device->Advance(std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::nanoseconds(step.ticks * 100)));
  }

  static constexpr TimeSpan FrameStep = TimeSpan::FromMilliseconds(100);
  TableEconomyConfig config;
  std::shared_ptr<engine::ManualClock> device;
  // Belongs to its scene object, not to the fixture, and is valid until the engine is torn down.
  TimerService* timer = nullptr;
  std::shared_ptr<UserData> user;
};

}  // namespace game::testing
