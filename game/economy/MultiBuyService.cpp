/*
 * Prices customer purchases and picks how many one tap buys. GetCost runs the current mode: one
 * customer, or the result of FindMax cut back to the next breakpoint. Every price goes through
 * GetLevelUpTotalCost, which turns customer counts into table levels and lets SumOfLevels add them
 * from cached running sums, or from a geometric series past the table's end. Mode changes and
 * cache clearing raise the same event.
 */
#include "game/economy/MultiBuyService.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/economy/Business.h"
#include "game/economy/EconomyContext.h"
#include "game/player/UserData.h"

namespace game {
namespace {

constexpr std::int64_t MaxQuantity = std::numeric_limits<std::int32_t>::max();

// Without a user nothing is affordable, so FindMax then reports a quantity of 1 with its price.
bool Affordable(double price) {
  UserData* user = EconomyContext::Current().userData;
  return user && user->CanAfford(UserData::Currency::Cash, price);
}

}  // namespace

// [Mode]

void MultiBuyService::Initialize() {
  UpdateText();
  OnMultiBuyStateChanged.Invoke();
}

void MultiBuyService::Next() {
  _multiBuyState = _multiBuyState == MultiBuyState::x1 ? MultiBuyState::Max : MultiBuyState::x1;
  UpdateText();
  OnMultiBuyStateChanged.Invoke();
}

void MultiBuyService::UpdateText() { _multiBuyText = _multiBuyState == MultiBuyState::x1 ? "x1" : "MAX"; }

void MultiBuyService::ClearCachedLevelUpPrices() {
  // The sums are rebuilt on the next price request. The references TableOf returns point into this
  // map, so none may be held across this call.
  _cachedLevelUpPricesPerBusiness.clear();
  OnMultiBuyStateChanged.Invoke();
}

// [Prices]

const MultiBuyService::PriceTable& MultiBuyService::TableOf(const Business& business) {
  PriceTable& table = _cachedLevelUpPricesPerBusiness[business.BusinessID()];
  const BusinessConfig& config = business.BusinessConfig();
  // The cache notices a different config object for the same id, but not new values inside the
  // same object; those need ClearCachedLevelUpPrices.
  if (table.config != &config) {
    table.config = &config;
    const std::size_t n = config.CostFrom0To100().size();
    table.prefix.assign(n + 1, 0.0);
    for (std::size_t level = 1; level <= n; ++level) {
      // prefix[0] stays 0, so levels a..b cost prefix[b] - prefix[a - 1] even when a is 1.
      table.prefix[level] = table.prefix[level - 1] + config.costAtLevel(static_cast<int>(level));
    }
  }
  return table;
}

double MultiBuyService::SumOfLevels(const PriceTable& table, std::int64_t first, std::int64_t last) {
  const BusinessConfig& config = *table.config;
  const std::int64_t n = static_cast<std::int64_t>(table.prefix.size()) - 1;
  if (n <= 0 || last < first) {
    return 0;
  }
  double sum = 0;
  // A range that crosses the end of the table is split: the part up to n comes from the running
  // sums, the rest starts at n + 1.
  if (first <= n) {
    sum += table.prefix[static_cast<std::size_t>(std::min(last, n))] - table.prefix[static_cast<std::size_t>(first - 1)];
    first = n + 1;
  }
  if (last < first) {
    return sum;
  }
  // Beyond the table each level costs the last entry grown by the coefficient once more.
  if (first == last && first <= std::numeric_limits<int>::max()) {
    return sum + config.costAtLevel(static_cast<int>(first));
  }
  const double lastEntry = config.CostFrom0To100().back();
  const double coefficient = config.costCoefficient;
  const double count = static_cast<double>(last - first + 1);
  // With a last entry of 100 and a coefficient of 1.1, levels n + 1 and n + 2 cost 110 and 121;
  // the series below gives 110 * 2.1 = 231.
  const double firstPrice = lastEntry * std::pow(coefficient, static_cast<double>(first - n));
  // The series formula would divide by zero here; equal prices simply multiply.
  if (coefficient == 1.0) {
    return sum + firstPrice * count;
  }
  const double growth = coefficient - 1.0;
  // (c^count - 1) / (c - 1), without the cancellation of coefficients near 1.
  const double series = coefficient > 0 ? std::expm1(count * std::log1p(growth)) / growth
                                        : (std::pow(coefficient, count) - 1.0) / growth;
  return sum + firstPrice * series;
}

double MultiBuyService::GetLevelUpTotalCost(Business& business, int count) {
  if (count <= 0) {
    return 0;
  }
  ++_priceEvaluations;
  const PriceTable& table = TableOf(business);
  // Buying the customer that brings the count from c to c + 1 costs the table's level c + 2.
  const std::int64_t customers = business.CustomerCount();
  // With 7 customers and a count of 3 this sums levels 9 to 11.
  return SumOfLevels(table, customers + 2, customers + 1 + count);
}

// [Buy modes]

double MultiBuyService::GetCost(Business& business, int& quantity) {
  return GetMultipleLevelUpCost(_multiBuyState, business, quantity);
}

double MultiBuyService::GetMultipleLevelUpCost(MultiBuyState mode, Business& business, int& quantity) {
  switch (mode) {
    case MultiBuyState::x1:
      quantity = 1;
      return GetLevelUpTotalCost(business, 1);
    case MultiBuyState::Max: {
      double price = FindMax(business, quantity);
      const std::int64_t missing = std::int64_t{business.CurrentBreakpointLevel()} - business.CustomerCount();
      // Max stops at the breakpoint: with 20 customers, a breakpoint of 25 and cash for 12, the
      // quantity becomes 5 and is priced again. At or past the breakpoint the quantity stays as
      // found.
      if (quantity != 0 && missing > 0 && missing < quantity) {
        quantity = static_cast<int>(missing);
        price = GetLevelUpTotalCost(business, quantity);
      }
      return price;
    }
  }
  return 0;
}

double MultiBuyService::FindMax(Business& business, int& quantity) {
  const double first = GetLevelUpTotalCost(business, 1);
  // The returned price may therefore exceed the cash; a caller can't take the result as proof that
  // it can be paid.
  if (!Affordable(first)) {
    quantity = 1;
    return first;
  }
  // Grow by doubling from 100 until a quantity is too dear or the cap is affordable, then halve
  // the gap: lo stays affordable, hi does not.
  std::int64_t lo = 1;
  double loPrice = first;
  std::int64_t hi = 100;
  while (true) {
    hi = std::min(hi, MaxQuantity);
    const double price = GetLevelUpTotalCost(business, static_cast<int>(hi));
    if (!Affordable(price)) {
      break;
    }
    lo = hi;
    loPrice = price;
    if (hi == MaxQuantity) {
      quantity = static_cast<int>(hi);
      return price;
    }
    hi *= 2;
  }
  // If 250 are affordable, the doubling leaves lo at 200 and hi at 400, and the halving ends at lo
  // 250, hi 251. This relies on the price not falling as the quantity grows.
  while (hi - lo > 1) {
    const std::int64_t mid = lo + (hi - lo) / 2;
    const double price = GetLevelUpTotalCost(business, static_cast<int>(mid));
    if (Affordable(price)) {
      lo = mid;
      loPrice = price;
    } else {
      hi = mid;
    }
  }
  quantity = static_cast<int>(lo);
  return loPrice;
}

}  // namespace game
