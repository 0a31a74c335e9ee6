#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "game/core/Singleton.h"
#include "game/core/TimerService.h"
#include "game/core/config/TradeItemConfig.h"
#include "game/services/EventType.h"
#include "game/services/trade/TradeInfo.h"

namespace game {

class Business;
class IUpgradeable;

// The trader of the map: one offer at a time, drawn by weight from the trade configuration and
// filled with cards the player can use, kept in the town's saved record until it is accepted or
// declined; then a cooldown (2 hours, 5 seconds in the event town) before the next. In the event
// town the trader waits for 50 customers on the first map business. Main thread only.
class TradeService : public Singleton<TradeService> {
 public:
  static constexpr int MainTownIntervalInSeconds = 7200;
  static constexpr int EventTownIntervalInSeconds = 5;
  static constexpr int EventTownRequiredCustomers = 50;

  // Takes its task off the clock.
  ~TradeService();

  void Initialize();
  void RefreshTradeState();

  bool TradeAvailable() const { return _tradeAvailable; }
  // The offer on show, or none.
  const std::shared_ptr<game::TradeInfo>& TradeInfo() const { return _curTradeInfo; }
  // Only for the very offer on show.
  bool CanAffordTrade(const std::shared_ptr<game::TradeInfo>& info) const;
  bool MakeADeal(const std::shared_ptr<game::TradeInfo>& info);
  // Declines the offer on show.
  void FuckOff();
  // Moves the end of a running cooldown earlier.
  void SkipTime(float hours);
  static int TradeIntervalTimeInSeconds();
  // One configuration by weight; none, with a log line, for a list that is empty or weighs nothing.
  static const TradeItemConfig* DrawTradeItemConfig(const std::vector<TradeItemConfig>& configs);
  // The configuration filled with cards the player can use; none when it cannot be filled yet.
  std::optional<game::TradeInfo> GenerateNewTradeInfo(const TradeItemConfig& config) const;

  engine::Event<bool> OnTradeStateUpdate;

 private:
  void OnNewEventUnlocked(EventType type);
  void OnContentChanged();
  void OnAscensionFinished();
  void OnUpgradeableUnlocked(IUpgradeable& item);
  void OnGatedCustomersAdded(Business& business);
  // True while the event town's trader still waits for customers.
  bool IsGated();
  void HoldOffer(const game::TradeInfo& info);
  void StartCooldown();
  void ScheduleTradeRefreshTimer(DateTime time);
  void DropMutedConfig();
  void EnableTrade();
  void DisableTrade();

  std::shared_ptr<game::TradeInfo> _curTradeInfo;
  TimerService::TaskPtr _tradeRefreshTimer;
  bool _tradeAvailable = false;
  std::optional<TradeItemConfig> _muteTradeItemConfig;
  engine::Event<IUpgradeable&>::Token _unlockToken = 0;
  engine::Event<EventType>::Token _newEventToken = 0;
  // The gated business's customer subscription: one at a time.
  Business* _gatedBusiness = nullptr;
  engine::Event<Business&>::Token _gatedToken = 0;
};

}  // namespace game
