/*
 * Loads the game's configuration assets and answers look-ups from them. A load returns nothing on
 * success and otherwise the first error, so a true test of its result means failure. Initialize
 * reads the money units and the town's assets; HandleContentChanged reads the assets again and the
 * season with them. The pool, reward, goal and business dictionaries hold plain pointers into the
 * loaded configs, so they must be rebuilt when their config is replaced, and pointers from
 * look-ups last only until then.
 */
#include "game/core/DataManager.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SettingsAssetJson.h"
#include "game/core/EventAssetService.h"

TYCOON_SETTINGS_ASSET(game::MoneyUnits);
TYCOON_SETTINGS_ASSET(game::BossFightConfig);
TYCOON_SETTINGS_ASSET(game::SeasonConfig);
TYCOON_SETTINGS_ASSET(game::BusinessesWrapper);
TYCOON_SETTINGS_ASSET(game::CharacterWrapper);
TYCOON_SETTINGS_ASSET(game::CoreSetting);
TYCOON_SETTINGS_ASSET(game::RewardPoolConfig);
TYCOON_SETTINGS_ASSET(game::StoreBoxConfig);
TYCOON_SETTINGS_ASSET(game::SpecialDealConfig);
TYCOON_SETTINGS_ASSET(game::TradeConfig);
TYCOON_SETTINGS_ASSET(game::CashRequirementConfig);

namespace game {
namespace {

ConfigLoadError Failed(std::string asset, std::string reason) {
  ConfigLoadError error{std::move(asset), std::move(reason)};
  engine::Log::Error("【DataManager】" + error.Message());
  return error;
}

// Replaces out only on success; after a failure it still holds what it held before.
template <class T>
std::optional<ConfigLoadError> FromResources(const std::string& path, std::shared_ptr<const T>& out) {
  auto asset = engine::Resources::Load<T>(path);
  if (!asset) {
    return Failed(path, "missing or unreadable");
  }
  out = std::move(asset);
  return std::nullopt;
}

// Keeps the same contract as FromResources but reads the current content bundle, so the result
// depends on the town loaded at the time. The reason tells a bundle without a readable asset from
// no bundle at all.
template <class T>
std::optional<ConfigLoadError> FromBundle(const char* name, std::shared_ptr<const T>& out) {
  const EventAssetService& assets = EventAssetService::Instance();
  // Held strongly: records stay valid for their callers after the bundle is unloaded.
  auto asset = assets.GetAssetFromBundle<T>(name).lock();
  if (!asset) {
    const auto bundle = assets.currentEventBundle();
    return Failed(name, bundle ? "missing or unreadable in bundle \"" + bundle->name() + "\""
                               : "the content bundle is not loaded");
  }
  out = std::move(asset);
  return std::nullopt;
}

// An empty price table would leave costAtLevel nothing to read.
std::optional<ConfigLoadError> CheckPriceTables(const BusinessesWrapper& wrapper, const char* asset) {
  for (const auto& business : wrapper.BusinessConfigs()) {
    if (business.CostFrom0To100().empty()) {
      return Failed(asset, engine::Format("business {0} has an empty customer price table", business.Id()));
    }
  }
  return std::nullopt;
}

// One static list per element type, so accessors can return a reference that stays valid when
// nothing is loaded.
template <class T>
const std::vector<T>& Empty() {
  static const std::vector<T> empty;
  return empty;
}

// For maps whose values are pointers, where a missing key gives null. A map of lists, such as
// _rewardConfigsDictionary, needs its own search.
template <class Map>
auto FindIn(const Map& map, const typename Map::key_type& key) -> typename Map::mapped_type {
  const auto it = map.find(key);
  return it == map.end() ? nullptr : it->second;
}

}  // namespace

// [Loads]

DataManager::LoadResult DataManager::LoadMoneyUnits() {
  std::shared_ptr<const MoneyUnits> units;
  if (auto error = FromResources(UnitsPath, units)) {
    return error;
  }
  // Entries are added or overwritten and not cleared, so the last abbreviation listed for a unit
  // wins.
  for (const MoneyUnit& unit : units->Units) {
    _unitsDictionary[unit.unit] = unit.abbr;
  }
  return std::nullopt;
}

// An error ends the load on the spot: configs read before it are already replaced, and later ones
// keep their previous content.
DataManager::LoadResult DataManager::LoadAssets() {
  std::shared_ptr<const BusinessesWrapper> businesses;
  std::shared_ptr<const game::RewardPoolConfig> pools;
  if (auto error = FromBundle(CharacterConfigFolder, _characterConfigs)) return error;
  if (auto error = FromBundle(BusinessesConfigFolder, businesses)) return error;
  // Checked while still in the local pointer, so a list with an empty price table does not replace
  // _businessConfigs.
  if (auto error = CheckPriceTables(*businesses, BusinessesConfigFolder)) return error;
  _businessConfigs = std::move(businesses);
  if (auto error = FromBundle(UpgradeCostConfig, _upgradeCostConfig)) return error;
  // The old entries point into the pool config that is about to be replaced, so they go first. If
  // a later read fails before the refill, pool look-ups answer null.
  _rewardPoolDictionary.clear();
  LastSeasonIndex = _upgradeCostConfig->seasonCount();
  if (auto error = FromBundle(RewardPoolConfig, pools)) return error;
  _rewardPoolConfig = std::move(pools);
  for (const RewardPoolItemConfig& pool : _rewardPoolConfig->RewardPoolItemConfigs) {
    _rewardPoolDictionary[pool.PoolId] = &pool;
  }
  if (auto error = FromBundle(StoreBoxConfig, _storeBoxConfig)) return error;
  if (auto error = FromResources(BossFightConfig, _bossFightConfig)) return error;
  if (auto error = FromBundle(SpecialDealConfig, _specialDealConfig)) return error;
  if (auto error = FromBundle(TradeConfig, _tradeConfig)) return error;
  if (auto error = FromBundle(CashRequirementConfig, _cashRequirementConfig)) return error;
  return std::nullopt;
}

// Replaces the season and rebuilds its look-ups. An event town takes the season from its bundle
// and ignores the index; otherwise the index is formatted into the resource path.
DataManager::LoadResult DataManager::LoadSeasonData(bool isEventTown, int activeSeasonIndex) {
  std::shared_ptr<const game::SeasonConfig> season;
  auto error = isEventTown ? FromBundle(SeasonAssetConfig, season)
                           : FromResources(engine::Format(SeasonConfigPath, activeSeasonIndex), season);
  if (error) {
    return error;
  }
  // From here until each dictionary is cleared and refilled, its entries belong to the previous
  // season, so no look-up may come in between. A failed read has returned earlier and left
  // everything as it was.
  _seasonConfig = std::move(season);

  _rewardConfigsDictionary.clear();
  for (const RewardItemConfig& reward : _seasonConfig->RewardConfig().RewardItemConfigs) {
    // Rewards with the same AwardID gather in one list in asset order: ids 7, 7 and 9 give a list
    // of two for 7 and a list of one for 9.
    _rewardConfigsDictionary[reward.AwardID].push_back(&reward);
  }

  _goalConfigsDictionary.clear();
  const game::GoalConfig& goals = _seasonConfig->GoalConfig();
  for (const auto& [lib, list] : {std::pair{GoalLib::Easy, &goals.EasyGoalItemsConfig},
                                  std::pair{GoalLib::Medium, &goals.MediumGoalItemsConfig},
                                  std::pair{GoalLib::Hard, &goals.HardGoalItemsConfig}}) {
    // An empty list gets no entry, so FindGoalConfigsByLib answers null for it and not an empty
    // list.
    if (!list->empty()) {
      _goalConfigsDictionary[lib] = list;
    }
  }

  _seasonActiveBusinessDic.clear();
  _autoCollectCharacterWithBusinessDic.clear();
  for (const ActiveBusinessConfig& active : _seasonConfig->ActiveBusinessConfigs()) {
    _seasonActiveBusinessDic[active.RelativeBusinessId()] = &active;
    if (active.AutoCollectInfo().IsSupportAutoCollect()) {
      _autoCollectCharacterWithBusinessDic[active.AutoCollectInfo().AutoCollectCharacterId()] = &active;
    }
  }
  return std::nullopt;
}

// Reads no season: until LoadSeasonData has succeeded, goal, reward and active business look-ups
// find nothing.
DataManager::LoadResult DataManager::Initialize() {
  if (auto error = LoadMoneyUnits()) {
    return error;
  }
  return LoadAssets();
}

DataManager::LoadResult DataManager::HandleContentChanged(bool isEventTown, int activeSeasonIndex) {
  if (auto error = LoadAssets()) return error;
  if (auto error = LoadSeasonData(isEventTown, activeSeasonIndex)) return error;
  // Skipped outside an event town, so the reward configs read for an earlier event town stay in
  // place.
  if (isEventTown) {
    std::shared_ptr<const BusinessesWrapper> businesses;
    if (auto error = FromBundle(EventRewardCharacterConfigFolder, _eventRewardCharacterConfigs)) return error;
    if (auto error = FromBundle(EventRewardBusinessConfigFolder, businesses)) return error;
    if (auto error = CheckPriceTables(*businesses, EventRewardBusinessConfigFolder)) return error;
    _eventRewardBusinessConfigs = std::move(businesses);
  }
  return std::nullopt;
}

// [Look-ups]

const std::string& DataManager::GetUnitAbbr(int unitPower) const {
  static const std::string none;
  const auto it = _unitsDictionary.find(unitPower);
  return it == _unitsDictionary.end() ? none : it->second;
}

const std::vector<CharacterConfig>& DataManager::CharacterConfigs() const {
  return _characterConfigs ? _characterConfigs->CharacterConfigs() : Empty<CharacterConfig>();
}

const std::vector<BusinessConfig>& DataManager::BusinessConfigs() const {
  return _businessConfigs ? _businessConfigs->BusinessConfigs() : Empty<BusinessConfig>();
}

// Null means that no event reward characters have been loaded, which a caller can tell from an
// empty list. CharacterConfigs gives an empty list in both cases.
const std::vector<CharacterConfig>* DataManager::EventRewardCharacterConfigs() const {
  return _eventRewardCharacterConfigs ? &_eventRewardCharacterConfigs->CharacterConfigs() : nullptr;
}

const std::vector<BusinessConfig>* DataManager::EventRewardBusinessConfigs() const {
  return _eventRewardBusinessConfigs ? &_eventRewardBusinessConfigs->BusinessConfigs() : nullptr;
}

const ActiveBusinessConfig* DataManager::FindActiveBusinessById(int businessId) const {
  return FindIn(_seasonActiveBusinessDic, businessId);
}

const ActiveBusinessConfig* DataManager::FindCharacterAutoCollectBusiness(int characterId) const {
  return FindIn(_autoCollectCharacterWithBusinessDic, characterId);
}

const std::vector<const RewardItemConfig*>* DataManager::GetRewardItemsConfigByID(int awardId) const {
  const auto it = _rewardConfigsDictionary.find(awardId);
  return it == _rewardConfigsDictionary.end() ? nullptr : &it->second;
}

const RewardPoolItemConfig* DataManager::FindRewardPoolItemById(int poolId) const {
  return FindIn(_rewardPoolDictionary, poolId);
}

const std::vector<GoalItemConfig>* DataManager::FindGoalConfigsByLib(GoalLib lib) const {
  return FindIn(_goalConfigsDictionary, lib);
}

// Searches the easy, medium and hard lists in that order and returns the first match, so an id
// used in two of them gives the easier goal.
const GoalItemConfig* DataManager::FindGoalItemConfigById(int goalId) const {
  for (GoalLib lib : {GoalLib::Easy, GoalLib::Medium, GoalLib::Hard}) {
    if (const auto* list = FindGoalConfigsByLib(lib)) {
      for (const GoalItemConfig& goal : *list) {
        if (goal.GoalID() == goalId) {
          return &goal;
        }
      }
    }
  }
  return nullptr;
}

const BoxConfig* DataManager::FindStoreBoxItemConfigById(int boxId) const {
  return _storeBoxConfig ? _storeBoxConfig->GetStoreBoxConfigByBoxId(boxId) : nullptr;
}

const BoxConfig* DataManager::FindStoreBoxItemConfigByType(LumoBoxType type) const {
  return _storeBoxConfig ? _storeBoxConfig->GetStoreBoxConfigByBoxType(type) : nullptr;
}

const std::vector<SpecialDealLocalItemConfig>& DataManager::SpecialDealLocalItemConfigs() const {
  return _specialDealConfig ? _specialDealConfig->SpecialDealItems() : Empty<SpecialDealLocalItemConfig>();
}

const SpecialDealLocalItemConfig* DataManager::FindSpecialDealLocalItemConfigById(int specialDealId) const {
  for (const auto& deal : SpecialDealLocalItemConfigs()) {
    if (deal.SpecialDealID() == specialDealId) {
      return &deal;
    }
  }
  return nullptr;
}

const std::vector<TradeItemConfig>& DataManager::TradeItemConfigs() const {
  return _tradeConfig ? _tradeConfig->TradeItemConfigs() : Empty<TradeItemConfig>();
}

const std::vector<CashRequirementInfo>& DataManager::CashRequirementInfos() const {
  return _cashRequirementConfig ? _cashRequirementConfig->CashRequirementInfos() : Empty<CashRequirementInfo>();
}

const std::vector<BossFightStageInfo>& DataManager::BossFightStageInfos() const {
  return _bossFightConfig ? _bossFightConfig->BossFightStageInfos() : Empty<BossFightStageInfo>();
}

// Before the first load these answer the boss fight's built-in defaults.
int DataManager::BossFightMaxTouchFingerNum() const {
  // The fallback comes from a default-constructed config, so the defaults live in that type alone.
  // The game:: is needed because within this class the plain name is the asset's path.
  return _bossFightConfig ? _bossFightConfig->MaxTouchFingerNum() : game::BossFightConfig{}.MaxTouchFingerNum();
}

float DataManager::BossFightTouchTimeFrequency() const {
  return _bossFightConfig ? _bossFightConfig->TouchTimeFrequency() : game::BossFightConfig{}.TouchTimeFrequency();
}

float DataManager::BossFightTime() const {
  return _bossFightConfig ? _bossFightConfig->BossFightTime() : game::BossFightConfig{}.BossFightTime();
}

const UpgradeCost* DataManager::GetUpgradeCostsByRarity(ItemRarity rarity, int index, UpgradeableType type) const {
  return _upgradeCostConfig ? _upgradeCostConfig->GetUpgradeCostsByRarity(rarity, index, type) : nullptr;
}

const std::vector<int>& DataManager::GetSpecialCharacterIdList() const {
  return _upgradeCostConfig ? _upgradeCostConfig->SpecialCharacterIdList() : Empty<int>();
}

const std::vector<int>& DataManager::GetFightCharacterIdList() const {
  return _upgradeCostConfig ? _upgradeCostConfig->FightCharacterIdList() : Empty<int>();
}

// [Coin equivalents and prop ids]

float DataManager::MissingCardEqualsCoinAmount(ItemRarity rarity, int missingCards, UpgradeableType type) {
  // The price when the type or rarity has none of its own. Two or more cards take the product past
  // the range of float to infinity, while zero cards still give 0.
  constexpr float kUnpayable = std::numeric_limits<float>::max();
  float pricePerCard = kUnpayable;
  if (type == UpgradeableType::Business) {
    // One price for business cards whatever the rarity: 8 missing cards come to 5.875 x 8 = 47
    // coins.
    pricePerCard = 5.875f;
  } else if (type == UpgradeableType::Character) {
    switch (rarity) {
      case ItemRarity::Common: pricePerCard = 6.125f; break;
      case ItemRarity::Rare: pricePerCard = 19.25f; break;
      case ItemRarity::Epic: pricePerCard = 115.0f; break;
      default: break;
    }
  }
  return pricePerCard * static_cast<float>(missingCards);
}

// Three cola equal one coin, and the fraction is kept: 7 cola give about 2.33.
float DataManager::MissingColaEqualsCoinAmount(int missingCola) { return static_cast<float>(missingCola) / 3.0f; }

// Shifts the ids of each listed type by its own offset, so that one number names both type and
// prop: id 5 becomes 5, 25, 305 or 1205. With ids counted from 1, the ranges stay apart while
// currency ids reach at most 20, business cards 280 and characters 900. Other types give 0.
int DataManager::GetPropUniqueId(PropType type, int propId) {
  switch (type) {
    case PropType::Currency: return propId;
    case PropType::BusinessCard: return propId + 20;
    case PropType::Character: return propId + 300;
    case PropType::CharacterCard: return propId + 1200;
    default: return 0;
  }
}

// GetPropUniqueId leaves currency ids unchanged, so 1 to 3 here are plain currency ids. Other ids
// are logged and give no name.
std::optional<std::string> DataManager::GetPropNameByUniqueId(int uniquePropId) {
  switch (uniquePropId) {
    case 1: return "Cash";
    case 2: return "Gold Coins";
    case 3: return "Cola";
    default:
      engine::Log::Error("Only support get currency type prop name from here now!!!");
      return std::nullopt;
  }
}

}  // namespace game
