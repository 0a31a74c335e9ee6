/*
 * Keeps a business's profit and speed multipliers, one product per source and bonus type, and
 * works out its revenue and duration from them. Card upgrades arrive through ConsumeBonus, while
 * other sources call ProfitBonus directly. The products live on the card, so they also exist for a
 * business that is not on the map. Revenue and duration are computed afresh at each call, and a
 * speed change is reported to the map business at once.
 */
#include "game/economy/GalleryBusiness.h"

#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"
#include "game/economy/Business.h"
#include "game/economy/BusinessService.h"
#include "game/economy/EconomyContext.h"
#include "game/economy/IEconomyConfig.h"

namespace game {
namespace {

// Guards the array index and relies on None being the first and TapPowerProfit the last type. A
// type added outside that range would be ignored by ProfitBonus and read as 1.
bool KnownType(BonusType type) { return type >= BonusType::None && type <= BonusType::TapPowerProfit; }

// Writes the change line when one of the three products moved since the last evaluation.
void LogWhenChanged(int id, const char* const labels[3], const double now[3], double* last[3]) {
  // An exact comparison is enough, as the stored values are plain copies of earlier products.
  if (now[0] == *last[0] && now[1] == *last[1] && now[2] == *last[2]) {
    return;
  }
  for (int i = 0; i < 3; ++i) {
    *last[i] = now[i];
  }
  if (engine::Log::Enabled(engine::LogLevel::Debug)) {
    engine::Log::Debug(engine::Format("BusinessId:{0} ;{1}:{2} ;{3}:{4} ;{5}:{6}", id, labels[0], now[0], labels[1],
                                      now[1], labels[2], now[2]));
  }
}

}  // namespace

GalleryBusiness::GalleryBusiness(std::shared_ptr<game::GalleryBusinessData> data, const game::BusinessConfig& config)
    : CommonUpgradeable(*data, config), _data(std::move(data)), _config(config) {
  // Products start at the neutral 1 and must be set before the perks below multiply into them.
  for (auto& types : _bonusDictionary) {
    types.fill(1.0);
  }
  ApplyReachedPerks();
}

double GalleryBusiness::GetRevenueProfit(BonusSource source, BonusType type) const {
  const auto s = static_cast<std::size_t>(source);
  if (s >= SourceCount || !KnownType(type)) {
    return 1;
  }
  return _bonusDictionary[s][static_cast<std::size_t>(type)];
}

void GalleryBusiness::ProfitBonus(BonusSource source, const UpgradePerk& perk) {
  const auto s = static_cast<std::size_t>(source);
  if (s >= SourceCount || !KnownType(perk.UpgradeBonusType())) {
    return;
  }
  // Perks accumulate: 2 and then 3 from the same source leave 6. Nothing is undone singly, so
  // applying a perk twice counts it twice.
  _bonusDictionary[s][static_cast<std::size_t>(perk.UpgradeBonusType())] *= perk.UpgradeBonusAmount();
  if (perk.UpgradeBonusType() == BonusType::SpeedProfit) {
    // None is found while the card is being built in a rebuild, since the map was emptied first,
    // nor for a future-season card.
    if (Business* business = BusinessService::Instance().FindBusinessInMapById(_config.Id())) {
      business->OnProductionDurationChanged();
    }
  }
}

// Sends no duration change to the map business, so it belongs before the new map businesses are
// created, as RefreshActiveBusinesses does.
void GalleryBusiness::DropMilestoneProfit() {
  _bonusDictionary[static_cast<std::size_t>(BonusSource::FromMilestone)].fill(1.0);
}

double GalleryBusiness::ProductionRevenue() {
  static const char* const labels[3] = {"milestoneRevenueProfit", "characterRevenueProfit", "businessRevenueProfit"};
  const double products[3] = {GetRevenueProfit(BonusSource::FromMilestone, BonusType::RevenueProfit),
                              GetRevenueProfit(BonusSource::FromCharacterUpgrade, BonusType::RevenueProfit),
                              GetRevenueProfit(BonusSource::FromBusinessUpgrade, BonusType::RevenueProfit)};
  double* last[3] = {&_milestoneRevenueProfit, &_characterRevenueProfit, &_businessRevenueProfit};
  LogWhenChanged(_config.Id(), labels, products, last);
  // A base profit of 10 with products 2, 3 and 1 and double cash running gives 120; a built
  // business with 5 customers then yields 600.
  double revenue = _config.BaseProfit() * products[0] * products[1] * products[2] *
                   EconomyContext::Current().CurrentDoubleCashProfit();
  if (Business* business = BusinessService::Instance().FindBusinessInMapById(_config.Id());
      business && business->IsBuilt()) {
    // Without a built business the customer count is left out, so the result is the revenue for
    // one customer.
    revenue *= business->CustomerCount();
  }
  return revenue;
}

double GalleryBusiness::Duration() {
  static const char* const labels[3] = {"milestoneSpendProfit", "characterSpendProfit", "businessSpendProfit"};
  const double products[3] = {GetRevenueProfit(BonusSource::FromMilestone, BonusType::SpeedProfit),
                              GetRevenueProfit(BonusSource::FromCharacterUpgrade, BonusType::SpeedProfit),
                              GetRevenueProfit(BonusSource::FromBusinessUpgrade, BonusType::SpeedProfit)};
  double* last[3] = {&_milestoneSpendProfit, &_characterSpendProfit, &_businessSpendProfit};
  LogWhenChanged(_config.Id(), labels, products, last);
  // Speed products divide, so larger ones shorten the run: 12 with products 2, 3 and 1 becomes 2.
  return _config.Duration() / products[0] / products[1] / products[2];
}

// True when the current configuration has no active entry for this business, and also when there
// is no configuration at all.
bool GalleryBusiness::BusinessTense() const {
  const IEconomyConfig* config = EconomyContext::Current().config;
  return !config || config->FindActiveBusinessById(_config.Id()) == nullptr;
}

void GalleryBusiness::ConsumeBonus(const std::vector<UpgradePerk>& perks) {
  for (const UpgradePerk& perk : perks) {
    ProfitBonus(BonusSource::FromBusinessUpgrade, perk);
  }
}

UpgradeBonusInfo GalleryBusiness::CacheUpgradeBonusInfo() {
  UpgradeBonusInfo info = NextLevelBonusInfo();
  // A card's upgrade boosts its own business, so the influence is fixed to this id.
  info.InfluenceType = InfluenceType::OneBusiness;
  info.InfluenceBusinessId = _config.Id();
  return info;
}

}  // namespace game
