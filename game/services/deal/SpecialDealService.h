#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "game/core/Singleton.h"
#include "game/core/TimerService.h"
#include "game/core/config/SpecialDealLocalItemConfig.h"
#include "game/services/RewardConfirmedAction.h"
#include "game/services/deal/SpecialDealItem.h"

namespace game {

class Business;
class IUpgradeable;

// Real-money bundles offered for a limited time when the season reaches a milestone: at most
// one on offer, each at most once per town, in ascending id order. A deal that was paid for
// stays on offer until its reward is claimed, and holds back newer triggers until then.
// Main thread only.
class SpecialDealService : public Singleton<SpecialDealService> {
 public:
  using PurchaseCallback = std::function<void(bool success)>;

  // Takes its task off the clock.
  ~SpecialDealService();

  void Initialize();
  void RefreshSpecialDealStatus();
  // Starts the newest deal whose trigger is met, unless a paid deal waits for its claim.
  void RefreshSpecialDealFromWillCome();

  const std::shared_ptr<SpecialDealItem>& CurActiveSpecialDealItem() const { return _specialDealItem; }
  // Only for the deal on offer; the goods are marked bought on the store's answer.
  void PurchaseSpecialDeal(const std::shared_ptr<SpecialDealItem>& item, PurchaseCallback callback);
  void ClaimSpecialDeal(const std::shared_ptr<SpecialDealItem>& item, const RewardConfirmedAction& confirm);

  engine::Event<> OnSpeicalDealStatusUpdate;

 private:
  void HandleActiveBusinessChanged(const std::vector<Business*>& businesses);
  void HandleUpgradeableUnlocked(IUpgradeable& item);
  void HandleOnContentChanged();
  void HandleAscensionFinished() { RefreshSpecialDealStatus(); }
  void RefreshSpecialDealFromOld();
  static bool IsTriggerMet(const SpecialDealLocalItemConfig& config);
  // The town's deal is paid and unclaimed, or its purchase is under way.
  bool IsPaidDealWaiting() const;
  void Offer(const std::shared_ptr<SpecialDealItem>& item);
  void ArmExpiry(DateTime expiry);
  void DropExpiry();
  void OnSpecialDealExpired();
  bool InHistory(const std::shared_ptr<SpecialDealItem>& item) const;
  void LogEvent(const char* name, const std::string& value) const;

  std::vector<const SpecialDealLocalItemConfig*> _specialDealItemsWillCome;
  std::shared_ptr<SpecialDealItem> _specialDealItem;
  bool _hasReadLastActiveSpecialDeal = false;
  TimerService::TaskPtr _specialDealTimer;
  std::vector<std::shared_ptr<SpecialDealItem>> _historyActivedDealItems;
  std::shared_ptr<SpecialDealItem> _purchasingItem;
};

}  // namespace game
