#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/guide/GuideNodeBase.h"

namespace game {

enum class GuideFunctionName : std::int32_t {
  ScrollToGoldTrunk = 0,
  ScrollToBusinessAutoCharacter = 1,
  ScrollToBusinessInBusinessScreen = 2,
  ScrollToColaInStore = 3,
  ScrollToTimeSkip = 4,
  ScrollToFreeBox = 5,
  ResetBossFightCharacterToRun = 6,
};

// One scripted screen action of an action step.
struct GuideActionEvent {
  enum class ParameterType : std::int32_t { None = 0, String = 1, Float = 2, Int = 3 };

  GuideFunctionName _functionName = GuideFunctionName::ScrollToGoldTrunk;
  std::string _stringParameter;
  float _floatParameter = 0;
  int _intParameter = 0;
  ParameterType _parameterType = ParameterType::None;
};

// A step that runs screen actions and goes on when they are done. Some actions count towards
// the end (the step ends once all counted ones have completed); the others end the step when
// they complete. An action whose screen, parameter or business is missing ends the step at once.
// The step ends once per run, however its actions finish.
class GuideActionNode : public GuideNodeBase {
 public:
  using Finished = std::function<void()>;

  GuideActionNode() : GuideNodeBase(::game::GuideNodeType::GuideActionNode) {}

  std::vector<GuideActionEvent> _events;

  const std::vector<GuideActionEvent>& Events() const { return _events; }
  void DoGuideActions(Finished onGuideActionsAllFinished);
  // The counted completion of one action of the run under way.
  void OnGudieActionEventFinished();

  int GuideActionAlreadyFinishedNum() const { return _run ? _run->finished : 0; }
  int GuideActionAllNum() const { return _run ? _run->all : 0; }

 private:
  // A run's counts and its end; the screens' callbacks hold it weakly, so a callback that
  // comes after a new run began, or after the step is gone, does nothing.
  struct Run {
    int finished = 0;
    int all = 0;
    Finished onGuideActionsAllFinished;
    bool ended = false;
  };
  using Completion = std::function<void()>;

  void StartEvent(const GuideActionEvent& event, const Completion& counted, const Completion& endsNode);
  static void End(const std::shared_ptr<Run>& run);

  std::shared_ptr<Run> _run;
};

}  // namespace game
