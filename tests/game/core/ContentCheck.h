#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/core/config/BossFightConfig.h"
#include "game/core/config/BusinessesWrapper.h"
#include "game/core/config/CashRequirementConfig.h"
#include "game/core/config/CharacterWrapper.h"
#include "game/core/config/CoreSetting.h"
#include "game/core/config/MoneyUnits.h"
#include "game/core/config/RewardPoolConfig.h"
#include "game/core/config/SeasonConfig.h"
#include "game/core/config/SpecialDealConfig.h"
#include "game/core/config/StoreBoxConfig.h"
#include "game/core/config/TradeConfig.h"

namespace game::content {

// The shipped configuration of one town: its bundle's assets and its seasons.
struct Town {
  std::string bundle;
  bool isEvent = false;
  BusinessesWrapper businesses;
  CharacterWrapper characters;
  CoreSetting core;
  RewardPoolConfig pools;
  StoreBoxConfig boxes;
  SpecialDealConfig deals;
  TradeConfig trades;
  CashRequirementConfig cash;
  BusinessesWrapper rewardBusinesses;
  CharacterWrapper rewardCharacters;
  // Season index to its file and config.
  std::map<int, std::pair<std::string, SeasonConfig>> seasons;
};

// Checks every configuration asset below an assets root ("Resources" and "StreamingAssets"):
// each file reads as its record with no field of the wrong type and no unknown field, every id
// one asset names exists where it points, every award string parses, cost tables are non-empty
// and ascending, goals name existing businesses, characters and boxes, and each season's goals
// can be reached. Each problem is one line "file: field: what is wrong".
class ContentCheck {
 public:
  explicit ContentCheck(std::filesystem::path root);

  std::vector<std::string> Run();
  const std::vector<Town>& Towns() const { return towns_; }

 private:
  template <class T>
  bool ReadFile(const std::filesystem::path& file, T& record);
  std::string Name(const std::filesystem::path& file) const;
  void Problem(const std::string& file, const std::string& field, const std::string& message);

  void LoadTown(const std::string& bundle, bool isEvent);
  void CheckManifest(const std::filesystem::path& folder, bool isEvent);
  void CheckUnits();
  void CheckBoss();
  void CheckTown(const Town& town);
  void CheckBusinesses(const Town& town, const BusinessesWrapper& wrapper, const std::string& file);
  void CheckCharacters(const Town& town, const CharacterWrapper& wrapper, const std::string& file);
  void CheckCore(const Town& town);
  void CheckPools(const Town& town);
  void CheckBoxes(const Town& town);
  void CheckDeals(const Town& town);
  void CheckTrades(const Town& town);
  void CheckCash(const Town& town);
  void CheckSeason(const Town& town, int index, const std::string& file, const SeasonConfig& season);
  void CheckGoal(const Town& town, const SeasonConfig& season, const std::string& file, const std::string& field,
                 const GoalItemConfig& goal, const std::set<int>& awardIds);
  // The problem with one award string, or "" when it is sound.
  std::string AwardProblem(const Town& town, const std::string& award) const;
  // The problem with an award id list ("3;7"), or "" when every id has entries in the season.
  static std::string AwardIdListProblem(const std::string& list, const std::set<int>& awardIds, bool allowEmpty);

  std::filesystem::path root_;
  std::vector<Town> towns_;
  BossFightConfig boss_;
  std::vector<std::string> problems_;
};

}  // namespace game::content
