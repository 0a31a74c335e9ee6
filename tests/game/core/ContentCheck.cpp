/*
 * Reads the game's configuration assets from a root folder and gathers every rule they break as a
 * line of text with file, field and message. Run checks the money units and the boss fight first,
 * then loads the main town and the event towns, and checks each town with its businesses,
 * characters, pools, boxes, deals, trades and seasons. Checks go on after a problem, so one run
 * reports many at once. Towns, boss settings and the problem list are members shared by the
 * checks. Only when the list is still empty is a season also played through by a pacing
 * simulation.
 */
#include "tests/game/core/ContentCheck.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <optional>
#include <sstream>

#include "tests/game/core/ContentPacing.h"
#include "engine/core/StringFormat.h"
#include "engine/json/JsonRecord.h"
#include "game/services/AwardText.h"

namespace game::content {
namespace {

using engine::json::Json;
namespace fs = std::filesystem;

// [Reading with field paths]

// Walks a record's fields beside the JSON and reports each member whose JSON type does not
// fit, and each key the record does not know (a misspelt field would silently keep its default).
class FieldTypeCheck {
 public:
  // Keeps references to the JSON and the output list, so both must outlive it. The path is empty
  // at the root and grows with each nested field or list index.
  FieldTypeCheck(const Json& in, std::string path, std::vector<std::string>& out) : in_(in), path_(std::move(path)), out_(out) {}

  // Called by a record's Fields once per member. The key is noted as known even when the JSON
  // lacks it. An absent or null member is accepted here, since it has no type to compare.
  template <class T>
  void operator()(const char* key, T& value) {
    known_.insert(key);
    const auto it = in_.find(key);
    if (it != in_.end() && !it->is_null()) {
      Check(*it, value, Join(key));
    }
  }

  // Must run after Fields has visited the record, because until then known_ is empty and each key
  // would be reported.
  void ReportUnknownKeys() const {
    for (const auto& [key, item] : in_.items()) {
      if (!known_.contains(key)) {
        out_.push_back(Join(key) + ": unknown field");
      }
    }
  }

  // Picks the expected JSON type from the C++ type and recurses into records and lists, so a
  // problem deep down gets a full path such as "_activeBusinessConfigs[2]._breakpoints[0].level".
  // The record branch comes first and bool precedes the integers, since bool is itself an integral
  // type and would otherwise be accepted as a number. Nothing is written to value; it only
  // supplies the type and the field names.
  template <class T>
  static void Check(const Json& in, T& value, const std::string& path, std::vector<std::string>& out) {
    const auto fail = [&](const char* expected) { out.push_back(path + ": expected " + expected); };
    if constexpr (engine::json::Record<T>) {
      if (!in.is_object()) {
        return fail("an object");
      }
      FieldTypeCheck fields(in, path, out);
      value.Fields(fields);
      fields.ReportUnknownKeys();
    } else if constexpr (std::is_same_v<T, bool>) {
      if (!in.is_boolean()) fail("true or false");
    } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
      // A whole number written with a decimal point passes: 3.0 equals its truncated value, 3.5
      // does not.
      if (!in.is_number_integer() && !(in.is_number_float() && in.get<double>() == static_cast<double>(static_cast<long long>(in.get<double>())))) {
        fail("a whole number");
      }
    } else if constexpr (std::is_floating_point_v<T>) {
      if (!in.is_number()) fail("a number");
    } else if constexpr (std::is_same_v<T, std::string>) {
      if (!in.is_string()) fail("a text");
    } else {
      if (!in.is_array()) {
        return fail("a list");
      }
      for (std::size_t i = 0; i < in.size(); ++i) {
        // A default element is enough, because only its type and field names matter. Each index
        // gets its own path, so one bad entry does not hide the others.
        typename T::value_type element{};
        Check(in[i], element, path + "[" + std::to_string(i) + "]", out);
      }
    }
  }

 private:
  template <class T>
  void Check(const Json& in, T& value, const std::string& path) {
    Check(in, value, path, out_);
  }
  std::string Join(const std::string& key) const { return path_.empty() ? key : path_ + "." + key; }

  const Json& in_;
  std::string path_;
  std::vector<std::string>& out_;
  std::set<std::string> known_;
};

// [Text helpers]

std::vector<std::string> Split(const std::string& text, char separator) {
  // Keeps empty parts, so callers can reject them: "1;2;" gives "1", "2" and an empty part. An
  // empty text gives no parts at all, which callers use to report an empty list.
  std::vector<std::string> parts;
  std::string part;
  std::istringstream stream(text);
  while (std::getline(stream, part, separator)) {
    parts.push_back(part);
  }
  // getline reports no part after a final separator, so that empty part is added by hand.
  if (!text.empty() && text.back() == separator) {
    parts.emplace_back();
  }
  return parts;
}

// Accepts a text only if the number uses all of it: "12" gives 12, while "12x", " 12" and a value
// too large for int give nothing. A minus sign is allowed, so callers check the range themselves.
std::optional<int> ParseInt(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    return std::nullopt;
  }
  return value;
}

// Follows the same whole-text rule as ParseInt, but also takes decimals and exponents.
std::optional<double> ParseDouble(const std::string& text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    return std::nullopt;
  }
  return value;
}

// "a" or "a|b" with a <= b; whole numbers unless decimals are allowed; each a finite number that
// the game can draw for its kind.
bool IsAmount(const std::string& text, bool decimals) {
  const auto parts = Split(text, '|');
  if (parts.empty() || parts.size() > 2) {
    return false;
  }
  std::vector<double> values;
  for (const auto& part : parts) {
    // ParseInt is used for whole amounts, so "1.5" fails unless decimals are allowed. "5|10"
    // passes, "10|5" fails on order, and "5|" fails because its second part is empty.
    const auto value = decimals ? ParseDouble(part) : (ParseInt(part) ? std::optional<double>(*ParseInt(part)) : std::nullopt);
    if (!value || *value < 0 || !AwardText::FitsKind(*value, decimals, parts.size() == 2)) {
      return false;
    }
    values.push_back(*value);
  }
  return values.size() == 1 || values[0] <= values[1];
}

// Looks in the town's own businesses first and then in its reward businesses, which stay empty
// outside event towns. The pointer refers into the town and is valid only as long as it; null
// means no such id.
const BusinessConfig* FindBusiness(const Town& town, int id) {
  for (const auto& wrapper : {&town.businesses, &town.rewardBusinesses}) {
    for (const auto& business : wrapper->BusinessConfigs()) {
      if (business.Id() == id) return &business;
    }
  }
  return nullptr;
}

// Searches the town's characters, then its reward characters, with the same lifetime rule as
// FindBusiness.
const CharacterConfig* FindCharacter(const Town& town, int id) {
  for (const auto& wrapper : {&town.characters, &town.rewardCharacters}) {
    for (const auto& character : wrapper->CharacterConfigs()) {
      if (character.Id() == id) return &character;
    }
  }
  return nullptr;
}

// Tells whether a season puts a business in play, which is narrower than the business existing in
// the town.
const ActiveBusinessConfig* FindActive(const SeasonConfig& season, int id) {
  for (const auto& active : season.ActiveBusinessConfigs()) {
    if (active.RelativeBusinessId() == id) return &active;
  }
  return nullptr;
}

// Compares each neighbouring pair by its key. For 1, 2, 2 the strict form fails and the other
// passes; lists with fewer than two entries pass both, so emptiness needs its own check.
template <class T>
bool Ascending(const std::vector<T>& list, auto key, bool strictly) {
  for (std::size_t i = 1; i < list.size(); ++i) {
    if (strictly ? !(key(list[i - 1]) < key(list[i])) : key(list[i]) < key(list[i - 1])) return false;
  }
  return true;
}

std::string Indexed(const std::string& list, std::size_t i) { return list + "[" + std::to_string(i) + "]"; }

}  // namespace

// [Files]

ContentCheck::ContentCheck(fs::path root) : root_(std::move(root)) {}

// Gives the path relative to the root with forward slashes, so messages read the same on each
// platform.
std::string ContentCheck::Name(const fs::path& file) const { return fs::relative(file, root_).generic_string(); }

void ContentCheck::Problem(const std::string& file, const std::string& field, const std::string& message) {
  problems_.push_back(file + ": " + field + ": " + message);
}

// Reports a missing file or a root that is not an object and returns false; otherwise it lists the
// field problems and then fills the record. Field problems alone do not decide the result, which
// comes from the final Read. Callers that ignore the result go on with whatever the record holds.
template <class T>
bool ContentCheck::ReadFile(const fs::path& file, T& record) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) {
    problems_.push_back(Name(file) + ": missing");
    return false;
  }
  std::stringstream text;
  text << stream.rdbuf();
  Json parsed;
  if (!engine::json::Parse(text.str(), parsed) || !parsed.is_object()) {
    problems_.push_back(Name(file) + ": not a JSON object");
    return false;
  }
  std::vector<std::string> fields;
  // Runs before Read and does not change the record, so a wrong type is named with its path
  // whatever Read makes of it.
  FieldTypeCheck::Check(parsed, record, "", fields);
  for (const auto& field : fields) {
    problems_.push_back(Name(file) + ": " + field);
  }
  return engine::json::Read(parsed, record);
}

// Reads one town's assets into a Town and appends it to towns_ without judging the values. The
// results of most reads are ignored, so a town with a missing file is still checked and its gaps
// show up as further problems.
void ContentCheck::LoadTown(const std::string& bundle, bool isEvent) {
  Town town;
  town.bundle = bundle;
  town.isEvent = isEvent;
  const fs::path folder = root_ / "StreamingAssets" / bundle;
  CheckManifest(folder, isEvent);
  ReadFile(folder / "BusinessesWrapper.asset", town.businesses);
  ReadFile(folder / "CharacterWrapper.asset", town.characters);
  ReadFile(folder / "Core Config.asset", town.core);
  ReadFile(folder / "RewardPoolConfig.asset", town.pools);
  ReadFile(folder / "StoreBoxConfig.asset", town.boxes);
  ReadFile(folder / "SpecialDealConfig.asset", town.deals);
  ReadFile(folder / "TradeConfig.asset", town.trades);
  ReadFile(folder / "CashRequirementConfig.asset", town.cash);
  if (isEvent) {
    ReadFile(folder / "RewardBusinessWrapper.asset", town.rewardBusinesses);
    ReadFile(folder / "RewardCharacterWrapper.asset", town.rewardCharacters);
    SeasonConfig season;
    if (ReadFile(folder / "SeasonConfig.asset", season)) {
      // An event town has one season, stored under index 1, so a deal limited to any other season
      // is reported there.
      town.seasons[1] = {Name(folder / "SeasonConfig.asset"), season};
    }
  } else {
    // Relies on the core setting having been read above, since that gives the number of seasons. A
    // season that cannot be read is left out of the map, and deals that name it are then reported
    // too.
    for (int index = 1; index <= town.core.seasonCount(); ++index) {
      const fs::path file = root_ / "Resources" / engine::Format("GameData/Season/{0}/SeasonConfig.json", index);
      SeasonConfig season;
      if (ReadFile(file, season)) {
        town.seasons[index] = {Name(file), season};
      }
    }
  }
  towns_.push_back(std::move(town));
}

// The bundle lists every configuration asset the town reads, and every file it lists is there.
void ContentCheck::CheckManifest(const fs::path& folder, bool isEvent) {
  Json manifest;
  std::ifstream stream(folder / "manifest.json");
  std::stringstream text;
  text << stream.rdbuf();
  const std::string file = Name(folder / "manifest.json");
  // The stream is not tested on its own: a file that cannot be opened leaves the text empty and
  // ends up in this same message. contains comes before the index, because indexing a non-const
  // JSON object with an unknown key would insert it.
  if (!engine::json::Parse(text.str(), manifest) || !manifest.contains("assets") || !manifest["assets"].is_array()) {
    problems_.push_back(file + ": missing or not a manifest");
    return;
  }
  std::set<std::string> listed;
  for (std::size_t i = 0; i < manifest["assets"].size(); ++i) {
    const Json& entry = manifest["assets"][i];
    const std::string name = entry.value("name", "");
    listed.insert(name);
    // The file name defaults to the asset's name when the entry has no "file" member.
    if (!fs::exists(folder / entry.value("file", name))) Problem(file, Indexed("assets", i), "no file for \"" + name + "\"");
  }
  std::vector<std::string> needed = {"BusinessesWrapper.asset", "CharacterWrapper.asset", "Core Config.asset",
                                     "RewardPoolConfig.asset", "StoreBoxConfig.asset", "SpecialDealConfig.asset",
                                     "TradeConfig.asset", "CashRequirementConfig.asset"};
  // An event town reads its season and its reward lists from the bundle too, which makes 11 needed
  // assets instead of 8.
  if (isEvent) needed.insert(needed.end(), {"SeasonConfig.asset", "RewardBusinessWrapper.asset", "RewardCharacterWrapper.asset"});
  for (const auto& name : needed) {
    if (!listed.contains(name)) Problem(file, "assets", "does not list \"" + name + "\"");
  }
}

// Starts from empty lists, so it can be called again. The order matters: the boss settings must be
// read before the towns are checked, because the boss box is compared with them, and the main town
// must be loaded first, because the goal check below takes the front of towns_.
std::vector<std::string> ContentCheck::Run() {
  problems_.clear();
  towns_.clear();
  CheckUnits();
  ReadFile(root_ / "Resources/GameData/Config/BossFightConfig.json", boss_);
  CheckBoss();
  LoadTown("main", false);
  for (const auto& entry : fs::directory_iterator(root_ / "StreamingAssets")) {
    const std::string name = entry.path().filename().string();
    // Folders that start with "event_" are towns, except those ending in "_preload". Listing order
    // is unspecified, so the order of problems between event towns may vary.
    if (name.starts_with("event_") && !name.ends_with("_preload")) {
      LoadTown(name, true);
    }
  }
  for (const auto& town : towns_) {
    CheckTown(town);
  }
  // Every goal type is in play somewhere in the main town.
  std::set<GoalType> used;
  for (const auto& [index, season] : towns_.front().seasons) {
    const auto& goals = season.second.GoalConfig();
    for (const auto* list : {&goals.EasyGoalItemsConfig, &goals.MediumGoalItemsConfig, &goals.HardGoalItemsConfig}) {
      for (const auto& goal : *list) used.insert(goal.GoalType());
    }
  }
  // The 18 types here match the cases handled in CheckGoal, so a new goal type needs both places
  // changed.
  for (int type = 1; type <= 18; ++type) {
    if (!used.contains(static_cast<GoalType>(type))) {
      Problem("Resources/GameData/Season", "_goalConfig", engine::Format("no season uses goal type {0}", type));
    }
  }
  return problems_;
}

// [Shared assets]

void ContentCheck::CheckUnits() {
  MoneyUnits units;
  const fs::path file = root_ / "Resources/GameData/Units.json";
  if (!ReadFile(file, units)) return;
  if (units.Units.empty()) Problem(Name(file), "Units", "no money units");
  for (std::size_t i = 0; i < units.Units.size(); ++i) {
    // A unit's number is its position plus one: entry 0 must hold 1 and entry 2 must hold 3, so a
    // gap, a repeat or a swap is reported at the first index that is off.
    if (units.Units[i].unit != static_cast<int>(i) + 1) Problem(Name(file), Indexed("Units", i) + ".unit", "powers must run 1, 2, 3...");
    if (units.Units[i].abbr.empty()) Problem(Name(file), Indexed("Units", i) + ".abbr", "empty abbreviation");
  }
}

// Checks boss_ as it stands, even after a failed read, in which case empty stages are reported as
// well. Total damage must rise strictly, so two stages with equal damage count as a problem.
void ContentCheck::CheckBoss() {
  const std::string file = "Resources/GameData/Config/BossFightConfig.json";
  const auto& stages = boss_.BossFightStageInfos();
  if (stages.empty()) Problem(file, "_bossFightStageInfos", "no stages");
  if (!Ascending(stages, [](const auto& s) { return s.TotalDamage(); }, true)) Problem(file, "_bossFightStageInfos", "damage must rise stage by stage");
  for (std::size_t i = 0; i < stages.size(); ++i) {
    if (stages[i].TotalDamage() <= 0) Problem(file, Indexed("_bossFightStageInfos", i) + "._totalDamage", "must be positive");
    if (stages[i].RewardNum() <= 0) Problem(file, Indexed("_bossFightStageInfos", i) + "._rewardNum", "must be positive");
  }
  if (boss_.BossFightTime() <= 0) Problem(file, "_bossFightTime", "must be positive");
  if (boss_.MaxTouchFingerNum() <= 0) Problem(file, "_maxTouchFingerNum", "must be positive");
}

// [Towns]

void ContentCheck::CheckTown(const Town& town) {
  const std::string folder = "StreamingAssets/" + town.bundle + "/";
  CheckBusinesses(town, town.businesses, folder + "BusinessesWrapper.asset");
  CheckCharacters(town, town.characters, folder + "CharacterWrapper.asset");
  if (town.isEvent) {
    CheckBusinesses(town, town.rewardBusinesses, folder + "RewardBusinessWrapper.asset");
    CheckCharacters(town, town.rewardCharacters, folder + "RewardCharacterWrapper.asset");
  } else {
    // Only the main town must offer all four rarities; an event town may lack some.
    std::set<ItemRarity> rarities;
    for (const auto& character : town.characters.CharacterConfigs()) rarities.insert(character.GetItemRarity());
    for (ItemRarity rarity : {ItemRarity::Common, ItemRarity::Rare, ItemRarity::Epic, ItemRarity::Legendary}) {
      if (!rarities.contains(rarity)) {
        Problem(folder + "CharacterWrapper.asset", "_characterRarity", engine::Format("no character of rarity {0}", static_cast<int>(rarity)));
      }
    }
  }
  CheckCore(town);
  CheckPools(town);
  CheckBoxes(town);
  CheckDeals(town);
  CheckTrades(town);
  CheckCash(town);
  if (town.seasons.empty()) Problem(folder, "seasons", "the town has no season");
  // Seasons come after the town's own assets because their pacing simulation is skipped once any
  // problem is known.
  for (const auto& [index, season] : town.seasons) {
    CheckSeason(town, index, season.first, season.second);
  }
}

// Checks one list of businesses. It runs for the town's own list and, in event towns, again for
// the reward list; ids must be unique only within one list, since the set is local to the call.
void ContentCheck::CheckBusinesses(const Town& town, const BusinessesWrapper& wrapper, const std::string& file) {
  std::set<int> ids;
  const auto& list = wrapper.BusinessConfigs();
  if (list.empty()) Problem(file, "_businessConfigs", "no businesses");
  for (std::size_t i = 0; i < list.size(); ++i) {
    const BusinessConfig& business = list[i];
    const std::string at = Indexed("_businessConfigs", i);
    // An id of zero or below is reported without entering the set, because the first test already
    // decides.
    if (business.Id() <= 0 || !ids.insert(business.Id()).second) Problem(file, at + ".ID", "missing or repeated id");
    // Prop ids share one space: business cards 21-299, characters from 301.
    if (business.Id() >= 280) Problem(file, at + ".ID", "business ids must stay below 280");
    if (business.CostFrom0To100().empty()) Problem(file, at + ".costFrom0To100", "empty customer price table");
    if (!Ascending(business.CostFrom0To100(), [](double cost) { return cost; }, true) || business.BuildCost() <= 0) {
      Problem(file, at + ".costFrom0To100", "prices must be positive and rise level by level");
    }
    if (business.costCoefficient <= 1) Problem(file, at + ".costCoefficient", "prices past the table must grow");
    if (business.Duration() <= 0) Problem(file, at + ".duration", "must be positive");
    if (business.BaseProfit() <= 0) Problem(file, at + ".payout", "must be positive");
    if (business.DisplayName().empty()) Problem(file, at + ".displayname", "empty");
    // The lookup covers reward characters too. Existing is not enough: the character must also
    // have the rarity that its field stands for.
    const CharacterConfig* common = FindCharacter(town, business.CommonCharacterId());
    const CharacterConfig* rare = FindCharacter(town, business.RareCharacterId());
    if (!common || common->GetItemRarity() != ItemRarity::Common) Problem(file, at + ".commonCharacterId", "no common character with that id");
    if (!rare || rare->GetItemRarity() != ItemRarity::Rare) Problem(file, at + ".rareCharacterId", "no rare character with that id");
    const auto* costs = town.core.GetUpgradeCostsByRarity(business.GetItemRarity(), 0, UpgradeableType::Business);
    if (business.GetUpgradeBonuses().empty()) Problem(file, at + ".upgradeBonuses", "no perks");
    // Moving through the perk levels takes one cost row fewer than there are perks: 10 perks need
    // 9 rows. Casting the size to int first makes an empty perk list give -1 instead of a huge
    // unsigned number.
    if (!costs || static_cast<int>(town.core.commonBusinessUpgradeCosts().size()) < static_cast<int>(business.GetUpgradeBonuses().size()) - 1) {
      Problem(file, at + ".upgradeBonuses", "more levels than the core setting has upgrade costs for");
    }
    for (std::size_t k = 0; k < business.GetUpgradeBonuses().size(); ++k) {
      const auto& perk = business.GetUpgradeBonuses()[k];
      if (perk.UpgradeBonusType() != BonusType::RevenueProfit && perk.UpgradeBonusType() != BonusType::SpeedProfit) {
        Problem(file, Indexed(at + ".upgradeBonuses", k), "a business perk raises revenue or speed");
      }
      // An amount is a multiplier here, so exactly 1 is allowed as a perk without effect, while
      // 0.9 would lower production.
      if (perk.UpgradeBonusAmount() < 1) Problem(file, Indexed(at + ".upgradeBonuses", k), "a perk never lowers");
    }
  }
}

// Checks one list of characters against the town: ids, rarity, the business a character
// influences, and perks that fit its role. Like the businesses, the town's and the reward list are
// checked in separate calls.
void ContentCheck::CheckCharacters(const Town& town, const CharacterWrapper& wrapper, const std::string& file) {
  std::set<int> ids;
  const auto& list = wrapper.CharacterConfigs();
  if (list.empty()) Problem(file, "_characterConfigs", "no characters");
  for (std::size_t i = 0; i < list.size(); ++i) {
    const CharacterConfig& character = list[i];
    const std::string at = Indexed("_characterConfigs", i);
    if (character.Id() <= 0 || !ids.insert(character.Id()).second) Problem(file, at + ".ID", "missing or repeated id");
    if (character.Id() >= 900) Problem(file, at + ".ID", "character ids must stay below 900");
    if (character.GetItemRarity() < ItemRarity::Common || character.GetItemRarity() > ItemRarity::Legendary) {
      Problem(file, at + "._characterRarity", "rarity must be 1 to 4");
    }
    // Only a character that influences one business needs a valid business id; for the others the
    // field is not looked at.
    if (character.InfluenceType() == InfluenceType::OneBusiness && !FindBusiness(town, character.InfluenceBusinessId())) {
      Problem(file, at + ".influenceBusinessId", "no business with that id");
    }
    if (character.GetUpgradeBonuses().empty()) Problem(file, at + "._upgradeBonuses", "no perks");
    // Counts upgrade cost rows by asking for level 0, 1, 2 and so on until the lookup returns
    // null, so it needs a lookup that ends. With 4 rows a character may have at most 5 perks.
    int levels = 0;
    while (town.core.GetUpgradeCostsByRarity(character.GetItemRarity(), levels, UpgradeableType::Character)) ++levels;
    if (levels < static_cast<int>(character.GetUpgradeBonuses().size()) - 1) {
      Problem(file, at + "._upgradeBonuses", "more levels than the core setting has upgrade costs for");
    }
    for (std::size_t k = 0; k < character.GetUpgradeBonuses().size(); ++k) {
      const auto& perk = character.GetUpgradeBonuses()[k];
      const bool fight = character.InfluenceType() == InfluenceType::Fight;
      // The two sides must agree: a fighter needs a tap power perk and anyone else must not have
      // one. The extra test rejects a perk with no type, which would otherwise pass for a manager.
      if (fight != (perk.UpgradeBonusType() == BonusType::TapPowerProfit) || perk.UpgradeBonusType() == BonusType::None) {
        Problem(file, Indexed(at + "._upgradeBonuses", k), "fighters raise tap power, managers revenue or speed");
      }
      if (perk.UpgradeBonusAmount() < 1) Problem(file, Indexed(at + "._upgradeBonuses", k), "a perk never lowers");
    }
  }
}

// Checks the season count, the five upgrade cost tables and the two lists of fighters. An event
// town needs one season, the main town at least five.
void ContentCheck::CheckCore(const Town& town) {
  const std::string file = "StreamingAssets/" + town.bundle + "/Core Config.asset";
  const CoreSetting& core = town.core;
  if (core.seasonCount() < (town.isEvent ? 1 : 5)) Problem(file, "_seasonCount", "too few seasons");
  const std::pair<const char*, const std::vector<UpgradeCost>*> lists[] = {
      {"_commonBusinessUpgradeCosts", &core._commonBusinessUpgradeCosts},
      {"_commonCharacterUpgradeCosts", &core._commonCharacterUpgradeCosts},
      {"_rareCharacterUpgradeCosts", &core._rareCharacterUpgradeCosts},
      {"_epicCharacterUpgradeCosts", &core._epicCharacterUpgradeCosts},
      {"_legendaryCharacterUpgradeCosts", &core._legendaryCharacterUpgradeCosts},
  };
  for (const auto& [name, costs] : lists) {
    if (costs->empty()) Problem(file, name, "empty cost table");
    // Testing the first row is enough, since the order check below forbids falling card counts: if
    // row 0 takes at least one card, later rows do too. Equal neighbours are allowed.
    if (!costs->empty() && costs->front().Card() <= 0) Problem(file, std::string(name) + "[0]._cards", "an upgrade takes cards");
    if (!Ascending(*costs, [](const UpgradeCost& c) { return c.Card(); }, false) ||
        !Ascending(*costs, [](const UpgradeCost& c) { return c.Cola(); }, false) ||
        !Ascending(*costs, [](const UpgradeCost& c) { return c.Cash(); }, false)) {
      Problem(file, name, "costs must not fall level by level");
    }
  }
  for (const auto& [name, ids] : {std::pair{"_specialCharacterIdList", &core.SpecialCharacterIdList()},
                                  std::pair{"_fightCharacterIdList", &core.FightCharacterIdList()}}) {
    if (ids->empty()) Problem(file, name, "empty");
    for (std::size_t i = 0; i < ids->size(); ++i) {
      const CharacterConfig* character = FindCharacter(town, (*ids)[i]);
      // Both lists may name only fighters, so an existing character of another influence type is
      // reported as well.
      if (!character || character->InfluenceType() != InfluenceType::Fight) Problem(file, Indexed(name, i), "no fight character with that id");
    }
  }
}

// Checks that each pool has its own id and that its ids, joined by ';', name existing props of the
// pool's type. Awards refer to these pools by PoolId.
void ContentCheck::CheckPools(const Town& town) {
  const std::string file = "StreamingAssets/" + town.bundle + "/RewardPoolConfig.asset";
  std::set<int> ids;
  const auto& pools = town.pools.RewardPoolItemConfigs;
  for (std::size_t i = 0; i < pools.size(); ++i) {
    const std::string at = Indexed("RewardPoolItemConfigs", i);
    if (!ids.insert(pools[i].PoolId).second) Problem(file, at + ".PoolId", "repeated pool id");
    const auto parts = Split(pools[i].RewardIds, ';');
    if (parts.empty()) Problem(file, at + ".RewardIds", "empty pool");
    for (const auto& part : parts) {
      const auto id = ParseInt(part);
      const bool business = pools[i].PropType == PropType::BusinessCard;
      const bool character = pools[i].PropType == PropType::Character || pools[i].PropType == PropType::CharacterCard;
      if (!business && !character) {
        Problem(file, at + ".PropType", "a pool holds business cards, characters or character cards");
        // The type belongs to the whole pool, so one message is enough and the remaining ids are
        // skipped.
        break;
      }
      // An id that did not parse is caught first, so the lookups get a real number. Business pools
      // are looked up among businesses, the other two kinds among characters.
      if (!id || (business ? !FindBusiness(town, *id) : !FindCharacter(town, *id))) {
        Problem(file, at + ".RewardIds", "no prop with id '" + part + "'");
      }
    }
  }
}

// Checks the store boxes twice: the raw JSON for repeated keys, then the loaded map for contents.
// A box's award ids are checked with the seasons, because the entries they name live there.
void ContentCheck::CheckBoxes(const Town& town) {
  const std::string file = "StreamingAssets/" + town.bundle + "/StoreBoxConfig.asset";
  // The map keeps the last of repeated keys, so the asset's own arrays are read for those.
  std::ifstream stream(root_ / file);
  std::stringstream text;
  text << stream.rdbuf();
  Json raw;
  if (engine::json::Parse(text.str(), raw)) {
    const Json dictionary = raw.value("_storeBoxConfigDictionary", Json::object());
    const Json keys = dictionary.value("keys", Json::array());
    if (keys.size() != dictionary.value("values", Json::array()).size()) {
      Problem(file, "_storeBoxConfigDictionary", "keys and values differ in length");
    }
    // JSON values can be ordered, so the keys go into a set as they are, without converting them
    // first.
    std::set<Json> seen;
    for (std::size_t i = 0; i < keys.size(); ++i) {
      if (!seen.insert(keys[i]).second) Problem(file, Indexed("_storeBoxConfigDictionary.keys", i), "repeated box id");
    }
  }
  for (const auto& [id, box] : town.boxes._storeBoxConfigDictionary.Entries()) {
    if (box.Id() != id) Problem(file, engine::Format("box {0}._id", id), "differs from its key");
    if (box.BoxName().empty()) Problem(file, engine::Format("box {0}._boxName", id), "empty");
  }
  for (LumoBoxType type : {LumoBoxType::StoreFree, LumoBoxType::StoreGold, LumoBoxType::StoreLegendary, LumoBoxType::Boss}) {
    if (!town.boxes.GetStoreBoxConfigByBoxType(type)) Problem(file, "_boxType", engine::Format("no box of type {0}", static_cast<int>(type)));
  }
  // A boss stage can pay out several awards, so the boss box must list at least as many as the
  // highest RewardNum. With stages that pay 2, 4 and 6, a box with 5 awards is reported.
  if (const BoxConfig* boss = town.boxes.GetStoreBoxConfigByBoxType(LumoBoxType::Boss)) {
    int most = 0;
    for (const auto& stage : boss_.BossFightStageInfos()) most = std::max(most, stage.RewardNum());
    if (static_cast<int>(Split(boss->NormalAward(), ';').size()) < most) {
      Problem(file, "Boss._normal_award", engine::Format("fewer awards than a boss stage pays ({0})", most));
    }
  }
}

// Checks the special deals: strictly rising ids, an existing season, a trigger text that fits its
// type and awards the town can give.
void ContentCheck::CheckDeals(const Town& town) {
  const std::string file = "StreamingAssets/" + town.bundle + "/SpecialDealConfig.asset";
  const auto& deals = town.deals.SpecialDealItems();
  if (deals.empty()) Problem(file, "_specialDealItems", "no deals");
  if (!Ascending(deals, [](const auto& d) { return d.SpecialDealID(); }, true)) Problem(file, "_specialDealItems", "deal ids must rise");
  for (std::size_t i = 0; i < deals.size(); ++i) {
    const auto& deal = deals[i];
    const std::string at = Indexed("_specialDealItems", i);
    const auto season = town.seasons.find(deal.LimitedSeason());
    if (season == town.seasons.end()) {
      Problem(file, at + "._limitedSeason", "no such season");
      // The trigger check needs the season's businesses, so the rest of the deal is skipped when
      // there is no season to look in.
      continue;
    }
    const auto fields = Split(deal.TriggerCondition(), '#');
    if (deal.TriggerType() == SpecialDealTriggerType::TheBusinessCustomerRequirement) {
      // The order of these tests matters: the count guards the indexing, and each parse guards its
      // dereference. "21#50" means business 21 with 50 customers, and 21 must be active in the
      // deal's own season, not merely known to the town.
      if (fields.size() != 2 || !ParseInt(fields[0]) || !FindActive(season->second.second, *ParseInt(fields[0])) ||
          !ParseInt(fields[1]) || *ParseInt(fields[1]) <= 0) {
        Problem(file, at + "._triggerCondition", "expected 'business id#customers' of a business of that season");
      }
    } else if (deal.TriggerType() == SpecialDealTriggerType::TheCharacterRequirement) {
      if (fields.size() != 1 || !ParseInt(fields[0]) || !FindCharacter(town, *ParseInt(fields[0]))) {
        Problem(file, at + "._triggerCondition", "expected a character id");
      }
    } else {
      Problem(file, at + "._triggerType", "unknown trigger");
    }
    const auto awards = Split(deal.LimitedReward(), ';');
    if (awards.empty()) Problem(file, at + "._limitedReward", "empty");
    for (const auto& award : awards) {
      if (const std::string problem = AwardProblem(town, award); !problem.empty()) Problem(file, at + "._limitedReward", problem);
    }
  }
}

void ContentCheck::CheckTrades(const Town& town) {
  const std::string file = "StreamingAssets/" + town.bundle + "/TradeConfig.asset";
  const auto& trades = town.trades.TradeItemConfigs();
  if (trades.empty()) Problem(file, "_tradeItemConfigs", "no trades");
  for (std::size_t i = 0; i < trades.size(); ++i) {
    const std::string at = Indexed("_tradeItemConfigs", i);
    // Accepts any value between the first and last named type, so it depends on the enum's order:
    // a type added outside that range would be reported as unknown.
    const auto valid = [](TradePropType type) { return type >= TradePropType::MainCharacterCard && type <= TradePropType::Coins; };
    if (!valid(trades[i].TradeWithPropType()) || !valid(trades[i].TradeForPropType())) Problem(file, at, "unknown trade prop type");
    if (trades[i].TradeWithPropAmount() <= 0 || trades[i].TradeForPropAmount() <= 0) Problem(file, at, "amounts must be positive");
    if (trades[i].GetWeight() <= 0) Problem(file, at + "._weight", "must be positive");
  }
}

void ContentCheck::CheckCash(const Town& town) {
  const std::string file = "StreamingAssets/" + town.bundle + "/CashRequirementConfig.asset";
  const auto& thresholds = town.cash.CashRequirementInfos();
  // The main town may leave the list empty, which also passes the order check below. In an event
  // town an empty list is a problem.
  if (town.isEvent && thresholds.empty()) Problem(file, "_cashRequirementInfos", "the event town needs cash thresholds");
  if (!Ascending(thresholds, [](const auto& t) { return t.NumOfCashRequirement(); }, true)) {
    Problem(file, "_cashRequirementInfos", "thresholds must rise");
  }
  for (std::size_t i = 0; i < thresholds.size(); ++i) {
    if (const std::string problem = AwardProblem(town, thresholds[i].CashCollectionReward()); !problem.empty()) {
      Problem(file, Indexed("_cashRequirementInfos", i) + ".event_breakpoint_reward", problem);
    }
  }
}

// [Awards]

std::string ContentCheck::AwardProblem(const Town& town, const std::string& award) const {
  // Returns the first problem of an award text, or an empty text if it is fine. The form is
  // "type:ids:amount" with types 1 to 4. Cash, which is type 1 with id 1, may add a flag and a
  // fallback amount, as in "1:1:100:0:50". Callers put the file and field in front.
  const auto fields = Split(award, ':');
  if (fields.size() < 2) return "award '" + award + "' needs type, ids and amount";
  const auto type = ParseInt(fields[0]);
  if (!type || *type < 1 || *type > 4) return "award '" + award + "' has an unknown prop type";
  std::vector<int> ids;
  if (fields[1].find('(') != std::string::npos) {
    // Ids in parentheses name a pool: "(7)" looks for pool 7. Cutting off the first and last
    // character happens before both are checked, but the result is used only if they prove to be
    // parentheses.
    const auto pool = ParseInt(fields[1].substr(1, fields[1].size() - 2));
    const auto& pools = town.pools.RewardPoolItemConfigs;
    const auto it = std::find_if(pools.begin(), pools.end(), [&](const auto& p) { return pool && p.PoolId == *pool; });
    if (fields[1].front() != '(' || fields[1].back() != ')' || it == pools.end()) return "award '" + award + "' names no pool";
    // Character and character-card pools both list character ids.
    const bool businessPool = it->PropType == PropType::BusinessCard;
    // Type 2 needs a pool of business cards and types 3 and 4 a pool of characters or character
    // cards. Type 1 can take no pool: either half of the condition rejects it.
    if (businessPool != (*type == 2) || (!businessPool && *type == 1)) return "award '" + award + "' takes a pool of another prop type";
  } else {
    for (const auto& part : Split(fields[1], ';')) {
      const auto id = ParseInt(part);
      if (!id) return "award '" + award + "' has a bad id";
      ids.push_back(*id);
    }
  }
  // The list is empty for a pool, whose contents CheckPools has already covered, so only ids
  // written out are looked up here. Type 1 knows the ids 1 to 3.
  for (int id : ids) {
    const bool exists = *type == 1 ? (id >= 1 && id <= 3) : *type == 2 ? FindBusiness(town, id) != nullptr : FindCharacter(town, id) != nullptr;
    if (!exists) return "award '" + award + "' names no prop " + std::to_string(id);
  }
  // A character award needs no amount, so "3:301" is complete; a third field is tolerated without
  // being checked.
  if (*type == 3) return fields.size() <= 3 ? "" : "award '" + award + "' has extra fields";
  if (fields.size() < 3) return "award '" + award + "' needs an amount";
  // Only a single id 1 counts as cash. It alone may use decimals and the extra fields, so
  // "1:1;2:5" is held to whole numbers and exactly three fields.
  const bool cash = *type == 1 && ids.size() == 1 && ids[0] == 1;
  if (!IsAmount(fields[2], cash)) return "award '" + award + "' has a bad amount";
  if (!cash) return fields.size() == 3 ? "" : "award '" + award + "' has extra fields";
  if (fields.size() >= 4) {
    if (!ParseInt(fields[3])) return "award '" + award + "' has a bad cash flag";
    const auto fallback = fields.size() == 5 ? ParseDouble(fields[4]) : std::nullopt;
    // A flag of 0 requires a positive fallback amount as the fifth field. "1:1:100:0" therefore
    // fails and "1:1:100:0:50" passes, while with a flag of 1 no fallback is asked for.
    if (fields[3] == "0" && (!fallback || !(*fallback > 0) || !AwardText::FitsKind(*fallback, true, false))) {
      return "award '" + award + "' needs a fallback cash amount";
    }
  }
  return "";
}

// Returns the first id in a list joined by ';' that the season's rewards do not define, or an
// empty text. The caller decides whether an empty list is acceptable: milestones and special box
// awards may have none, goals and normal box awards may not.
std::string ContentCheck::AwardIdListProblem(const std::string& list, const std::set<int>& awardIds, bool allowEmpty) {
  if (list.empty()) return allowEmpty ? "" : "empty award id list";
  for (const auto& part : Split(list, ';')) {
    const auto id = ParseInt(part);
    if (!id || !awardIds.contains(*id)) return "award id '" + part + "' has no entry in the season's rewards";
  }
  return "";
}

// [Seasons]

void ContentCheck::CheckSeason(const Town& town, int index, const std::string& file, const SeasonConfig& season) {
  // Gathers the award ids before anything else, because milestones, goals and store boxes are all
  // checked against them below.
  std::set<int> awardIds;
  const auto& rewards = season.RewardConfig().RewardItemConfigs;
  for (std::size_t i = 0; i < rewards.size(); ++i) {
    awardIds.insert(rewards[i].AwardID);
    if (rewards[i].GetWeight() <= 0) Problem(file, Indexed("_rewardConfig.RewardItemConfigs", i) + ".weight", "must be positive");
    if (const std::string problem = AwardProblem(town, rewards[i].AwardInfo); !problem.empty()) {
      Problem(file, Indexed("_rewardConfig.RewardItemConfigs", i) + ".AwardInfo", problem);
    }
  }
  if (!town.isEvent && season.ID != index) Problem(file, "ID", "differs from the season's folder");
  if (season.StartingCash() <= 0) Problem(file, "_startingCash", "must be positive");
  if (season.DisplayName().empty()) Problem(file, "_displayName", "empty");

  const auto& actives = season.ActiveBusinessConfigs();
  if (actives.size() < 6 || actives.size() > 10) Problem(file, "_activeBusinessConfigs", "a season has 6 to 10 businesses");
  std::set<int> businessIds;
  // Characters that the season's rewards can unlock: an auto-collect manager must be one of them.
  std::set<int> obtainable;
  for (const auto& reward : rewards) {
    const auto fields = Split(reward.AwardInfo, ':');
    // Only an award of type 3 with one plain id counts. "3:301" adds 301, but "3:(7)" and
    // "3:301;302" do not parse as a number and add nothing, since they do not name one certain
    // character.
    if (fields.size() >= 2 && fields[0] == "3" && ParseInt(fields[1])) obtainable.insert(*ParseInt(fields[1]));
  }
  for (std::size_t i = 0; i < actives.size(); ++i) {
    const auto& active = actives[i];
    const std::string at = Indexed("_activeBusinessConfigs", i);
    if (!FindBusiness(town, active.RelativeBusinessId())) Problem(file, at + "._relativeBusinessId", "no business with that id");
    if (!businessIds.insert(active.RelativeBusinessId()).second) Problem(file, at + "._relativeBusinessId", "repeated business");
    if (active.breakpoints().empty()) Problem(file, at + "._breakpoints", "no milestones");
    if (!Ascending(active.breakpoints(), [](const Breakpoint& b) { return b.level; }, true)) {
      Problem(file, at + "._breakpoints", "milestones must rise in customer count");
    }
    for (std::size_t k = 0; k < active.breakpoints().size(); ++k) {
      const Breakpoint& breakpoint = active.breakpoints()[k];
      const std::string bp = Indexed(at + "._breakpoints", k);
      // The first customer is level 1, so a milestone at 1 would be reached as soon as the
      // business opens.
      if (breakpoint.level < 2) Problem(file, bp + ".level", "a milestone lies above the first customer");
      const BonusType type = breakpoint.Upgrade().UpgradeBonusType();
      // A milestone has to improve something, so a factor of exactly 1 is a problem here, unlike
      // for a card's perk.
      if ((type != BonusType::RevenueProfit && type != BonusType::SpeedProfit) || breakpoint.Upgrade().UpgradeBonusAmount() <= 1) {
        Problem(file, bp + ".upgrade", "a milestone speeds up or multiplies production");
      }
      if (const std::string problem = AwardIdListProblem(breakpoint.RewardIds(), awardIds, true); !problem.empty()) {
        Problem(file, bp + ".rewardIds", problem);
      }
    }
    const auto& automation = active.AutoCollectInfo();
    // The manager and cost fields matter only for a business that supports auto-collect. The
    // manager must start unlocked or be obtainable from this season's rewards, or the player could
    // not reach it.
    if (automation.IsSupportAutoCollect()) {
      const CharacterConfig* manager = FindCharacter(town, automation.AutoCollectCharacterId());
      if (!manager) {
        Problem(file, at + "._autoCollectInfo._autoCollectCharacterId", "no character with that id");
      } else if (!manager->AutoUnlocked() && !obtainable.contains(manager->Id())) {
        Problem(file, at + "._autoCollectInfo._autoCollectCharacterId", "no reward of the season unlocks this manager");
      }
      if (automation.AutoCollectCost() <= 0) Problem(file, at + "._autoCollectInfo._autoCollectCost", "must be positive");
      if (automation.RequiredCharacterLevel() < 1) Problem(file, at + "._autoCollectInfo._requiredCharacterLevel", "must be at least 1");
    }
  }

  const auto& goals = season.GoalConfig();
  // Declared outside the loop over the lists, so a goal id may appear only once across easy,
  // medium and hard together.
  std::set<int> goalIds;
  int goalCount = 0;
  const std::tuple<const char*, GoalLib, const std::vector<GoalItemConfig>*> lists[] = {
      {"_goalConfig.EasyGoalItemsConfig", GoalLib::Easy, &goals.EasyGoalItemsConfig},
      {"_goalConfig.MediumGoalItemsConfig", GoalLib::Medium, &goals.MediumGoalItemsConfig},
      {"_goalConfig.HardGoalItemsConfig", GoalLib::Hard, &goals.HardGoalItemsConfig},
  };
  for (const auto& [name, lib, list] : lists) {
    if (list->size() < 8) Problem(file, name, "a goal list holds at least 8 goals");
    for (std::size_t i = 0; i < list->size(); ++i) {
      const GoalItemConfig& goal = (*list)[i];
      const std::string at = Indexed(name, i);
      ++goalCount;
      if (goal.GoalID() <= 0 || !goalIds.insert(goal.GoalID()).second) Problem(file, at + "._goalID", "missing or repeated goal id");
      if (goal.GoalLib() != lib) Problem(file, at + "._goalLib", "differs from the list that holds it");
      CheckGoal(town, season, file, at, goal, awardIds);
    }
  }
  // The count covers all three lists, so a season with 8 goals in each may require at most 24.
  if (season.RequireReachGoalCount() < 1 || season.RequireReachGoalCount() > goalCount) {
    Problem(file, "_requireReachGoalCount", "must lie between 1 and the number of goals");
  }
  // Boxes belong to the town but pay from the current season, so their award ids must exist in
  // each season of the town. A gap is therefore reported against the season's file, with the box
  // name in the message.
  for (const auto& [id, box] : town.boxes._storeBoxConfigDictionary.Entries()) {
    for (const auto& [field, list] : {std::pair{"_normal_award", &box.NormalAward()}, std::pair{"_special_award", &box.SpecialAward()}}) {
      // Comparing with a std::string compares the characters, not the two pointers. It lets the
      // special award be empty, but not the normal one.
      if (const std::string problem = AwardIdListProblem(*list, awardIds, field == std::string("_special_award")); !problem.empty()) {
        Problem(file, "_rewardConfig", box.BoxName() + "." + field + ": " + problem);
      }
    }
  }
  // The list covers the whole run, so a problem in another town or an earlier season also skips
  // the simulation. That keeps it to data that passed the checks so far, and means that pacing
  // problems appear only once the others are solved.
  if (problems_.empty()) {
    const PacingReport pacing = SimulateSeason(season, town.businesses.BusinessConfigs());
    // A season that does not complete gets only this message, as its length would say nothing.
    if (!pacing.completed) {
      Problem(file, "_goalConfig", engine::Format("the boss stays locked after {0} min of play", pacing.minutes));
    } else if (pacing.minutes < kMinSeasonMinutes || pacing.minutes > kMaxSeasonMinutes) {
      Problem(file, "_goalConfig", engine::Format("the season takes {0} min of active play", pacing.minutes));
    }
    // The event town's thresholds come with its goals; only the last one asks for more play.
    const auto& thresholds = town.cash.CashRequirementInfos();
    // Writing i + 1 < size leaves out the last threshold and also holds for an empty list, where
    // size - 1 would wrap around. With 5 thresholds the first 4 are compared with the cash earned.
    for (std::size_t i = 0; town.isEvent && i + 1 < thresholds.size(); ++i) {
      if (thresholds[i].NumOfCashRequirement() > pacing.cashEarned) {
        Problem("StreamingAssets/" + town.bundle + "/CashRequirementConfig.asset", Indexed("_cashRequirementInfos", i),
                engine::Format("not reached by the end of the goals ({0} cash earned)", pacing.cashEarned));
      }
    }
    if (pacing.longestWaitSeconds > kMaxWaitSeconds) {
      Problem(file, "_activeBusinessConfigs", engine::Format("a player waits {0} s with nothing to buy", pacing.longestWaitSeconds));
    }
  }
}

// Checks one goal: a parameter text that fits its type, a goal box, and rewards the season
// defines. The parameter holds fields joined by '#', and their number and meaning depend on the
// goal type.
void ContentCheck::CheckGoal(const Town& town, const SeasonConfig& season, const std::string& file, const std::string& at,
                             const GoalItemConfig& goal, const std::set<int>& awardIds) {
  const auto fields = Split(goal.Parameter(), '#');
  std::vector<int> numbers;
  // A field that is not a whole number becomes -1, which the positive check in need then rejects:
  // "21#x" gives 21 and -1.
  for (const auto& field : fields) numbers.push_back(ParseInt(field).value_or(-1));
  // Reports the problem itself and returns false, so each case must test the result before it
  // indexes numbers.
  const auto need = [&](std::size_t count) {
    if (numbers.size() != count || std::any_of(numbers.begin(), numbers.end(), [](int n) { return n <= 0; })) {
      Problem(file, at + "._parameter", engine::Format("expected {0} positive whole numbers joined by '#'", count));
      return false;
    }
    return true;
  };
  const auto business = [&](int id) {
    if (!FindActive(season, id)) Problem(file, at + "._parameter", engine::Format("business {0} is not in this season", id));
  };
  const int seasonBusinesses = static_cast<int>(season.ActiveBusinessConfigs().size());
  switch (goal.GoalType()) {
    case GoalType::BusinessBuild:
    case GoalType::BusinessAutoCollection:
      if (need(1)) business(numbers[0]);
      break;
    case GoalType::BusinessCollection:
    case GoalType::TheBusinessCustomerRequirement:
      if (need(2)) business(numbers[0]);
      break;
    case GoalType::BusinessesCustomerRequirement:
      // The first number says how many businesses must reach the goal, so it cannot exceed those
      // active in the season.
      if (need(2) && numbers[0] > seasonBusinesses) Problem(file, at + "._parameter", "more businesses than the season has");
      break;
    case GoalType::TheBusinessUpgradeRequirement:
      if (need(2)) {
        business(numbers[0]);
        const BusinessConfig* config = FindBusiness(town, numbers[0]);
        // Top level equals the number of perks: a card with 10 perks allows a goal of level 10 but
        // not 11.
        if (config && numbers[1] > static_cast<int>(config->GetUpgradeBonuses().size())) Problem(file, at + "._parameter", "above the card's top level");
      }
      break;
    case GoalType::TheCharacterUpgradeRequirement:
      if (need(2)) {
        const CharacterConfig* character = FindCharacter(town, numbers[0]);
        if (!character) Problem(file, at + "._parameter", engine::Format("no character {0}", numbers[0]));
        else if (numbers[1] > static_cast<int>(character->GetUpgradeBonuses().size())) Problem(file, at + "._parameter", "above the character's top level");
      }
      break;
    case GoalType::BusinessesUpgradeRequirement:
      if (need(2) && numbers[0] > seasonBusinesses) Problem(file, at + "._parameter", "more businesses than the season has");
      break;
    case GoalType::MoneyCollection:
      // Does not go through need, because mode 0 is valid and the factor may have decimals:
      // "0#1.5" is correct here but would fail as positive whole numbers.
      if (fields.size() != 2 || (fields[0] != "0" && fields[0] != "1") || !ParseDouble(fields[1]) || *ParseDouble(fields[1]) <= 0) {
        Problem(file, at + "._parameter", "expected 'mode#factor' with mode 0 or 1");
      }
      break;
    case GoalType::PropPurchase:
      if (need(1)) {
        const BoxConfig* box = town.boxes.GetStoreBoxConfigByBoxId(numbers[0]);
        // The id may belong to an existing box and still be wrong, since only the free and gold
        // store boxes can serve this goal.
        if (!box || (box->BoxType() != LumoBoxType::StoreFree && box->BoxType() != LumoBoxType::StoreGold)) {
          Problem(file, at + "._parameter", "names no free or gold store box");
        }
      }
      break;
    case GoalType::TradeTimes:
      // The map trade opens in season 5; an earlier trade goal could never be reached.
      if (need(1) && !town.isEvent && season.ID < 5) Problem(file, at + "._goalType", "trades open in season 5");
      break;
    case GoalType::TotalCustomerRequirement:
    case GoalType::MilestoneTotalRequirement:
    case GoalType::BusinessUpgradeTimes:
    case GoalType::CharacterUpgradeTimes:
    case GoalType::CardCollection:
    case GoalType::ColaSpend:
    case GoalType::ColaCollection:
      // These goals only count something, so one positive number is enough and there is no id to
      // look up.
      need(1);
      break;
    default:
      Problem(file, at + "._goalType", "unknown goal type");
  }
  // A range test, so it depends on the goal boxes standing next to each other in the enum, from
  // bronze to gold.
  if (goal.BoxType() < LumoBoxType::GoalBronze || goal.BoxType() > LumoBoxType::GoalGold) Problem(file, at + "._boxType", "a goal pays a goal box");
  if (const std::string problem = AwardIdListProblem(goal.GoalReward(), awardIds, false); !problem.empty()) {
    Problem(file, at + "._goalReward", problem);
  }
}

}  // namespace game::content
