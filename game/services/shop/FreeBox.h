#pragma once

#include "engine/core/Event.h"
#include "game/core/TimerService.h"
#include "game/services/shop/ClaimableFreeBox.h"
#include "game/services/shop/CommonStoreBox.h"

namespace game {

// The box opened without cost once its countdown (4 h in the main town, 2 h in the event town)
// has run out. In the main town a longer wait adds cola; saved friends add cola in both towns.
// The countdown is rebuilt from the last opening whenever the box is made.
class FreeBox : public CommonStoreBox {
 public:
  static constexpr int PermanentCountDownHours = 4;
  static constexpr int EventCountDownHours = 2;
  static constexpr int MaxRevenueHours = 24;
  static constexpr int MaxValueInRevenueHours = 12;
  static constexpr int MinValueInRevenueHours = 8;

  explicit FreeBox(const game::BoxConfig& boxConfig);
  ~FreeBox() override;
  FreeBox(const FreeBox&) = delete;
  FreeBox& operator=(const FreeBox&) = delete;

  int CountDownHours() const;
  TimeSpan MaxTimeSpan() const { return TimeSpan::FromHours(CountDownHours()); }
  TimeSpan RemainTimeSpan() const;
  bool IsStoreFreeBoxAvailable() const { return RemainTimeSpan() <= TimeSpan::Zero(); }
  // The last opening plus the countdown; the minimum date-time when never opened.
  DateTime NextAvailableOpenTime();

  int GetCoinsCost() override { return 0; }
  bool CanClaim() override { return IsStoreFreeBoxAvailable(); }
  bool IsSpecialReward() override { return false; }
  std::shared_ptr<game::RewardInfo> RewardInfo() override;
  std::optional<game::ChanceOfGettingInfo> ChanceOfGettingInfo() override;
  // Stamps the opening and starts the countdown again.
  void Claim() override;
  void Reset() override;

  engine::Event<bool> OnFreeBoxAvailableStateChanged;
  // The box as the red dots read it; lives as long as the box.
  ClaimableFreeBox& Claimable() { return _claimable; }

 private:
  void OnStoreFreeBoxAvailable();

  TimerService::TaskPtr _storeFreeBoxTimerTask;
  ClaimableFreeBox _claimable{*this};
};

}  // namespace game
