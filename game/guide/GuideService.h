#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "game/core/MonoSingleton.h"
#include "game/guide/GuideNodeGraph.h"
#include "game/player/GuideDisplayerData.h"
#include "game/ui/DialogID.h"

namespace game {

class BossFightDialog;
class Business;
class BossFightFlow;
class GoalCompleteFlow;
class GoalSubItem;
class IGoalAssociate;
class MapScreen;
class NewGoalFlow;
class ScreenManager;
class UserData;

// Decides which tutorial guide shows and when: loads the guides of the main town's season and
// the common ones, asks the current step of every unfinished guide about each game event it
// listens to, shows the first that fires and may be played in the guide dialog, and keeps those
// that fired but could not show yet in a retry list checked every half second. A guide's id is
// saved as finished when its last step ends. Main thread.
class GuideService : public MonoSingleton<GuideService> {
 public:
  static constexpr const char* SeasonGuideConfigPathFormat = "GameData/GuideConfig/Season{0}/";
  static constexpr const char* CommonGuideConfigPathFormat = "GameData/GuideConfig/Common/";
  static constexpr float CACHE_GUIDE_CHECK_TIME = 0.5f;

  // Loads the guides and subscribes to the game events; a second call (a soft restart) starts
  // over on the objects of that moment.
  void Initialize();

  // Off: no event shows a guide and the retry pass rests; the debug tools switch it off.
  bool GuideSwitch() const { return _guideSwitch; }
  void SetGuideSwitch(bool on) { _guideSwitch = on; }
  // The guide dialog is open.
  bool InGuide() const;
  // The active season of the main town; 0 before the player is there.
  static int SeasonIndex();
  // False while no guide record is set.
  bool IsFinished(int guideId) const;
  void CloseGuide();
  // The dialog's word that the guide's last step ended: it is finished for good.
  void OnGuideEnd(GuideNodeGraph* graph);
  // The dialog's word that the step it came to points at what is not on screen yet: the guide
  // closes unfinished and shows again at that step once the target is there.
  void WaitForTarget(GuideNodeGraph* graph);

  // The check of one game event (none: the check without context).
  void CheckGuide(const GuideTriggerContext& context);

  const std::vector<GuideNodeGraph*>& CheckList() const { return _curCheckGuideNodeGraph; }
  const std::vector<GuideNodeGraph*>& RetryList() const { return _cacheGuideNodeGraphs; }

 protected:
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  // [Guide data] at start and after every move to the next season.
  void PrepareGuideData();
  bool CanShow(GuideNodeGraph& graph) const;
  void ShowGuideNodeGraph(GuideNodeGraph& graph);
  void AddToRetryList(GuideNodeGraph* graph);
  void RemoveFromLists(GuideNodeGraph* graph);
  bool HasChecks() const { return !_curCheckGuideNodeGraph.empty(); }

  // [Sources]
  void Subscribe();
  void Unsubscribe();
  void SubscribeMapScreen();
  void SubscribeGoalMode(IGoalAssociate& mode);

  std::vector<std::unique_ptr<GuideNodeGraph>> _commonGuideConfigs;
  bool _commonLoaded = false;
  // The season's graphs, owned here; a season move replaces them.
  std::vector<std::unique_ptr<GuideNodeGraph>> _seasonGuideConfigs;
  // Every loaded graph: the season's first, then the common ones.
  std::vector<GuideNodeGraph*> _guideConfigs;
  std::vector<GuideNodeGraph*> _curCheckGuideNodeGraph;
  std::vector<GuideNodeGraph*> _cacheGuideNodeGraphs;
  // Graphs of earlier seasons still waiting in the retry list, kept alive for it.
  std::vector<std::unique_ptr<GuideNodeGraph>> _retiredGuideConfigs;
  std::shared_ptr<GuideDisplayerData> _guideDisplayerData;
  float _lastUpdateTime = 0;
  bool _guideSwitch = true;

  // The subscriptions, each with the object it was made on.
  UserData* _user = nullptr;
  engine::Event<>::Token _ascensionToken = 0;
  engine::Ref<ScreenManager> _screens;
  engine::Event<DialogID>::Token _dialogClosedToken = 0;
  engine::Event<>::Token _screenBuildToken = 0;
  engine::Ref<NewGoalFlow> _newGoalFlow;
  engine::Event<GoalSubItem&>::Token _newGoalToken = 0;
  engine::Ref<GoalCompleteFlow> _goalCompleteFlow;
  engine::Event<GoalSubItem&>::Token _goalCompleteToken = 0;
  engine::Ref<BossFightFlow> _bossFightFlow;
  engine::Event<BossFightDialog&>::Token _bossFightToken = 0;
  engine::Event<int>::Token _buildEffectToken = 0;
  engine::Ref<MapScreen> _mapScreen;
  engine::Event<Business&>::Token _productionToken = 0;
  engine::Event<EventType>::Token _eventUnlockedToken = 0;
  engine::Event<IGoalAssociate&>::Token _goalModeToken = 0;
  IGoalAssociate* _goalMode = nullptr;
  engine::Event<>::Token _bossGoalToken = 0;
};

}  // namespace game
