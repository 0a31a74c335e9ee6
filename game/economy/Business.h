#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/core/DateTime.h"
#include "game/core/TimeSpan.h"
#include "game/core/TimerTask.h"
#include "game/core/config/ActiveBusinessConfig.h"
#include "game/core/config/BusinessConfig.h"
#include "game/economy/MissedRevenueInfo.h"
#include "game/player/BusinessData.h"

namespace game {

class GalleryBusiness;
class RewardInfo;
class UserVariedData;

// One business of the current season on the map: built with cash, customers bought with cash,
// production cycles on the game clock's timer tasks, collected by tap or by its automation,
// breakpoints at set customer counts, and the cycles it completed while the town was away.
// Nothing is ticked: one timer task per producing business, plus a 0.5 s batch timer for cycles
// of 0.5 s or less. Main thread only.
//
// A handler of one of its events may rebuild the map (a season move, a town switch), which resets
// this business: the service then holds it no longer, and the operation under way keeps it alive
// and stops at its next step.
class Business : public std::enable_shared_from_this<Business> {
 public:
  // Automated cycles at most this long (seconds) pay in batches at this interval.
  static constexpr double MinCollectionIntervalTime = 0.5;

  Business(const game::BusinessConfig& config, std::shared_ptr<BusinessData> data);
  ~Business();
  Business(const Business&) = delete;
  Business& operator=(const Business&) = delete;

  // [Properties]
  int BusinessID() const { return _businessConfig.Id(); }
  const game::BusinessConfig& BusinessConfig() const { return _businessConfig; }
  const std::string& DisplayName() const { return _businessConfig.DisplayName(); }
  const std::shared_ptr<BusinessData>& Data() const { return _businessData; }
  bool IsBuilt() { return _businessData->IsBuilt(); }
  std::int32_t CustomerCount() { return _businessData->CustomerCount(); }
  bool IsCashWaiting() { return _businessData->IsCashWaiting(); }
  bool hasAutoCollect() { return _businessData->HasAutoCollect(); }
  DateTime ProductionStartingTime() { return _businessData->ProductionStartingTime(); }
  double BuildCost() const { return _businessConfig.BuildCost(); }
  // Seconds of one cycle, and cash of one cycle, at this moment.
  double ProductionDuration() const;
  double ProductionRevenue() const;
  // Automated: revenue over duration; otherwise 0.
  double PerSecondRevenue();
  bool IsProducing() const;
  // While producing the cycle's progress; otherwise 1 when cash waits, else 0.
  float ProductingPercent();
  // 2147483647 when every breakpoint is passed.
  int CurrentBreakpointLevel() const;
  int LastBreakpointLevel() const;
  int ReachedBreakpointCount() const;
  std::vector<UpgradePerk> BreakPointBonuses() const { return _breakPointBonuses; }
  const game::ActiveBusinessConfig* ActiveBusinessConfig() const { return _activeBusinessConfig; }

  // [Operations]
  bool Build();
  bool CanPurchase();
  void AddCustomers(int quantity, double cost);
  void StartProduction();
  void HandleProductionComplete();
  void CollectProduction(bool directly);
  void MarkCollected();
  void OnMinIntervalCollectionTaskComplete();
  game::AutoCollectInfo GetAutoCollectInfo() const;
  bool CanUnlockAutoCollect();
  void UnlockAutoCollect();
  std::optional<MissedRevenueInfo> GetMissedRevenueInfo(DateTime endTime);
  void AwayResumeBusiness(const MissedRevenueInfo& info);
  void SkipTime(float hours);
  void OnProductionDurationChanged();
  double GetNextUpgradeCostAtLevel(int level, int offset) const;
  // Removes the timers; a batch not yet paid is paid to the business's own town first. The
  // business takes no further part: the service is dropping it.
  void Reset();
  void CancelProduction();

  // [Events]
  engine::Event<Business&> OnBusinessBuilt;
  engine::Event<Business&> OnProductionCompleted;
  engine::Event<Business&> OnCollected;
  engine::Event<Business&> OnCustomersAdded;
  engine::Event<const Breakpoint&, const std::shared_ptr<RewardInfo>&> OnBreakpointReached;
  engine::Event<Business&> OnAutoCollectUnlocked;

 private:
  // One cycle on the clock's tick grid; zero for a definition without a usable duration.
  TimeSpan CycleSpan() const;
  void InitBreakpoints();
  void UpdateBreakpointBonus(const Breakpoint& breakpoint);
  void PassCurrentBreakpoint();
  // Re-times a running cycle whose period no longer matches the cycle length.
  void RetimeWhenDurationChanged();
  void ArmProductionTimer(DateTime start, TimeSpan span);
  // The timer fires at most once a frame: the cycles shorter than a frame that ended since the
  // start of the one that completed join the batch, and the start and the timer move past them.
  void BatchCyclesEndedSince(DateTime completedStart);
  void RemoveTask(std::shared_ptr<TimerTask>& task);
  void PayToOwnTown(double amount);
  // Held by an operation while it calls out; none for a business the service does not share.
  std::shared_ptr<Business> KeepAlive() { return weak_from_this().lock(); }

  const game::BusinessConfig& _businessConfig;
  std::shared_ptr<BusinessData> _businessData;
  GalleryBusiness* _galleryBusiness = nullptr;
  const game::ActiveBusinessConfig* _activeBusinessConfig = nullptr;
  // The town the business was made for, to pay a batch left at a town switch.
  std::shared_ptr<UserVariedData> _town;
  const Breakpoint* _currentBreakpoint = nullptr;
  const Breakpoint* _lastBreakpoint = nullptr;
  std::vector<UpgradePerk> _breakPointBonuses;
  std::shared_ptr<TimerTask> _productionTimeTask;
  std::shared_ptr<TimerTask> _minIntervalCollectionTask;
  double _cachedOnCollectedAmount = 0;
  bool _wasReset = false;
};

}  // namespace game
