#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "game/core/config/GoalLib.h"
#include "game/debug/simulator/SimulateConfig.h"

namespace game::Simulate {

// The autoplay of the main town: plays goals season after season until the target season,
// logging all it does. It lives in the debug scene and takes the console's "cheat" and "stop".
class Simulator : public engine::Component {
 public:
  // The one in the loaded scenes, or none.
  static Simulator* Instance();

  void StartSimulation(int targetSeason, GoalLib lib);
  void StopSimulation();
  bool IsRunning() const;

  SimulateConfig config;

 protected:
  void OnCreate() override;
  // The app's quit destroys it: the log is written once more.
  void OnDestroy() override;

 private:
  // The boss reward is claimed: the next season, its screens, and the run goes on or ends.
  engine::Routine ResetScreens();
  void Finish();
  static int CurrentSeason();
};

}  // namespace game::Simulate
