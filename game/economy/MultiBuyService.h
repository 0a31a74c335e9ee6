#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "game/core/Singleton.h"

namespace game {

class Business;
struct BusinessConfig;

// The buy mode of the customer buttons (one customer, or as many as the cash covers) and the
// price of several customers, from a per-business cache of the price table's running sums.
class MultiBuyService : public Singleton<MultiBuyService> {
 public:
  enum class MultiBuyState : std::int32_t { x1 = 0, Max = 1 };

  void Initialize();
  // x1 -> Max -> x1.
  void Next();
  MultiBuyState multiBuyState() const { return _multiBuyState; }
  // "x1" or "MAX"; empty until first set.
  const std::string& MultiBuyText() const { return _multiBuyText; }
  void UpdateText();

  double GetCost(Business& business, int& quantity);
  double GetMultipleLevelUpCost(MultiBuyState mode, Business& business, int& quantity);
  // The price of the next count customers; 0 when count <= 0.
  double GetLevelUpTotalCost(Business& business, int count);
  // The largest affordable quantity (1 when not even one is) and its price.
  double FindMax(Business& business, int& quantity);
  void ClearCachedLevelUpPrices();

  // Prices computed since creation; the search's cost, for measurements.
  std::int64_t PriceEvaluationCount() const { return _priceEvaluations; }

  engine::Event<> OnMultiBuyStateChanged;

 private:
  // Running sums of a business's price table: prefix[k] is the price of levels 1..k.
  struct PriceTable {
    const BusinessConfig* config = nullptr;
    std::vector<double> prefix;
  };
  const PriceTable& TableOf(const Business& business);
  // Sum of costAtLevel over levels first..last (first >= 1).
  static double SumOfLevels(const PriceTable& table, std::int64_t first, std::int64_t last);

  MultiBuyState _multiBuyState = MultiBuyState::x1;
  std::string _multiBuyText;
  std::unordered_map<int, PriceTable> _cachedLevelUpPricesPerBusiness;
  std::int64_t _priceEvaluations = 0;
};

}  // namespace game
