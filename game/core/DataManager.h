#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/core/ConfigLoadError.h"
#include "game/core/Singleton.h"
#include "game/core/config/BossFightConfig.h"
#include "game/core/config/BusinessesWrapper.h"
#include "game/core/config/CashRequirementConfig.h"
#include "game/core/config/CharacterWrapper.h"
#include "game/core/config/CoreSetting.h"
#include "game/core/config/MoneyUnits.h"
#include "game/core/config/PropType.h"
#include "game/core/config/RewardPoolConfig.h"
#include "game/core/config/SeasonConfig.h"
#include "game/core/config/SpecialDealConfig.h"
#include "game/core/config/StoreBoxConfig.h"
#include "game/core/config/TradeConfig.h"

namespace game {

// The one owner of the static configuration: money units, businesses, characters, card costs,
// reward pools, boxes, the boss fight, special deals, trades, cash thresholds and the season in
// play. Loads run on the main thread; a missing or unreadable asset stops the load with an error
// naming it. Look-ups hand out the assets' own records and lists (read-only, never copied or
// reordered) and answer none for an id that is not there. Created on first access, kept for
// the process.
class DataManager : public Singleton<DataManager> {
 public:
  static constexpr const char* UnitsPath = "GameData/Units";
  static constexpr const char* BusinessesConfigFolder = "BusinessesWrapper.asset";
  static constexpr const char* CharacterConfigFolder = "CharacterWrapper.asset";
  static constexpr const char* EventRewardBusinessConfigFolder = "RewardBusinessWrapper.asset";
  static constexpr const char* EventRewardCharacterConfigFolder = "RewardCharacterWrapper.asset";
  static constexpr const char* SeasonConfigPath = "GameData/Season/{0}/SeasonConfig";
  static constexpr const char* UpgradeCostConfig = "Core Config.asset";
  static constexpr const char* RewardPoolConfig = "RewardPoolConfig.asset";
  static constexpr const char* StoreBoxConfig = "StoreBoxConfig.asset";
  static constexpr const char* BossFightConfig = "GameData/Config/BossFightConfig";
  static constexpr const char* SpecialDealConfig = "SpecialDealConfig.asset";
  static constexpr const char* TradeConfig = "TradeConfig.asset";
  static constexpr const char* CashRequirementConfig = "CashRequirementConfig.asset";
  static constexpr const char* SeasonAssetConfig = "SeasonConfig.asset";
  // Shortest absence, in seconds, that the welcome-back dialog is shown for.
  static constexpr int MinWelcomeBackSecond = 30;

  using LoadResult = std::optional<ConfigLoadError>;  // none on success

  // Index of the last season of the town in play: 25 until the first asset load.
  int LastSeasonIndex = 25;

  // [Loads]
  LoadResult LoadMoneyUnits();
  // The content-dependent configuration from the current content bundle, and the boss fight.
  LoadResult LoadAssets();
  // The season in play: the event town's from the current bundle, else the main town's season file.
  LoadResult LoadSeasonData(bool isEventTown, int activeSeasonIndex);
  LoadResult Initialize();
  // The town switch, after the content mode is set; the event town also brings its reward lists.
  LoadResult HandleContentChanged(bool isEventTown, int activeSeasonIndex);

  // [Look-ups]
  const std::string& GetUnitAbbr(int unitPower) const;
  const std::vector<CharacterConfig>& CharacterConfigs() const;
  const std::vector<BusinessConfig>& BusinessConfigs() const;
  // None until the first switch to the event town; kept after the return to the main town.
  const std::vector<CharacterConfig>* EventRewardCharacterConfigs() const;
  const std::vector<BusinessConfig>* EventRewardBusinessConfigs() const;
  const game::SeasonConfig* SeasonConfig() const { return _seasonConfig.get(); }
  const ActiveBusinessConfig* FindActiveBusinessById(int businessId) const;
  const ActiveBusinessConfig* FindCharacterAutoCollectBusiness(int characterId) const;
  // The season's entries of an award id, in asset order.
  const std::vector<const RewardItemConfig*>* GetRewardItemsConfigByID(int awardId) const;
  const RewardPoolItemConfig* FindRewardPoolItemById(int poolId) const;
  // None for a library whose list is empty.
  const std::vector<GoalItemConfig>* FindGoalConfigsByLib(GoalLib lib) const;
  // Searched in Easy, Medium, Hard order.
  const GoalItemConfig* FindGoalItemConfigById(int goalId) const;
  const BoxConfig* FindStoreBoxItemConfigById(int boxId) const;
  const BoxConfig* FindStoreBoxItemConfigByType(LumoBoxType type) const;
  const std::vector<SpecialDealLocalItemConfig>& SpecialDealLocalItemConfigs() const;
  const SpecialDealLocalItemConfig* FindSpecialDealLocalItemConfigById(int specialDealId) const;
  const std::vector<TradeItemConfig>& TradeItemConfigs() const;
  const std::vector<CashRequirementInfo>& CashRequirementInfos() const;
  const std::vector<BossFightStageInfo>& BossFightStageInfos() const;
  int BossFightMaxTouchFingerNum() const;
  float BossFightTouchTimeFrequency() const;
  float BossFightTime() const;
  const UpgradeCost* GetUpgradeCostsByRarity(ItemRarity rarity, int index, UpgradeableType type) const;
  const std::vector<int>& GetSpecialCharacterIdList() const;
  const std::vector<int>& GetFightCharacterIdList() const;

  // [Coin equivalents and prop ids]
  // Coins that stand in for missing cards: a price per card by type and rarity, times the count.
  static float MissingCardEqualsCoinAmount(ItemRarity rarity, int missingCards, UpgradeableType type);
  static float MissingColaEqualsCoinAmount(int missingCola);
  // One id space for props: currencies as they are, business cards +20, characters +300, character cards +1200.
  static int GetPropUniqueId(PropType type, int propId);
  // The display name of a currency by its unique prop id; none (with an error log) for anything else.
  static std::optional<std::string> GetPropNameByUniqueId(int uniquePropId);

 private:
  std::map<GoalLib, const std::vector<GoalItemConfig>*> _goalConfigsDictionary;
  std::unordered_map<int, std::string> _unitsDictionary;
  std::unordered_map<int, const RewardPoolItemConfig*> _rewardPoolDictionary;
  std::unordered_map<int, std::vector<const RewardItemConfig*>> _rewardConfigsDictionary;
  std::unordered_map<int, const ActiveBusinessConfig*> _seasonActiveBusinessDic;
  std::unordered_map<int, const ActiveBusinessConfig*> _autoCollectCharacterWithBusinessDic;
  std::shared_ptr<const CharacterWrapper> _characterConfigs;
  std::shared_ptr<const CharacterWrapper> _eventRewardCharacterConfigs;
  std::shared_ptr<const BusinessesWrapper> _businessConfigs;
  std::shared_ptr<const BusinessesWrapper> _eventRewardBusinessConfigs;
  std::shared_ptr<const CoreSetting> _upgradeCostConfig;
  std::shared_ptr<const game::SeasonConfig> _seasonConfig;
  std::shared_ptr<const game::StoreBoxConfig> _storeBoxConfig;
  std::shared_ptr<const game::BossFightConfig> _bossFightConfig;
  std::shared_ptr<const game::SpecialDealConfig> _specialDealConfig;
  std::shared_ptr<const game::TradeConfig> _tradeConfig;
  std::shared_ptr<const game::CashRequirementConfig> _cashRequirementConfig;
  // Keeps the pools that the pool map points into.
  std::shared_ptr<const game::RewardPoolConfig> _rewardPoolConfig;
};

}  // namespace game
