/*
 * Turns JSON texts into guide graphs and checks both what is read and what is refused. FromText
 * gives either a complete graph or null with a reason in the error string, and LoadFolder applies
 * the same reading to the files of a folder. A second layer, ContentFaults, looks at graphs that
 * loaded well and reports why they could not be played. The folder test redirects the global asset
 * root for a while, so it must put the root back before anything can end the test early.
 */
#include "game/guide/GuideGraphLoader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/resources/AssetPaths.h"
#include "game/guide/GuideActionNode.h"
#include "game/guide/GuideConditions.h"
#include "game/guide/GuideNodes.h"
#include "game/guide/GuideService.h"
#include "game/guide/GuideTriggers.h"
#include "tests/game/guide/ShippedGuides.h"

namespace game {
namespace {

using testing::ContentFaults;
using testing::ShippedGraphs;

// The step played first is listed last, so a loader that started at the top of the list, or
// ignored the links between ids, would fail the test below.
constexpr const char* TwoSteps = R"({
  "_guideId": 7, "_originGuideNode": "talk",
  "steps": [
    {"id": "tap", "kind": "GuideClickUiNode", "_guideUiGameObjectPath": "A/B", "_guideClickUiGameObjectPath": "C",
     "_arrowDirection": 3, "_arrowOffset": [10, -20], "_eventType": 1, "_hideOriginGuideUiGo": true},
    {"id": "talk", "kind": "GuideCharacterDialogueNode", "_nextGuideNode": "tap", "_autoNext": false,
     "_guideCharacterDatas": [{"_characterId": 1, "_isFaceRight": false, "_guideDialogueContentIndex": 4}],
     "_guideTriggers": [{"kind": "GuideTriggerDialogClose", "_dialogId": 21}],
     "_guideConditions": [{"kind": "GuideConditionCurrencyEnoughNum", "_currency": 1, "_doubleNum": 2.5}]}
  ]})";

TEST(GuideGraphLoader, ReadsTheChainFromItsFirstStepWithEveryField) {
  std::string error;
  std::unique_ptr<GuideNodeGraph> graph = GuideGraphLoader::FromText(TwoSteps, error);
  ASSERT_NE(graph, nullptr) << error;
  EXPECT_EQ(graph->GuideId(), 7);
  // The test does not call InitGuideNodeGraph: a graph from FromText already stands at its first
  // step.
  auto* talk = dynamic_cast<GuideCharacterDialogueNode*>(graph->CurGuideNode());
  ASSERT_NE(talk, nullptr);
  EXPECT_FALSE(talk->AutoNext());
  ASSERT_EQ(talk->GuideCharacterDatas().size(), 1u);
  EXPECT_EQ(talk->GuideCharacterDatas()[0]._guideDialogueContentIndex, 4);
  // The only line has _isFaceRight false, so its character 1 is found as the first right one, and
  // -1 says that the other side has none.
  EXPECT_EQ(talk->FirstRightCharacterId(), 1);
  EXPECT_EQ(talk->FirstLeftCharacterId(), -1);  // every line faces left
  ASSERT_EQ(talk->GuideTriggers().size(), 1u);
  // A cast to a reference throws on the wrong type, which fails the test without a null check. The
  // number 21 in the text has to match the enum value.
  EXPECT_EQ(dynamic_cast<GuideTriggerDialogClose&>(*talk->GuideTriggers()[0])._dialogId, DialogID_GuideDialog);
  auto& cash = dynamic_cast<GuideConditionCurrencyEnoughNum&>(*talk->GuideConditions()[0]);
  EXPECT_EQ(cash._currency, UserData::Currency::Cash);
  EXPECT_DOUBLE_EQ(cash._doubleNum, 2.5);
  // The link was the id "tap" in the text and is now a pointer to the step itself.
  auto* tap = dynamic_cast<GuideClickUiNode*>(talk->NextGuideNode());
  ASSERT_NE(tap, nullptr);
  EXPECT_EQ(tap->GuideUiGameObjectPath(), "A/B");
  EXPECT_EQ(tap->GuideClickUiGameObjectPath(), "C");
  // Enums are written as numbers in the text: 3 is read as Down, and the 1 of _eventType below as
  // Next.
  EXPECT_EQ(tap->ArrowDirection(), GuideClickUiNode::ArrowDirectionEnum::Down);
  EXPECT_FLOAT_EQ(tap->ArrowOffset().y, -20);
  EXPECT_EQ(tap->EventType(), GuideClickUiNode::ClickEventType::Next);
  EXPECT_TRUE(tap->HideOriginGuideUiGo());
  EXPECT_TRUE(tap->ShowMask());  // the default
  EXPECT_EQ(tap->NextGuideNode(), nullptr);
}

TEST(GuideGraphLoader, RefusesAFileWithAFaultWholeAndSaysWhere) {
  struct Case {
    const char* text;
    // A part of the message, searched for within it, so the rest of the wording is free to change.
    const char* reason;
  };
  // The cases hold one fault apiece, so the reason found can come only from it. Types are not
  // converted: the text "1" is refused for a number, and 1.5 for a whole one. Misspelt fields are
  // refused too, in steps and in their triggers, where otherwise a default would silently apply.
  const std::vector<Case> cases{
      {"not json", "not a JSON object"},
      {R"({"_guideId": 1, "_originGuideNode": "a"})", "no steps"},
      {R"({"_guideId": 1, "_originGuideNode": "b", "steps": [{"id": "a", "kind": "GuideWaitNode"}]})", "first step b"},
      {R"({"_guideId": 1, "_originGuideNode": "a", "steps": [{"id": "a", "kind": "GuideTeleportNode"}]})", "unknown kind"},
      {R"({"_guideId": 1, "_originGuideNode": "a", "steps": [{"id": "a", "kind": "GuideWaitNode", "_waitTme": 1}]})",
       "unknown field _waitTme"},
      {R"({"_guideId": 1, "_originGuideNode": "a", "steps": [{"id": "a", "kind": "GuideWaitNode", "_waitTime": "1"}]})",
       "wrong type"},
      {R"({"_guideId": 1.5, "_originGuideNode": "a", "steps": [{"id": "a", "kind": "GuideWaitNode"}]})", "wrong type"},
      {R"({"_guideId": 1, "_originGuideNode": "a", "steps": [{"id": "a", "kind": "GuideWaitNode"}, {"id": "a", "kind": "GuideWaitNode"}]})",
       "listed twice"},
      {R"({"_guideId": 1, "_originGuideNode": "a", "steps": [{"id": "a", "kind": "GuideWaitNode", "_nextGuideNode": "z"}]})",
       "unknown step z"},
      {R"({"_guideId": 1, "_originGuideNode": "a", "steps": [{"id": "a", "kind": "GuideWaitNode",
          "_guideTriggers": [{"kind": "GuideTriggerGoalReady", "_goalID": 3}]}]})",
       "unknown field _goalID"},
      {R"({"_guideId": 1, "_originGuideNode": "a", "steps": [{"id": "a", "kind": "GuideWaitNode",
          "_guideConditions": [{"_goalId": 3}]}]})",
       "has no kind"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(GuideGraphLoader::FromText(c.text, error), nullptr) << c.text;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

TEST(GuideContent, EveryShippedGuideLoadsAndCanBePlayed) {
  // Has to hold a folder once per guide loaded from it, since the counts below are taken from
  // repeats.
  std::vector<std::string> folders;
  const auto graphs = ShippedGraphs(&folders);
  EXPECT_EQ(ContentFaults(graphs), std::vector<std::string>{});
  // Every season has its guides, and the event town its own.
  for (int season = 1; season <= 6; ++season) {
    const std::string folder = "GameData/GuideConfig/Season" + std::to_string(season) + "/";
    // A lower bound, so new guides can be added without touching the test; the trailing slash is
    // part of the name compared.
    EXPECT_GE(std::count(folders.begin(), folders.end(), folder), 3) << folder;
  }
  EXPECT_GE(std::count(folders.begin(), folders.end(), std::string(GuideService::CommonGuideConfigPathFormat)), 1);
}

TEST(GuideContent, TheCheckFindsEachFaultOfAGraph) {
  // The texts must load without error, so that the fault is found by the content check and not by
  // the loader.
  const auto load = [](const char* text) {
    std::string error;
    auto graph = GuideGraphLoader::FromText(text, error);
    EXPECT_NE(graph, nullptr) << error;
    return graph;
  };
  struct Case {
    // A list, because a taken id needs two graphs to show.
    std::vector<const char*> texts;
    const char* fault;
  };
  // Free of faults by itself: given twice, it yields a single fault, for the second use of id 1.
  const char* good = R"({"_guideId": 1, "_originGuideNode": "a", "steps": [{"id": "a", "kind": "GuideWaitNode",
      "_guideTriggers": [{"kind": "GuideTriggerReachedBossGoal"}]}]})";
  // GuideEndNode is a kind the loader accepts and the check reports. In the last case step a leads
  // to itself, so the check also has to stop following the links.
  const std::vector<Case> cases{
      {{good, good}, "the id is taken"},
      {{R"({"_guideId": 2, "_originGuideNode": "a", "steps": [{"id": "a", "kind": "GuideWaitNode"}]})"}, "no trigger"},
      {{R"({"_guideId": 3, "_originGuideNode": "a", "steps": [{"id": "a", "kind": "GuideWaitNode", "_nextGuideNode": "b",
          "_guideTriggers": [{"kind": "GuideTriggerReachedBossGoal"}]}, {"id": "b", "kind": "GuideEndNode"}]})"},
       "kind 4 that the dialog cannot play"},
      {{R"({"_guideId": 4, "_originGuideNode": "a", "steps": [{"id": "a", "kind": "GuideWaitNode", "_nextGuideNode": "a",
          "_guideTriggers": [{"kind": "GuideTriggerReachedBossGoal"}]}]})"},
       "comes back on itself"},
  };
  for (const Case& c : cases) {
    std::vector<std::unique_ptr<GuideNodeGraph>> graphs;
    for (const char* text : c.texts) {
      graphs.push_back(load(text));
    }
    const std::vector<std::string> faults = ContentFaults(graphs);
    // Exactly one fault shows that the check adds no false ones, and it guards the index below.
    ASSERT_EQ(faults.size(), 1u) << c.fault;
    EXPECT_NE(faults[0].find(c.fault), std::string::npos) << faults[0];
  }
}

TEST(GuideGraphLoader, AFolderLoadsInFileNameOrderAndLeavesOutWhatDoesNotLoad) {
  const std::filesystem::path root = std::filesystem::temp_directory_path() / "guide_loader_folder";
  // Clears what an interrupted run may have left under this fixed name.
  std::filesystem::remove_all(root);
  const std::filesystem::path folder = root / "Resources/GameData/GuideConfig/Season1";
  std::filesystem::create_directories(folder);
  const auto write = [&](const char* name, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // loader opens it.
    std::ofstream(folder / name) << text;
  };
  const auto graph = [](int id) {
    return R"({"_guideId": )" + std::to_string(id) + R"(, "_originGuideNode": "a", "steps": [{"id": "a", "kind": "GuideWaitNode"}]})";
  };
  // Written before a.json, so that the order of creation cannot pass for the order of names.
  write("b.json", graph(2));
  write("a.json", graph(1));
  write("c.json", "{broken");
  // A valid graph under another extension: id 9 would appear if the loader went by content alone.
  write("notes.txt", graph(9));
  engine::AssetPaths::SetRoot(root);
  const auto graphs = GuideGraphLoader::LoadFolder("GameData/GuideConfig/Season1/");
  const auto missing = GuideGraphLoader::LoadFolder("GameData/GuideConfig/Season9/");
  // Restored before the assertions, because a failed ASSERT returns at once and would leave later
  // tests with a deleted root.
  engine::AssetPaths::SetRoot({});
  std::filesystem::remove_all(root);
  ASSERT_EQ(graphs.size(), 2u);
  EXPECT_EQ(graphs[0]->GuideId(), 1);
  EXPECT_EQ(graphs[1]->GuideId(), 2);
  EXPECT_TRUE(missing.empty());
}

}  // namespace
}  // namespace game
