/*
 * Estimates how long a season lasts by playing it in fixed time steps with a simple greedy player.
 * Each step moves the clock, pays out finished business cycles, buys offers until the best one is
 * too dear, then checks the current goal of each of the three goal lists. These parts feed each
 * other: income pays for customers, customers pass breakpoints, and breakpoints and claimed goals
 * give cash and managers that raise income further. Nothing here is random, so the same season and
 * businesses give the same report.
 */
#include "tests/game/core/ContentPacing.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>

namespace game::content {
namespace {

constexpr double kStep = 0.05;             // seconds of simulated time per step
constexpr double kTapDelay = 0.5;          // a manual business is collected this long after its cycle ends
constexpr double kPlayerActionSeconds = 20;  // store, gallery and trade goals: the player needs a moment
constexpr double kGiveUpSeconds = 4 * 3600;

// Keeps empty parts: an empty text gives one empty string, and "4;" gives "4" and "". When no
// separator is left, find returns npos, which min turns into the text's end, so start then passes
// the size and the loop stops.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find(separator, start), text.size());
    parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

// The middle of "a" or "a|b".
double Middle(const std::string& amount) {
  const auto parts = Split(amount, '|');
  return parts.size() == 2 ? (std::stod(parts[0]) + std::stod(parts[1])) / 2 : std::stod(parts[0]);
}

// The state of one business during play. The two config pointers refer to objects owned by the
// caller, which must outlive the simulation.
struct Site {
  const BusinessConfig* config = nullptr;
  const ActiveBusinessConfig* active = nullptr;
  int customers = 0;
  bool built = false;
  bool automated = false;
  double readyAt = 0;
  int collections = 0;
  double revenue = 1;  // milestone products
  double speed = 1;
  std::size_t nextBreakpoint = 0;
};

class Simulation {
 public:
  Simulation(const SeasonConfig& season, const std::vector<BusinessConfig>& businesses) : season_(season) {
    for (const auto& active : season.ActiveBusinessConfigs()) {
      Site site;
      site.active = &active;
      for (const auto& business : businesses) {
        if (business.Id() == active.RelativeBusinessId()) site.config = &business;
      }
      sites_.push_back(site);
    }
    // Starting cash can be spent but is not counted in earned_, so money goals and cashEarned see
    // only collections and rewards.
    cash_ = season.StartingCash();
    lists_ = {&season.GoalConfig().EasyGoalItemsConfig, &season.GoalConfig().MediumGoalItemsConfig,
              &season.GoalConfig().HardGoalItemsConfig};
  }

  PacingReport Run() {
    PacingReport report;
    double lastPurchase = 0;
    while (now_ < kGiveUpSeconds && claimed_ < season_.RequireReachGoalCount()) {
      now_ += kStep;
      Produce();
      while (BuyBest()) {
        report.longestWaitSeconds = std::max(report.longestWaitSeconds, now_ - lastPurchase);
        lastPurchase = now_;
      }
      ClaimGoals();
    }
    report.completed = claimed_ >= season_.RequireReachGoalCount();
    report.minutes = now_ / 60;
    report.cashEarned = earned_;
    return report;
  }

 private:
  // Managers' first-level perks: the common one speeds its business up, the rare one raises its revenue.
  double Duration(const Site& s) const {
    // With a 10 second cycle, speed 2 and the manager present, this gives 10 / 2 / 1.25 = 4
    // seconds.
    const double manager = managers_.contains(s.config->CommonCharacterId()) ? 1.25 : 1;
    return s.config->Duration() / s.speed / manager;
  }
  double Revenue(const Site& s, int customers) const {
    const double owner = managers_.contains(s.config->RareCharacterId()) ? 1.5 : 1;
    return s.config->BaseProfit() * s.revenue * owner * customers;
  }
  double AutomatedPerSecond() const {
    double sum = 0;
    for (const auto& s : sites_) {
      if (s.built && s.automated) sum += Revenue(s, s.customers) / Duration(s);
    }
    return sum;
  }

  void Earn(double amount) {
    cash_ += amount;
    earned_ += amount;
  }

  void Produce() {
    for (auto& s : sites_) {
      if (!s.built) continue;
      if (s.automated) {
        // More than one cycle can end within a step, so this loop pays each of them. Adding to
        // readyAt rather than restarting from now_ keeps the rate exact whatever the step size.
        while (now_ >= s.readyAt) {
          Earn(Revenue(s, s.customers));
          ++s.collections;
          s.readyAt += Duration(s);
        }
      } else if (now_ >= s.readyAt + kTapDelay) {
        Earn(Revenue(s, s.customers));
        ++s.collections;
        // The next manual cycle starts at the tap, so the delay is lost time: a 10 second business
        // pays about every 10.5 seconds.
        s.readyAt = now_ + Duration(s);
      }
    }
  }

  // Buys the offer with the most revenue per second for its price; false when it is not affordable yet.
  bool BuyBest() {
    Site* best = nullptr;
    double bestValue = -1;
    double bestCost = 0;
    for (std::size_t i = 0; i < sites_.size(); ++i) {
      Site& s = sites_[i];
      if (!s.built) {
        if (i == 0 || sites_[i - 1].built) {
          const double cost = s.config->BuildCost();
          const double value = s.config->BaseProfit() / s.config->Duration() / cost;
          if (value > bestValue) best = &s, bestValue = value, bestCost = cost;
        }
        continue;
      }
      const auto& automation = s.active->AutoCollectInfo();
      // Automation skips the ranking and is bought at once. When it is too dear, the scan goes on
      // and the cash may still go to another offer.
      if (!s.automated && automation.IsSupportAutoCollect() && managers_.contains(automation.AutoCollectCharacterId()) &&
          automation.AutoCollectCost() <= cash_) {
        cash_ -= automation.AutoCollectCost();
        s.automated = true;
        return true;
      }
      const double cost = s.config->costAtLevel(s.customers + 1);
      double revenue = 1, speed = 1;
      const auto& breakpoints = s.active->breakpoints();
      if (s.nextBreakpoint < breakpoints.size() && s.customers + 1 >= breakpoints[s.nextBreakpoint].level) {
        const auto& perk = breakpoints[s.nextBreakpoint].Upgrade();
        (perk.UpgradeBonusType() == BonusType::RevenueProfit ? revenue : speed) = perk.UpgradeBonusAmount();
      }
      // Compares income per second after and before one more customer. A breakpoint reached by
      // that customer counts too: with 1 per customer and second, going from 9 to 10 with a bonus
      // of 2 gains 20 - 9 = 11 instead of 1.
      const double gain = Revenue(s, s.customers + 1) * revenue * speed / Duration(s) - Revenue(s, s.customers) / Duration(s);
      if (gain / cost > bestValue) best = &s, bestValue = gain / cost, bestCost = cost;
    }
    // When the best offer is too dear the player saves for it; a cheaper one is not bought
    // instead.
    if (!best || bestCost > cash_) return false;
    cash_ -= bestCost;
    if (!best->built) {
      best->built = true;
      best->customers = 1;
      best->readyAt = now_ + Duration(*best);
      return true;
    }
    ++best->customers;
    const auto& breakpoints = best->active->breakpoints();
    if (best->nextBreakpoint < breakpoints.size() && best->customers >= breakpoints[best->nextBreakpoint].level) {
      const Breakpoint& passed = breakpoints[best->nextBreakpoint++];
      (passed.Upgrade().UpgradeBonusType() == BonusType::RevenueProfit ? best->revenue : best->speed) *= passed.Upgrade().UpgradeBonusAmount();
      ++milestones_;
      Reward(passed.RewardIds());
    }
    return true;
  }

  // Credits what the economy feels: cash (at the middle of its range) and named characters.
  void Reward(const std::string& awardIds) {
    if (awardIds.empty()) return;
    for (const auto& id : Split(awardIds, ';')) {
      for (const auto& entry : season_.RewardConfig().RewardItemConfigs) {
        if (entry.AwardID != std::stoi(id)) continue;
        const auto fields = Split(entry.AwardInfo, ':');
        if (entry.IsCashReward()) {
          double amount = Middle(fields[2]);
          // With "0" in the fourth field the amount is seconds of automated income: "30|90" has
          // the middle 60, which at 5 per second pays 300. With no automated income, the fifth
          // field is paid as it stands.
          if (fields.size() >= 5 && fields[3] == "0") {
            const double perSecond = AutomatedPerSecond();
            amount = perSecond > 0 ? perSecond * amount : std::stod(fields[4]);
          }
          Earn(amount);
        } else if (fields[0] == "3" && fields[1].find('(') == std::string::npos) {
          managers_.insert(std::stoi(fields[1]));
        }
        break;  // the first alternative stands for the draw
      }
    }
  }

  const Site* SiteOf(const std::string& id) const {
    for (const auto& s : sites_) {
      if (s.config->Id() == std::stoi(id)) return &s;
    }
    return nullptr;
  }

  // Goals that count events or money compare running totals with the values saved when the list's
  // previous goal was claimed, so earlier progress does not count. Building, automation and
  // customer goals look at the present state.
  bool Reached(std::size_t list) {
    const GoalItemConfig& goal = (*lists_[list])[next_[list]];
    const auto p = Split(goal.Parameter(), '#');
    const auto count = [&](std::size_t i) { return std::stod(p[i]); };
    switch (goal.GoalType()) {
      case GoalType::BusinessBuild: return SiteOf(p[0])->built;
      case GoalType::BusinessAutoCollection: return SiteOf(p[0])->automated;
      case GoalType::TheBusinessCustomerRequirement: return SiteOf(p[0])->customers >= count(1);
      case GoalType::BusinessCollection: {
        const Site* s = SiteOf(p[0]);
        return s->collections - collectionsAtStart_[list][s->config->Id()] >= count(1);
      }
      case GoalType::BusinessesCustomerRequirement:
        // "3#25" needs at least 3 businesses with 25 or more customers each.
        return std::count_if(sites_.begin(), sites_.end(), [&](const Site& s) { return s.customers >= count(1); }) >= count(0);
      case GoalType::TotalCustomerRequirement: {
        int total = 0;
        for (const auto& s : sites_) total += s.customers;
        return total >= count(0);
      }
      case GoalType::MilestoneTotalRequirement: return milestones_ - milestonesAtStart_[list] >= count(0);
      case GoalType::MoneyCollection: {
        // The target is fixed on the first check, with a negative value meaning not set yet;
        // otherwise growing income would keep moving it. With a first part other than "1" it is a
        // time in seconds: 60 at 5 per second asks for 300. Without automated income, the first
        // built business with a non-zero rate sets the pace.
        if (moneyTarget_[list] < 0) {
          double base = AutomatedPerSecond();
          for (const auto& s : sites_) {
            if (base == 0 && s.built) base = std::max(base, Revenue(s, s.customers) / Duration(s));
          }
          moneyTarget_[list] = p[0] == "1" ? count(1) : base * count(1);
        }
        return earned_ - earnedAtStart_[list] >= moneyTarget_[list];
      }
      default: return now_ - activeSince_[list] >= kPlayerActionSeconds;
    }
  }

  void ClaimGoals() {
    for (std::size_t list = 0; list < 3; ++list) {
      if (next_[list] >= lists_[list]->size() || !Reached(list)) continue;
      ++claimed_;
      // The reward is credited before the values below are saved, so its cash does not count
      // towards the list's next goal.
      Reward((*lists_[list])[next_[list]].GoalReward());
      ++next_[list];
      activeSince_[list] = now_;
      milestonesAtStart_[list] = milestones_;
      earnedAtStart_[list] = earned_;
      moneyTarget_[list] = -1;
      for (const auto& s : sites_) collectionsAtStart_[list][s.config->Id()] = s.collections;
    }
  }

  const SeasonConfig& season_;
  std::vector<Site> sites_;
  std::set<int> managers_;
  double cash_ = 0;
  double earned_ = 0;
  double now_ = 0;
  int milestones_ = 0;
  int claimed_ = 0;
  std::vector<const std::vector<GoalItemConfig>*> lists_;
  std::size_t next_[3] = {0, 0, 0};
  double activeSince_[3] = {0, 0, 0};
  int milestonesAtStart_[3] = {0, 0, 0};
  double earnedAtStart_[3] = {0, 0, 0};
  double moneyTarget_[3] = {-1, -1, -1};
  // Per list, by business id. A missing id reads as 0, which suits the first goal of a list.
  std::map<int, int> collectionsAtStart_[3];
};

}  // namespace

PacingReport SimulateSeason(const SeasonConfig& season, const std::vector<BusinessConfig>& businesses) {
  return Simulation(season, businesses).Run();
}

}  // namespace game::content
