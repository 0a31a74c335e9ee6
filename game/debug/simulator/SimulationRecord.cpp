/*
 * Collects the autoplay's log text and per-season figures in one shared state. StartLog() opens a
 * fresh record, BeginSeason() and EndSeason() frame each season while AddGrant() adds to its
 * figures, and FinishLog() writes the whole text to disk in one go.
 */
#include "game/debug/simulator/SimulationRecord.h"

#include <chrono>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"
#include "engine/storage/Files.h"
#include "game/core/DateTime.h"
#include "game/core/FormatUtils.h"
#include "game/debug/DebugLogFile.h"
#include "game/economy/EconomyContext.h"
#include "game/player/UserData.h"

namespace game::Simulate {
namespace {

struct State {
  std::filesystem::path filePath;
  std::string log;
  std::vector<SeasonFigures> seasons;
  // Holds a value only between BeginSeason() and EndSeason().
  std::optional<DateTime> seasonGameStart;
  // Real time uses the steady clock, which changes to the system time do not affect.
  std::chrono::steady_clock::time_point seasonRealStart;
};

State& Record() {
  static State state;
  return state;
}

}  // namespace

void SimulationRecord::StartLog() {
  State& state = Record();
  state.filePath = DebugLogFile::Open("simulate_", EconomyContext::Current().UtcNow(), "[Simulator]");
  state.log.clear();
  state.seasons.clear();
  state.seasonGameStart.reset();
}

void SimulationRecord::Log(const std::string& message) {
  engine::Log::Info("自动化测试记录: " + message);
  Record().log += message;
  Record().log += '\n';
}

void SimulationRecord::FinishLog() {
  State& state = Record();
  // An empty path means no log file was opened, so there is nowhere to write.
  if (state.filePath.empty()) {
    return;
  }
  Log(engine::Format("自动化测试结束，当前赛季{0}, 目标赛季{1}, 目前完成任务数:{2}", currentSeason, targetSeason, completedGoals));
  if (!engine::Files::WriteAtomic(state.filePath, state.log)) {
    engine::Log::Warning("[Simulator] cannot write " + state.filePath.string());
  }
}

void SimulationRecord::LogCashMiss(const std::string& kind, int id, const std::string& action, double needCash) {
  UserData* user = EconomyContext::Current().userData;
  // Without user data the cash counts as 0 and the full need is logged as missing. With a need of
  // 500 and 200 in cash, the line shows 300.
  const double cash = user ? user->Cash() : 0;
  const std::string head = engine::Format("{0}-{1} {2}", kind, id, action);
  Log(needCash < cash ? head + "现金足够" : head + "缺少现金 " + FormatUtils::MoneyToString(needCash - cash, 2));
}

std::string SimulationRecord::GetUpgradeCostStr(int missingCards, int missingCola) {
  // Names just the part that is missing: 0 cards and 5 cola give the cola text alone. When neither
  // is missing, the result is cola x0.
  if (missingCards < 1) {
    return engine::Format("可乐 x{0}", missingCola);
  }
  if (missingCola < 1) {
    return engine::Format("卡片 x{0}", missingCards);
  }
  return engine::Format("卡片 x{0} 可乐 x{1}", missingCards, missingCola);
}

void SimulationRecord::BeginSeason(int season) {
  State& state = Record();
  state.seasons.push_back({season});
  state.seasonGameStart = EconomyContext::Current().UtcNow();
  state.seasonRealStart = std::chrono::steady_clock::now();
}

void SimulationRecord::EndSeason() {
  State& state = Record();
  if (state.seasons.empty() || !state.seasonGameStart) {
    return;
  }
  SeasonFigures& figures = state.seasons.back();
  figures.gameSeconds = (EconomyContext::Current().UtcNow() - *state.seasonGameStart).TotalSeconds();
  figures.realSeconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - state.seasonRealStart).count();
  // Ends the timing, so a second EndSeason() returns early instead of logging the season twice.
  state.seasonGameStart.reset();
  Log(engine::Format("赛季{0} 用时 游戏 {1}s 实际 {2}s 作弊获得 现金 {3} 可乐 {4} 金币 {5}", figures.season,
                     figures.gameSeconds, figures.realSeconds, FormatUtils::MoneyToString(figures.cash, 2), figures.cola,
                     figures.coins));
}

void SimulationRecord::AddGrant(Grant kind, double amount) {
  State& state = Record();
  // Grants before the first season and amounts of zero or less are ignored; the others go to the
  // latest season.
  if (state.seasons.empty() || amount <= 0) {
    return;
  }
  SeasonFigures& figures = state.seasons.back();
  (kind == Grant::Cash ? figures.cash : kind == Grant::Cola ? figures.cola : figures.coins) += amount;
}

// The reference shows the live list: BeginSeason() may move its elements and StartLog() empties
// it, so do not hold on to single entries.
const std::vector<SeasonFigures>& SimulationRecord::Seasons() { return Record().seasons; }

const std::filesystem::path& SimulationRecord::FilePath() { return Record().filePath; }

}  // namespace game::Simulate
