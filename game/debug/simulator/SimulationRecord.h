#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace game::Simulate {

// What one season of an autoplay run took and what its cheats granted.
struct SeasonFigures {
  int season = 0;
  double gameSeconds = 0;
  double realSeconds = 0;
  double cash = 0;
  double cola = 0;
  double coins = 0;
};

// The autoplay's log: every line goes to the engine log and to a buffer that a finish writes to
// "simulate_<UTC time>.txt" in the data folder; and the figures of each season played.
class SimulationRecord {
 public:
  enum class Grant { Cash, Cola, Coins };

  static void StartLog();
  static void Log(const std::string& message);
  // Writes the buffer to the file, replacing its content; nothing before a start.
  static void FinishLog();
  // "{kind}-{id} {action}" and whether the cash covers the need.
  static void LogCashMiss(const std::string& kind, int id, const std::string& action, double needCash);
  static std::string GetUpgradeCostStr(int missingCards, int missingCola);

  // A season's figures start with the season and end with the move out of it.
  static void BeginSeason(int season);
  static void EndSeason();
  static void AddGrant(Grant kind, double amount);
  static const std::vector<SeasonFigures>& Seasons();
  static const std::filesystem::path& FilePath();

  // The numbers the end line reports.
  static inline int currentSeason = 0;
  static inline int targetSeason = 0;
  static inline int completedGoals = 0;
};

}  // namespace game::Simulate
