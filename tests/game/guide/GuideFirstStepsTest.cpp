// A new player in the whole game, in this process: the first guides of season 1 show as the
// player meets them and end when their last step is tapped.

#include <gtest/gtest.h>

#include <chrono>
#include <regex>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/core/RectExtensions.h"
#include "game/core/RectTransformExtensions.h"
#include "game/economy/Business.h"
#include "game/economy/BusinessService.h"
#include "game/guide/GuideDialog.h"
#include "game/guide/GuideGraphLoader.h"
#include "game/map/MapScreen.h"
#include "game/guide/GuideNodes.h"
#include "game/guide/GuideScenePath.h"
#include "game/guide/GuideService.h"
#include "game/player/UserData.h"
#include "game/ui/ScreenManager.h"
#include "tests/game/app/BootedGame.h"
#include "tests/game/guide/ShippedGuides.h"

namespace game {
namespace {

using tests::BootedGame;
using namespace std::chrono_literals;

// The helpers below take a null dialog to mean that no guide is shown.
GuideDialog* OpenGuide() { return ScreenManager::Instance().GetDialog<GuideDialog>(DialogID_GuideDialog); }

// Answers 0 when there is no dialog or the dialog has no graph yet, so it can be polled from the
// first frame on; a guide with id 0 could not be told from none.
int ShownGuide() {
  GuideDialog* dialog = OpenGuide();
  return dialog && dialog->CurGuideNodeGraph() ? dialog->CurGuideNodeGraph()->GuideId() : 0;
}

// None covers a missing dialog, graph or current step alike, which is also what lets the loop in
// TapThroughDialogue end when the guide closes.
GuideNodeType ShownStep() {
  GuideDialog* dialog = OpenGuide();
  return dialog && dialog->CurGuideNodeGraph() && dialog->CurGuideNodeGraph()->CurGuideNode()
             ? dialog->CurGuideNodeGraph()->CurGuideNode()->GuideNodeType()
             : GuideNodeType::None;
}

// Taps through the lines of the dialogue shown, then stops at the next step.
void TapThroughDialogue() {
  // The kind of step ends the loop, not a count of lines, so a dialogue may grow without a change
  // here.
  while (ShownStep() == GuideNodeType::GuideCharacterDialogueNode) {
    // A dialog that has gone also ends the wait, since its button could then never become active.
    // A failed assertion leaves only this helper, and the calling test runs on.
    ASSERT_TRUE(BootedGame::StepUntil([] {
      GuideDialog* dialog = OpenGuide();
      return !dialog || dialog->_nextDialogueButton->sceneObject().activeInHierarchy();
    }));
    // Fetched again because the wait may have ended with the dialog closed.
    if (GuideDialog* dialog = OpenGuide()) {
      dialog->_nextDialogueButton->onClick.Invoke();
    }
    // Gives the tap time to take effect before the loop reads the step again.
    BootedGame::StepFrames(12);
  }
}

// The tap on the guide's hit area, once it answers taps; the name of the element it covers.
std::string TapWhereTheHandPoints() {
  // EXPECT and not ASSERT: the fatal form returns without a value and does not compile in a
  // function that returns a string.
  EXPECT_EQ(ShownStep(), GuideNodeType::GuideClickUiNode);
  BootedGame::StepFrames(2);
  GuideDialog* dialog = OpenGuide();
  // The empty name makes the caller's comparison fail, in place of a crash on a missing dialog.
  if (!dialog || !dialog->_handArrowTrans->sceneObject().activeInHierarchy()) {
    return {};
  }
  const auto* step = static_cast<const GuideClickUiNode*>(dialog->CurGuideNodeGraph()->CurGuideNode());
  // Read before the tap, which can move the guide past this step or end it.
  const std::string element = step->GuideClickUiGameObjectPath();
  // The map was brought to the place: what the hand points at is on screen.
  EXPECT_TRUE(RectExtensions::Contains(
      RectTransformExtensions::GetScreenRect(*dialog->_guideRange, *dialog->_canvas),
      RectTransformExtensions::GetScreenRect(*dialog->_clickArea->sceneObject().GetComponent<engine::RectTransform>(),
                                             *dialog->_canvas)))
      << element;
  dialog->_clickArea->onClick.Invoke();
  BootedGame::StepFrames(2);
  return element;
}

TEST(GuideFirstSteps, ANewPlayerIsWalkedThroughTheFirstBuildAndTheFirstCollection) {
  BootedGame game;
  ASSERT_TRUE(game.Boot());
  UserData& user = *BootedGame::Manager().UserData();
  ASSERT_TRUE(BootedGame::StepUntil([] { return ShownGuide() == 101; }));
  TapThroughDialogue();
  EXPECT_EQ(TapWhereTheHandPoints(), "BuildButton");
  // The tap on the hit area has to reach the real button beneath it: the business is built by that
  // tap alone, with no call to the economy from the test.
  Business* first = BusinessService::Instance().FindBusinessInMapById(1);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->IsBuilt());
  EXPECT_TRUE(GuideService::Instance().IsFinished(101));
  // Only 101 is ruled out, because another guide may already have taken its place.
  EXPECT_NE(ShownGuide(), 101);

  // The first cycle ends: the collection guide.
  BootedGame::Clock().Advance(std::chrono::duration_cast<std::chrono::system_clock::duration>(
      std::chrono::duration<double>(first->ProductionDuration() + 1)));
  // The game clock now stands one second past a full production cycle, so the frames stepped here
  // find the cycle over without any real waiting.
  ASSERT_TRUE(BootedGame::StepUntil([] { return ShownGuide() == 102; }));
  TapThroughDialogue();
  // Read after the dialogue, right before the tap, so that the rise is measured over the
  // collection only.
  const double before = user.Cash();
  EXPECT_EQ(TapWhereTheHandPoints(), "CollectButton");
  EXPECT_GT(user.Cash(), before);
  EXPECT_TRUE(GuideService::Instance().IsFinished(102));
  // Copied into a plain vector to compare the whole list: it proves the order in which the guides
  // ended and that no third one was marked as finished.
  const auto finished = user.PermanentUserData()->UiDisplayer()->GuideDisplayerData()->FinishedGuideIdList();
  EXPECT_EQ(std::vector<std::int32_t>(finished->begin(), finished->end()), (std::vector<std::int32_t>{101, 102}));
}

// Drives the dialog by hand with a graph of its own, to look at the scrolling apart from the rules
// by which the service picks guides.
TEST(GuideFirstSteps, AClickStepOnABusinessOffScreenBringsTheMapToIt) {
  BootedGame game;
  ASSERT_TRUE(game.Boot());
  // The switch goes off before the close, so that the service does not put another guide into the
  // dialog this test is about to use.
  GuideService::Instance().SetGuideSwitch(false);
  GuideService::Instance().CloseGuide();
  BootedGame::StepFrames(2);
  MapScreen* map = MapScreen::Current();
  ASSERT_NE(map, nullptr);
  // Looking at business 6 takes the site of business 1 out of view, which is the starting point
  // the test needs.
  map->ReScrollViewToBusinessImmediately(6);
  BootedGame::StepFrames(2);
  const std::string site = std::string(GuideDialog::MAP_BUSINESS_PATH) + "1";
  engine::Ref<engine::SceneObject> button = GuideScenePath::FindBelow(*GuideScenePath::Find(site), "BuildButton");
  ASSERT_TRUE(button);
  const float before = engine::Transform::Of(*button)->position().y;
  std::string error;
  // The raw string is closed and reopened around the site path to splice it in. The step has no
  // trigger because the graph goes straight to the dialog.
  const auto graph = GuideGraphLoader::FromText(R"({"_guideId": 1, "_originGuideNode": "tap", "steps": [{"id": "tap",
      "kind": "GuideClickUiNode", "_guideUiGameObjectPath": ")" + site + R"(", "_guideClickUiGameObjectPath": "BuildButton",
      "_arrowDirection": 3}]})", error);
  ASSERT_NE(graph, nullptr) << error;
  GuideDialog* dialog = ScreenManager::Instance().ShowDialogSync<GuideDialog>(DialogID_GuideDialog, false, false);
  ASSERT_NE(dialog, nullptr);
  // The dialog gets a bare pointer; the graph stays owned by this test and has to live as long as
  // the dialog uses it.
  dialog->InitDialog(graph.get(), true);
  // No frame is stepped since InitDialog, so the map must have been moved within that call and not
  // by a later animation.
  EXPECT_NE(engine::Transform::Of(*button)->position().y, before) << "the map moved";
  EXPECT_TRUE(RectExtensions::Contains(
      RectTransformExtensions::GetScreenRect(*dialog->_guideRange, *dialog->_canvas),
      RectTransformExtensions::GetScreenRect(*dialog->_clickArea->sceneObject().GetComponent<engine::RectTransform>(),
                                             *dialog->_canvas)));
}

TEST(GuideFirstSteps, EveryElementAShippedGuidePointsAtIsBuiltByTheInterface) {
  BootedGame game;
  ASSERT_TRUE(game.Boot());
  // The places of other seasons' businesses are built as those of season 1 are.
  const std::regex site(R"(BusinessItem_\d+)");
  // Misses are gathered and compared at the end, so one run names all of them.
  std::vector<std::string> missing;
  // An empty second path checks the first one alone. The pattern takes the whole number:
  // BusinessItem_12 becomes BusinessItem_1, not BusinessItem_12 with a digit left over.
  const auto check = [&](int guideId, const std::string& path, const std::string& below) {
    const std::string onThisMap = std::regex_replace(path, site, "BusinessItem_1");
    engine::Ref<engine::SceneObject> target = GuideScenePath::Find(onThisMap);
    if (!target || (!below.empty() && !GuideScenePath::FindBelow(*target, below))) {
      // Reports the path as the guide has it, not the rewritten one, so it can be searched for in
      // the content.
      missing.push_back(std::to_string(guideId) + ": " + path + (below.empty() ? "" : " / " + below));
    }
  };
  for (const auto& graph : testing::ShippedGraphs()) {
    for (const auto& step : graph->nodes) {
      // Click and content move steps are looked at here; steps of other kinds are passed over.
      if (const auto* click = dynamic_cast<const GuideClickUiNode*>(step.get())) {
        check(graph->GuideId(), click->GuideUiGameObjectPath(), click->GuideClickUiGameObjectPath());
      }
      if (const auto* move = dynamic_cast<const GuideContentMoveNode*>(step.get())) {
        check(graph->GuideId(), move->ContentPath(), "");
      }
    }
  }
  EXPECT_EQ(missing, std::vector<std::string>{});
}

}  // namespace
}  // namespace game
