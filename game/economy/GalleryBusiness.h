#pragma once

#include <array>
#include <memory>

#include "game/core/config/BusinessConfig.h"
#include "game/economy/BonusSource.h"
#include "game/economy/CommonUpgradeable.h"
#include "game/player/GalleryBusinessData.h"

namespace game {

// A business card: its level and cards, and the bonus products (by source and type) from which
// the business's revenue and cycle length are computed.
class GalleryBusiness : public CommonUpgradeable {
 public:
  GalleryBusiness(std::shared_ptr<game::GalleryBusinessData> data, const game::BusinessConfig& config);

  UpgradeableType GetUpgradeableType() override { return UpgradeableType::Business; }
  const std::shared_ptr<game::GalleryBusinessData>& GalleryBusinessData() const { return _data; }
  const game::BusinessConfig& BusinessConfig() const { return _config; }

  // Cash of one cycle: for all customers when the business is built on the current map, else for one.
  double ProductionRevenue();
  // Seconds of one cycle.
  double Duration();
  void ProfitBonus(BonusSource source, const UpgradePerk& perk);
  // 1 when absent.
  double GetRevenueProfit(BonusSource source, BonusType type) const;
  void DropMilestoneProfit();
  // True when the current season has no entry for this business.
  bool BusinessTense() const;

 protected:
  void ConsumeBonus(const std::vector<UpgradePerk>& perks) override;
  UpgradeBonusInfo CacheUpgradeBonusInfo() override;

 private:
  static constexpr std::size_t SourceCount = 3;
  static constexpr std::size_t TypeCount = 4;

  std::shared_ptr<game::GalleryBusinessData> _data;
  const game::BusinessConfig& _config;
  // Products by source and type; 1 stands for none.
  std::array<std::array<double, TypeCount>, SourceCount> _bonusDictionary;
  double _milestoneRevenueProfit = 1;
  double _characterRevenueProfit = 1;
  double _businessRevenueProfit = 1;
  double _milestoneSpendProfit = 1;
  double _characterSpendProfit = 1;
  double _businessSpendProfit = 1;
};

}  // namespace game
