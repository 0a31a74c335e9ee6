#include "game/services/RewardUtils.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "engine/core/StringFormat.h"
#include "game/core/DataManager.h"
#include "game/core/LoggerUtils.h"
#include "game/core/RandomSource.h"
#include "game/core/RandomUtils.h"
#include "game/economy/BusinessService.h"
#include "game/economy/CharacterService.h"
#include "game/economy/EconomyContext.h"
#include "game/player/UserData.h"
#include "game/services/AwardText.h"

namespace game {

namespace {

// One parsed entry of an award id, with the entry's weight.
struct Candidate {
  RewardItem item;
  int weight = 0;
  int GetWeight() const { return weight; }
};

void LogMalformed(const std::string& awardInfo) {
  LoggerUtils::LogEmptyReward(engine::Format("malformed award \"{0}\"", awardInfo));
}

void LogAmountOutOfKind(const std::string& awardInfo) {
  LoggerUtils::LogEmptyReward(engine::Format(
      "award \"{0}\" has an amount that is not a finite number in its kind's range; nothing is given", awardInfo));
}

// Uniform in [a, b], both ends reachable, in single precision.
float RandomBetween(float a, float b) {
  constexpr std::int64_t steps = std::int64_t{1} << 24;
  const float u = static_cast<float>(RandomSource::Shared().NextInt(0, steps + 1)) / static_cast<float>(steps);
  return std::clamp(a + (b - a) * u, std::min(a, b), std::max(a, b));
}

// "a", or "a|b" for an amount drawn between a and b.
struct AmountBounds {
  double low = 0;
  double high = 0;
  bool range = false;

  bool FitKind(bool cash) const {
    return AwardText::FitsKind(low, cash, range) && AwardText::FitsKind(high, cash, range);
  }
  double Draw() const {
    return range ? static_cast<double>(RandomBetween(static_cast<float>(low), static_cast<float>(high))) : low;
  }
};

// None when malformed.
std::optional<AmountBounds> ReadAmount(std::string_view text) {
  const auto bounds = AwardText::Split(text, '|');
  const auto low = AwardText::ToDouble(bounds.front());
  const auto high = AwardText::ToDouble(bounds.back());
  if (bounds.size() > 2 || !low || !high) {
    return std::nullopt;
  }
  return AmountBounds{*low, *high, bounds.size() == 2};
}

// A "(pool id)" stands for that pool's ids; none when no such pool exists.
std::optional<std::string> ResolvePool(std::string_view ids) {
  if (ids.find('(') == std::string_view::npos) {
    return std::string(ids);
  }
  const auto poolId = ids.size() >= 2 ? AwardText::ToInt(ids.substr(1, ids.size() - 2)) : std::nullopt;
  const RewardPoolItemConfig* pool = poolId ? DataManager::Instance().FindRewardPoolItemById(*poolId) : nullptr;
  if (!pool) {
    return std::nullopt;
  }
  return pool->RewardIds;
}

IUpgradeable* FindCard(PropType type, int id) {
  if (type == PropType::BusinessCard) {
    return BusinessService::Instance().FindBusinessInGalleryById(id);
  }
  return CharacterService::Instance().FindCharacterById(id);
}

bool IsCharacterUnlocked(int id) {
  Character* character = CharacterService::Instance().FindCharacterById(id);
  return character && character->IsUnlocked();
}

// Weighted by 1 / level in floating point, heaviest first, like the integer picks.
int PickByInverseLevel(const std::vector<std::pair<int, int>>& idsAndLevels) {
  std::vector<double> weights;
  weights.reserve(idsAndLevels.size());
  for (const auto& [id, level] : idsAndLevels) {
    weights.push_back(1.0 / static_cast<double>(level));
  }
  std::vector<std::size_t> order(weights.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return weights[a] > weights[b]; });
  const double sum = std::accumulate(weights.begin(), weights.end(), 0.0);
  const double r = RandomSource::Shared().NextDouble();
  double running = 0;
  for (const std::size_t index : order) {
    running += weights[index];
    if (r <= running / sum) {
      return idsAndLevels[index].first;
    }
  }
  return idsAndLevels[order.back()].first;
}

// With cash flag "0" the amount is seconds of map revenue, or the fallback while nothing earns;
// none when that is not a finite number.
std::optional<double> CashAmount(const std::vector<std::string_view>& fields, double amount) {
  if (fields.size() < 4 || AwardText::ToInt(fields[3]) != 0) {
    return amount;
  }
  const double revenue = BusinessService::Instance().BusinessesPerSecondRevenue();
  if (revenue > 0) {
    const double cash = revenue * amount;
    return std::isfinite(cash) ? std::optional(cash) : std::nullopt;
  }
  return fields.size() >= 5 ? AwardText::ToDouble(fields[4]) : 0.0;
}

std::vector<int> ParseIds(std::string_view ids) {
  std::vector<int> listed;
  for (const std::string_view field : AwardText::Split(ids, ';')) {
    if (const auto value = AwardText::ToInt(field)) {
      listed.push_back(*value);
    }
  }
  return listed;
}

UserData* Player() { return EconomyContext::Current().userData; }

}  // namespace

std::shared_ptr<RewardInfo> RewardUtils::GetRewardInfoByAwardIdList(const std::string& awardIdList,
                                                                     LumoBoxType boxType) {
  if (awardIdList.empty()) {
    return nullptr;
  }
  auto info = std::make_shared<RewardInfo>();
  info->LumoBoxType = boxType;
  for (const std::string_view field : AwardText::Split(awardIdList, ';')) {
    const auto awardId = AwardText::ToInt(field);
    if (!awardId) {
      continue;
    }
    std::optional<RewardItem> item = GenerateRewardItemByAwardId(*awardId);
    if (!item) {
      continue;
    }
    // A second draw of the same locked character is worth its cards: the first one unlocks it.
    const bool drawnBefore = std::any_of(info->RewardItems.begin(), info->RewardItems.end(), [&](const RewardItem& other) {
      return other.PropType == PropType::Character && other.RewardId == item->RewardId;
    });
    if (item->PropType == PropType::Character && drawnBefore) {
      item->PropType = PropType::CharacterCard;
      item->RewardAmount = std::int32_t{UnlockedCharacterCardAmount};
    }
    info->RewardItems.push_back(*item);
  }
  return info;
}

std::optional<RewardItem> RewardUtils::GenerateRewardItemByAwardId(int awardId) {
  const std::vector<const RewardItemConfig*>* entries = DataManager::Instance().GetRewardItemsConfigByID(awardId);
  if (!entries) {
    LoggerUtils::LogEmptyReward(engine::Format("null reward items config with awardId {0}", awardId));
    return std::nullopt;
  }
  std::vector<Candidate> candidates;
  for (const RewardItemConfig* entry : *entries) {
    if (!entry) {
      continue;
    }
    if (std::optional<RewardItem> item = GenerateRewardItem(entry->AwardInfo, RewardFilter::UnlockedCardFilter)) {
      candidates.push_back(Candidate{*item, entry->weight});
    }
  }
  const Candidate* chosen = RandomUtils::GetRandomObject(candidates);
  if (!chosen) {
    LoggerUtils::LogEmptyReward("empty reward items with awardId " + std::to_string(awardId));
    return std::nullopt;
  }
  return chosen->item;
}

std::optional<RewardItem> RewardUtils::GenerateRewardItem(const std::string& awardInfo, RewardFilter filter) {
  const auto fields = AwardText::Split(awardInfo, ':');
  const auto typeValue = AwardText::ToInt(fields[0]);
  if (fields.size() < 2 || !typeValue) {
    LogMalformed(awardInfo);
    return std::nullopt;
  }
  auto type = static_cast<PropType>(*typeValue);
  if (fields[1].find('(') != std::string_view::npos) {
    filter = RewardFilter::UnlockedCardFilter;
  }
  const std::optional<std::string> ids = ResolvePool(fields[1]);
  if (!ids) {
    LogMalformed(awardInfo);
    return std::nullopt;
  }
  int id = -1;
  if (filter == RewardFilter::NoFilter) {
    const auto single = AwardText::ToInt(*ids);
    if (!single) {
      LogMalformed(awardInfo);
      return std::nullopt;
    }
    id = *single;
  } else if (!TryFilterVaildRewardId(*ids, type, id)) {
    return std::nullopt;
  }

  std::string_view amountText;
  if (type == PropType::Character) {
    const bool unlocked = IsCharacterUnlocked(id);
    if (unlocked) {
      type = PropType::CharacterCard;
    }
    amountText = unlocked ? "5" : "1";
  } else if (fields.size() >= 3) {
    amountText = fields[2];
  }
  const std::optional<AmountBounds> bounds = ReadAmount(amountText);
  if (!bounds) {
    LogMalformed(awardInfo);
    return std::nullopt;
  }
  const bool cash = type == PropType::Currency && id == 1;
  const std::optional<double> amount = bounds->FitKind(cash) ? std::optional(bounds->Draw()) : std::nullopt;
  const std::optional<double> cashAmount = amount && cash ? CashAmount(fields, *amount) : amount;
  if (!cashAmount) {
    LogAmountOutOfKind(awardInfo);
    return std::nullopt;
  }

  RewardItem item;
  item.PropType = type;
  item.RewardId = id;
  if (cash) {
    item.RewardAmount = *cashAmount;
  } else {
    item.RewardAmount = UserData::ToWholeNumber(*amount);
  }
  return item;
}

bool RewardUtils::TryFilterVaildRewardId(const std::string& rewardIds, PropType type, int& id) {
  id = -1;
  const std::vector<int> listed = ParseIds(rewardIds);
  if (type == PropType::BusinessCard || type == PropType::CharacterCard) {
    std::vector<std::pair<int, int>> unlocked;
    for (const int candidate : listed) {
      IUpgradeable* card = FindCard(type, candidate);
      if (card && card->IsUnlocked()) {
        unlocked.emplace_back(candidate, card->GetCurrentLevel());
      }
    }
    if (unlocked.empty()) {
      return false;
    }
    id = PickByInverseLevel(unlocked);
    return true;
  }
  if (listed.empty()) {
    return false;
  }
  const auto index = RandomSource::Shared().NextInt(0, static_cast<std::int64_t>(listed.size()));
  id = listed[static_cast<std::size_t>(index)];
  return true;
}

void RewardUtils::ClaimReward(const std::shared_ptr<RewardInfo>& rewardInfo) {
  if (rewardInfo) {
    ClaimReward(*rewardInfo);
  }
}

void RewardUtils::ClaimReward(const RewardInfo& rewardInfo) {
  UserData* user = Player();
  if (!user) {
    return;
  }
  for (const RewardItem& item : rewardInfo.RewardItems) {
    switch (item.PropType) {
      case PropType::Currency:
        user->AddCurrency(static_cast<UserData::Currency>(item.RewardId), item.AmountAsDouble());
        break;
      case PropType::BusinessCard:
        user->AddCard(UpgradeableType::Business, item.RewardId, item.AmountAsInt());
        break;
      case PropType::Character:
        // Unlocked since the draw (another reward claimed first): its cards instead.
        if (IsCharacterUnlocked(item.RewardId)) {
          user->AddCard(UpgradeableType::Character, item.RewardId, UnlockedCharacterCardAmount);
        } else {
          user->UnlockUpgradeable(UpgradeableType::Character, item.RewardId);
        }
        break;
      case PropType::CharacterCard:
        user->AddCard(UpgradeableType::Character, item.RewardId, item.AmountAsInt());
        break;
      default:
        break;
    }
  }
}

std::function<void()> RewardUtils::ClaimOnce(std::function<void()> claim) {
  return [claim = std::move(claim), done = std::make_shared<bool>(false)] {
    if (!*done) {
      *done = true;
      claim();
    }
  };
}

std::optional<ChanceOfGettingInfo> RewardUtils::GetChanceOfGettingInfoByAwardIdList(const std::string& awardIdList) {
  if (awardIdList.empty()) {
    return std::nullopt;
  }
  ChanceOfGettingInfo info;
  for (const std::string_view field : AwardText::Split(awardIdList, ';')) {
    const auto awardId = AwardText::ToInt(field);
    const auto* entries = awardId ? DataManager::Instance().GetRewardItemsConfigByID(*awardId) : nullptr;
    if (!entries) {
      continue;
    }
    std::map<ChanceOfGettingType, double> amounts;
    for (const RewardItemConfig* entry : *entries) {
      if (entry) {
        SumChanceOfGetting(*entry, amounts, info);
      }
    }
    info.MaxNumOfCards += UserData::ToWholeNumber(amounts[ChanceOfGettingType::Cards]);
    info.MaxNumOfColas += static_cast<int>(amounts[ChanceOfGettingType::Colas]);
    info.MaxNumOfCash += amounts[ChanceOfGettingType::Cash];
  }
  return info;
}

void RewardUtils::SumChanceOfGetting(const RewardItemConfig& rewardItemConfig,
                                     std::map<ChanceOfGettingType, double>& chanceOfGettingAmount,
                                     ChanceOfGettingInfo& chanceOfGettingInfo) {
  const auto fields = AwardText::Split(rewardItemConfig.AwardInfo, ':');
  const auto type = AwardText::ToInt(fields[0]);
  const std::optional<std::string> ids = fields.size() >= 2 ? ResolvePool(fields[1]) : std::nullopt;
  if (!type || !ids) {
    return;
  }
  const std::vector<int> listed = ParseIds(*ids);
  const auto keepLargest = [&](ChanceOfGettingType key, double value) {
    double& slot = chanceOfGettingAmount[key];
    slot = std::max(slot, value);
  };
  const auto propType = static_cast<PropType>(*type);
  if (propType == PropType::Character) {
    chanceOfGettingInfo.ChanceOfGettingCharacterIds.insert(listed.begin(), listed.end());
    return;
  }
  if (propType != PropType::Currency && propType != PropType::BusinessCard && propType != PropType::CharacterCard) {
    return;
  }
  const std::optional<AmountBounds> bounds = fields.size() >= 3 ? ReadAmount(fields[2]) : std::nullopt;
  const int currency = listed.empty() ? 0 : listed.front();
  const bool cash = propType == PropType::Currency && currency == 1;
  if (!bounds || !bounds->FitKind(cash)) {
    return;
  }
  const double largest = bounds->high;
  if (propType == PropType::Currency) {
    if (currency == 3) {
      keepLargest(ChanceOfGettingType::Colas, static_cast<double>(static_cast<int>(largest)));
    } else if (const std::optional<double> amount = cash ? CashAmount(fields, largest) : std::nullopt) {
      keepLargest(ChanceOfGettingType::Cash, *amount);
    }
    return;
  }
  keepLargest(ChanceOfGettingType::Cards, static_cast<double>(static_cast<int>(largest)));
  if (propType == PropType::CharacterCard) {
    chanceOfGettingInfo.ChanceOfGettingCharacterIds.insert(listed.begin(), listed.end());
  }
}

}  // namespace game
