#include "game/services/GoalSubItem.h"

#include "engine/core/StringFormat.h"
#include "game/core/DataManager.h"
#include "game/economy/BusinessService.h"
#include "game/economy/CharacterService.h"
#include "game/economy/EconomyContext.h"
#include "game/services/AwardText.h"
#include "game/services/GoalService.h"

namespace game {

namespace {

// The description format of the type; empty without the interface's texts.
std::string GoalDescFormat(GoalType type) {
  const auto& format = GoalService::Instance().goalDescFormat;
  return format ? format(type) : std::string();
}

struct Fields {
  std::vector<std::string_view> fields;
  std::string_view At(std::size_t index) const { return index < fields.size() ? fields[index] : std::string_view{}; }
  int Int(std::size_t index) const { return AwardText::ToInt(At(index)).value_or(0); }
};

Fields Parameter(const GoalItemConfig& config) { return Fields{AwardText::Split(config.Parameter(), '#')}; }

std::string BusinessName(int id) {
  Business* business = BusinessService::Instance().FindBusinessInMapById(id);
  return business ? business->DisplayName() : std::string();
}

// Revenue per second with the double-cash factor divided out.
double RevenuePerSecond(Business& business) {
  const double duration = business.ProductionDuration();
  if (duration <= 0) {
    return 0;
  }
  return business.ProductionRevenue() / duration / EconomyContext::Current().CurrentDoubleCashProfit();
}

int BusinessCardLevel(int id) {
  GalleryBusiness* card = BusinessService::Instance().FindBusinessInGalleryById(id);
  return card ? card->GetCurrentLevel() : 0;
}

}  // namespace

GoalSubItem::GoalSubItem(std::shared_ptr<game::GoalData> goalData) : _goalData(std::move(goalData)) {}

void GoalSubItem::SetGoalItemConfig(const game::GoalItemConfig& config) {
  _goalItemConfig = config;
  _drawnReward = nullptr;
  _maxProgress = 1;
  _theBusinessId = 0;
  _theCharacterId = 0;
  const std::string format = GoalDescFormat(config.GoalType());
  const Fields p = Parameter(config);
  switch (config.GoalType()) {
    case GoalType::BusinessBuild:
    case GoalType::BusinessAutoCollection:
      _theBusinessId = p.Int(0);
      _desc = engine::Format(format, BusinessName(_theBusinessId));
      break;
    case GoalType::BusinessCollection:
    case GoalType::TheBusinessCustomerRequirement:
      _theBusinessId = p.Int(0);
      _maxProgress = p.Int(1);
      _desc = engine::Format(format, BusinessName(_theBusinessId));
      break;
    case GoalType::BusinessesCustomerRequirement:
      _maxProgress = p.Int(0);
      _desc = engine::Format(format, std::string(p.At(1)), _maxProgress);
      break;
    case GoalType::TotalCustomerRequirement:
    case GoalType::TradeTimes:
      _maxProgress = p.Int(0);
      _desc = engine::Format(format, _maxProgress);
      break;
    case GoalType::MilestoneTotalRequirement:
    case GoalType::BusinessUpgradeTimes:
    case GoalType::CharacterUpgradeTimes:
    case GoalType::CardCollection:
      _maxProgress = p.Int(0);
      _desc = format;
      break;
    case GoalType::MoneyCollection:
      ReadMoneyTarget();
      _desc = format;
      break;
    case GoalType::TheBusinessUpgradeRequirement:
      _theBusinessId = p.Int(0);
      _maxProgress = p.Int(1);
      _desc = engine::Format(format, BusinessName(_theBusinessId), _maxProgress);
      break;
    case GoalType::TheCharacterUpgradeRequirement: {
      _theCharacterId = p.Int(0);
      _maxProgress = p.Int(1);
      Character* character = CharacterService::Instance().FindCharacterById(_theCharacterId);
      _desc = engine::Format(format, character ? character->CharacterConfig().DisplayName() : std::string(), _maxProgress);
      break;
    }
    case GoalType::ColaSpend:
    case GoalType::ColaCollection:
      _maxProgress = p.Int(0);
      _desc = engine::Format(
          format, DataManager::GetPropNameByUniqueId(DataManager::GetPropUniqueId(PropType::Currency, 3)).value_or(""));
      break;
    case GoalType::PropPurchase: {
      const BoxConfig* box = DataManager::Instance().FindStoreBoxItemConfigById(p.Int(0));
      _desc = box ? engine::Format(format, box->BoxName()) : format;
      break;
    }
    case GoalType::BusinessesUpgradeRequirement:
      _maxProgress = p.Int(0);
      _desc = engine::Format(format, _maxProgress, std::string(p.At(1)));
      break;
    default:
      _desc.clear();
      break;
  }
}

void GoalSubItem::ReadMoneyTarget() {
  if (_goalData->RequiredOfMoneyCollection() > 0) {
    _maxProgress = _goalData->RequiredOfMoneyCollection();
    return;
  }
  const Fields p = Parameter(_goalItemConfig);
  const double factor = AwardText::ToDouble(p.At(1)).value_or(0.0);
  if (p.At(0) == "0") {
    double automated = 0;
    double largest = 0;
    bool anyAutomated = false;
    for (Business* business : BusinessService::Instance().ActiveBusinessesInMap()) {
      if (!business->IsBuilt()) {
        continue;
      }
      const double revenue = RevenuePerSecond(*business);
      largest = std::max(largest, revenue);
      if (business->hasAutoCollect()) {
        anyAutomated = true;
        automated += revenue;
      }
    }
    _maxProgress = (anyAutomated ? automated : largest) * factor;
  } else if (p.At(0) == "1") {
    _maxProgress = factor;
  } else {
    _maxProgress = 1;
  }
  _goalData->SetRequiredOfMoneyCollection(_maxProgress);
}

double GoalSubItem::CurrentProgress() const {
  const double counter = _goalData->ProgressForSpecialtyGoal();
  BusinessService& businesses = BusinessService::Instance();
  const Fields p = Parameter(_goalItemConfig);
  switch (_goalItemConfig.GoalType()) {
    case GoalType::BusinessBuild: {
      Business* business = businesses.FindBusinessInMapById(_theBusinessId);
      return business && business->IsBuilt() ? 1 : counter;
    }
    case GoalType::BusinessAutoCollection: {
      Business* business = businesses.FindBusinessInMapById(_theBusinessId);
      return business && business->hasAutoCollect() ? 1 : counter;
    }
    case GoalType::TheBusinessCustomerRequirement: {
      Business* business = businesses.FindBusinessInMapById(_theBusinessId);
      return business ? business->CustomerCount() : 0;
    }
    case GoalType::BusinessesCustomerRequirement: {
      const int customers = p.Int(1);
      int count = 0;
      for (Business* business : businesses.ActiveBusinessesInMap()) {
        count += business->CustomerCount() >= customers ? 1 : 0;
      }
      return count;
    }
    case GoalType::TotalCustomerRequirement: {
      double total = 0;
      for (Business* business : businesses.ActiveBusinessesInMap()) {
        total += business->CustomerCount();
      }
      return total;
    }
    case GoalType::TheBusinessUpgradeRequirement:
      return BusinessCardLevel(_theBusinessId);
    case GoalType::TheCharacterUpgradeRequirement: {
      Character* character = CharacterService::Instance().FindCharacterById(_theCharacterId);
      return character ? character->GetCurrentLevel() : 0;
    }
    case GoalType::BusinessesUpgradeRequirement: {
      const int level = p.Int(1);
      int count = 0;
      for (Business* business : businesses.ActiveBusinessesInMap()) {
        count += BusinessCardLevel(business->BusinessID()) >= level ? 1 : 0;
      }
      return count;
    }
    default:
      return counter;
  }
}

bool GoalSubItem::CanClaimGoal() const { return !_goalData->HasClaimed() && CurrentProgress() >= MaxProgress(); }

void GoalSubItem::UpdateState() {
  OnGoalStateChanged.Invoke(*this, CanClaimGoal() ? GoalSubItemState::ReadyToClaim : GoalSubItemState::InProgress);
}

void GoalSubItem::Claim() { _goalData->SetHasClaimed(true); }

void GoalSubItem::Finish(bool hasMore) {
  if (!hasMore) {
    _goalData->SetGoalID(-1);
    _isAllGoalOfTheItemFinished = true;
  }
  OnTheGoalFinished.Invoke(*this);
}

void GoalSubItem::Reset() {
  _goalData->SetProgressForSpecialtyGoal(0);
  _goalData->SetHasClaimed(false);
  _goalData->SetRequiredOfMoneyCollection(0);
}

void GoalSubItem::ActiveNextGoal(const game::GoalItemConfig& config, bool isCrossed) {
  Reset();
  SetGoalItemConfig(config);
  _isCrossedGoal = isCrossed;
  _goalData->SetGoalID(config.GoalID());
  OnNextGoalActived.Invoke(*this);
  UpdateState();
}

}  // namespace game
