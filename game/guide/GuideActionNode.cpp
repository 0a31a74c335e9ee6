/*
 * Starts the screen actions of one guide step and reports the step's end once. DoGuideActions
 * replaces the shared run record and hands each action one of two callbacks: one counts through
 * OnGudieActionEventFinished, the other goes straight to End.
 */
#include "game/guide/GuideActionNode.h"

#include "game/screens/store/StoreScreen.h"
#include "game/ui/ScreenManager.h"

namespace game {

namespace {

StoreScreen* Store() {
  engine::Ref<ScreenBase> screen = ScreenManager::Instance().StoreScreen();
  return dynamic_cast<StoreScreen*>(screen.Get());
}

}  // namespace

void GuideActionNode::DoGuideActions(Finished onGuideActionsAllFinished) {
  _run = std::make_shared<Run>();
  _run->onGuideActionsAllFinished = std::move(onGuideActionsAllFinished);
  if (_events.empty()) {
    End(_run);
    return;
  }
  _run->all = static_cast<int>(_events.size());
  const std::weak_ptr<Run> weak = _run;
  const Completion counted = [this, weak] {
    // The method counts for whichever run is current, so a completion from a replaced run must be
    // dropped here.
    if (const std::shared_ptr<Run> run = weak.lock(); run && run == _run) {
      OnGudieActionEventFinished();
    }
  };
  const Completion endsNode = [weak] {
    if (const std::shared_ptr<Run> run = weak.lock()) {
      End(run);
    }
  };
  // Every action starts, whatever the earlier ones did; a copy of the list keeps the walk safe
  // from a step that ends (and is reused) inside it.
  const std::vector<GuideActionEvent> events = _events;
  for (const GuideActionEvent& event : events) {
    StartEvent(event, counted, endsNode);
  }
}

void GuideActionNode::OnGudieActionEventFinished() {
  if (!_run) {
    return;
  }
  const std::shared_ptr<Run> run = _run;
  ++run->finished;
  // all includes the actions that don't count, so in a mixed list of two the end comes from the
  // action that ends the step directly.
  if (run->finished == run->all) {
    End(run);
  }
}

void GuideActionNode::End(const std::shared_ptr<Run>& run) {
  if (run->ended) {
    return;
  }
  // Set before the callback, so a completion arriving from inside it stops at the check above.
  run->ended = true;
  if (run->onGuideActionsAllFinished) {
    run->onGuideActionsAllFinished();
  }
}

void GuideActionNode::StartEvent(const GuideActionEvent& event, const Completion& counted, const Completion& endsNode) {
  StoreScreen* store = Store();
  switch (event._functionName) {
    case GuideFunctionName::ScrollToGoldTrunk:
      // This is the one counted action; without a store screen it ends the step instead of
      // counting.
      store ? store->ScrollToGoldBox(counted) : endsNode();
      return;
    case GuideFunctionName::ScrollToColaInStore:
      store ? store->ScrollToCola(endsNode) : endsNode();
      return;
    case GuideFunctionName::ScrollToTimeSkip:
      store ? store->ScrollToTimeSkip(endsNode) : endsNode();
      return;
    case GuideFunctionName::ScrollToFreeBox:
      store ? store->ScrollToFreeBox(endsNode) : endsNode();
      return;
    case GuideFunctionName::ScrollToBusinessAutoCharacter:
    case GuideFunctionName::ScrollToBusinessInBusinessScreen:
    case GuideFunctionName::ResetBossFightCharacterToRun:
      // The galleries and the boss fight offer no such operation yet: nothing to wait for.
      endsNode();
      return;
  }
  endsNode();
}

}  // namespace game
