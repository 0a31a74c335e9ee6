/*
 * Runs the autoplay at the console's request and carries it from one season to the next. The
 * action service plays the goals, while this component starts and stops it, moves the season and
 * keeps the simulation record in step. After StartSimulation, a claimed boss reward launches
 * ResetScreens, which stops the service, enters the next season, rebuilds the screens and starts
 * the service again. The run ends at the target season, on a stop, or when the season does not
 * change.
 */
#include "game/debug/simulator/Simulator.h"

#include "engine/core/StringFormat.h"
#include "engine/scene/SceneQueries.h"
#include "game/debug/GMHelper.h"
#include "game/debug/GMMoudle.h"
#include "game/debug/simulator/SimulateActionService.h"
#include "game/debug/simulator/SimulatedGoal.h"
#include "game/debug/simulator/SimulationRecord.h"
#include "game/economy/EconomyContext.h"
#include "game/player/UserData.h"
#include "game/ui/ScreenManager.h"

namespace game::Simulate {
Simulator* Simulator::Instance() { return engine::FindInScenes<Simulator>(true).Get(); }

// Reads 0 while there is no user data.
int Simulator::CurrentSeason() {
  UserData* user = EconomyContext::Current().userData;
  return user ? user->CurrentUserVariedData()->ActiveSeasonIndex() : 0;
}

void Simulator::OnCreate() {
  // The hooks are stored outside this component, so they hold a reference and test it before use.
  const engine::Ref<Simulator> self(this);
  GMCommand::GMMoudle::Slots& console = GMCommand::GMMoudle::Hooks();
  console.startSimulation = [self](int season, int difficulty) {
    if (self) {
      self->StartSimulation(season, static_cast<GoalLib>(difficulty));
    }
  };
  console.stopSimulation = [self] {
    if (self) {
      self->StopSimulation();
    }
  };
  // The season move waits for rebuilt screens, so the claim starts a routine instead of doing the
  // work inside the callback.
  SimulatedGoal::OnBossClaimed() = [self] {
    if (self) {
      self->StartRoutine(self->ResetScreens());
    }
  };
}

void Simulator::OnDestroy() {
  // Stops while the component is still whole; with no run active this writes nothing to the log.
  StopSimulation();
  GMCommand::GMMoudle::Hooks().startSimulation = nullptr;
  GMCommand::GMMoudle::Hooks().stopSimulation = nullptr;
  SimulatedGoal::OnBossClaimed() = nullptr;
}

bool Simulator::IsRunning() const { return SimulateActionService::Instance().IsActive(); }

void Simulator::StartSimulation(int targetSeason, GoalLib lib) {
  SimulationRecord::StartLog();
  SimulationRecord::Log(engine::Format("自动化测试开始: 现赛季 {0} 目标赛季 {1} 标的任务难度{2}", CurrentSeason(), targetSeason,
                                       GoalLibName(lib)));
  SimulateActionService& service = SimulateActionService::Instance();
  if (service.IsActive()) {
    service.Stop();
  }
  config.targetSeason = targetSeason;
  config.FollowGoalType = lib;
  SimulationRecord::targetSeason = targetSeason;
  SimulationRecord::currentSeason = CurrentSeason();
  SimulationRecord::completedGoals = 0;
  // From season 3, a target of 5 starts a run; a target of 3 only finishes the log, with no season
  // figures begun.
  if (CurrentSeason() < targetSeason) {
    SimulationRecord::BeginSeason(CurrentSeason());
    service.ForgetLeftGoals();
    service.Start(config);
  } else {
    SimulationRecord::FinishLog();
  }
}

void Simulator::StopSimulation() {
  SimulateActionService& service = SimulateActionService::Instance();
  // Without this test, a stop with no run active would end a season's figures and write the file
  // again.
  if (!service.IsActive()) {
    return;
  }
  service.Stop();
  SimulationRecord::EndSeason();
  SimulationRecord::Log("自动化测试停止");
  SimulationRecord::FinishLog();
}

void Simulator::Finish() {
  // The end line reports this number, so it is refreshed before the log is finished.
  SimulationRecord::currentSeason = CurrentSeason();
  SimulationRecord::FinishLog();
}

engine::Routine Simulator::ResetScreens() {
  SimulateActionService& service = SimulateActionService::Instance();
  // Stopped before the season moves, so the service is not active while the screens are rebuilt.
  service.Stop();
  SimulationRecord::EndSeason();
  const int left = CurrentSeason();
  if (GMHelper::Moves().enterNextSeason) {
    GMHelper::Moves().enterNextSeason();
  }
  // Comparing seasons catches both an unset hook and a move that did nothing; going on would
  // replay the season just left.
  if (CurrentSeason() == left) {
    SimulationRecord::Log(engine::Format("[Simulator] 赛季{0} 无法进入下一赛季", left));
    Finish();
    co_return;
  }
  ScreenManager& screens = ScreenManager::Instance();
  screens.OnChapterChanged();
  co_await screens.RebuildScreens();
  screens.AfterScreensInited();
  SimulationRecord::currentSeason = CurrentSeason();
  SimulationRecord::Log(engine::Format("赛季{0} 进入", CurrentSeason()));
  // With a target of 5, entering season 4 starts another round and entering season 5 finishes the
  // log.
  if (CurrentSeason() < config.targetSeason) {
    SimulationRecord::BeginSeason(CurrentSeason());
    service.ForgetLeftGoals();
    service.Start(config);
  } else {
    Finish();
  }
}

}  // namespace game::Simulate
