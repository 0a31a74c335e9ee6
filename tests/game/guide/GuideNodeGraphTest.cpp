/*
 * Tests the rules by which a step fires, plays and hands over to the next one. Steps are built in
 * memory with triggers and conditions of fixed answers, so neither content files nor the guide
 * service take part. The graph owns its steps and walks them through plain pointers, and the
 * action tests count how often the callback that ends a step is called.
 */
#include "game/guide/GuideNodeGraph.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/guide/GuideActionNode.h"
#include "game/guide/GuideNodes.h"
#include "tests/game/core/GameFixture.h"

namespace game {
namespace {

struct Fixed : GuideTriggerBase {
  explicit Fixed(bool value) : value(value) {}
  bool CanTrigger(const GuideTriggerContext&) const override { return value; }
  bool value;
};

// Counts how often it is asked, in a counter the test owns and must keep alive, so a test can see
// where the checking stopped.
struct Counted : GuideConditionBase {
  explicit Counted(bool value, int* asked) : value(value), asked(asked) {}
  bool CanGuide() override {
    ++*asked;
    return value;
  }
  bool value;
  int* asked;
};

// A graph of n wait steps in a chain, the first step at nodes[0].
std::unique_ptr<GuideNodeGraph> Chain(int steps) {
  auto graph = std::make_unique<GuideNodeGraph>();
  for (int i = 0; i < steps; ++i) {
    graph->nodes.push_back(std::make_unique<GuideWaitNode>());
    if (i > 0) {
      // The plain pointer stays valid while the vector grows, since the steps live on the heap and
      // only their owners move.
      graph->nodes[static_cast<std::size_t>(i - 1)]->_nextGuideNode = graph->nodes.back().get();
    }
  }
  // Needs at least one step: front() of an empty vector is undefined.
  graph->_originGuideNode = graph->nodes.front().get();
  graph->InitGuideNodeGraph();
  return graph;
}

TEST(GuideNodeGraph, AStepFiresOnAnyTriggerAndPlaysOnlyWhenAllConditionsHold) {
  GuideWaitNode step;
  EXPECT_FALSE(step.CheckTriggerGuideNode(std::monostate{}));  // no trigger: never
  EXPECT_TRUE(step.CheckGuideNodeCondition());                 // no condition: always
  step._guideTriggers.push_back(std::make_unique<Fixed>(false));
  EXPECT_FALSE(step.CheckTriggerGuideNode(std::monostate{}));
  step._guideTriggers.push_back(std::make_unique<Fixed>(true));
  EXPECT_TRUE(step.CheckTriggerGuideNode(std::monostate{}));
  int asked = 0;
  // The failing condition comes first, so the second would raise the count to 2 if it were asked.
  step._guideConditions.push_back(std::make_unique<Counted>(false, &asked));
  step._guideConditions.push_back(std::make_unique<Counted>(true, &asked));
  EXPECT_FALSE(step.CheckGuideNodeCondition());
  EXPECT_EQ(asked, 1);  // stops at the first that fails
}

TEST(GuideNodeGraph, MovingPastTheLastStepLeavesNoCurrentStep) {
  auto graph = Chain(2);
  graph->nodes[0]->_guideTriggers.push_back(std::make_unique<Fixed>(true));
  EXPECT_TRUE(graph->CheckTriggerGuide(std::monostate{}));
  // True means there is a next step and its conditions hold; step 1 has none, which counts as
  // holding.
  EXPECT_TRUE(graph->DoNextStepGuide());
  EXPECT_EQ(graph->CurGuideNode(), graph->nodes[1].get());
  // Past the end the same call answers false, and the checks below must cope with a null current
  // step. Initializing again brings the graph back to its start.
  EXPECT_FALSE(graph->DoNextStepGuide());
  EXPECT_EQ(graph->CurGuideNode(), nullptr);
  EXPECT_FALSE(graph->CheckTriggerGuide(std::monostate{}));
  EXPECT_FALSE(graph->CheckGuideCondition());
  graph->InitGuideNodeGraph();
  EXPECT_EQ(graph->CurGuideNode(), graph->nodes[0].get());
}

TEST(GuideNodeGraph, MovingOnAnswersTheNextStepsConditions) {
  auto graph = Chain(2);
  int asked = 0;
  graph->nodes[1]->_guideConditions.push_back(std::make_unique<Counted>(false, &asked));
  // False does not mean that the graph stood still: it has moved on to a step whose condition
  // fails. Only CurGuideNode tells this from the end of the chain.
  EXPECT_FALSE(graph->DoNextStepGuide());
  EXPECT_EQ(graph->CurGuideNode(), graph->nodes[1].get());
}

class GuideActionNodeTest : public testing::GameFixture {};

TEST_F(GuideActionNodeTest, ActionsWithoutTheirScreenEndTheStepAtOnceAndOnlyOnce) {
  // The empty list matters as well: a step without actions has to end, or the guide would hang on
  // it.
  const std::vector<std::vector<GuideFunctionName>> cases{
      {},
      {GuideFunctionName::ScrollToGoldTrunk},
      {GuideFunctionName::ScrollToGoldTrunk, GuideFunctionName::ScrollToFreeBox, GuideFunctionName::ScrollToColaInStore},
      {GuideFunctionName::ScrollToBusinessAutoCharacter, GuideFunctionName::ResetBossFightCharacterToRun},
  };
  for (const auto& functions : cases) {
    GuideActionNode node;
    for (GuideFunctionName function : functions) {
      GuideActionEvent event;
      event._functionName = function;
      node._events.push_back(event);
    }
    int ended = 0;
    node.DoGuideActions([&ended] { ++ended; });
    EXPECT_EQ(ended, 1) << functions.size() << " actions";
    // The total is the number of listed actions, even though the step ended early.
    EXPECT_EQ(node.GuideActionAllNum(), static_cast<int>(functions.size()));
  }
}

TEST_F(GuideActionNodeTest, CountedActionsEndTheStepWhenAllHaveCompleted) {
  GuideActionNode node;
  node._events.resize(2);
  int ended = 0;
  // Both actions want the store, which is not there: each ends the step, which ends once.
  node.DoGuideActions([&ended] { ++ended; });
  EXPECT_EQ(ended, 1);
  // A completion counted by hand after the end changes nothing.
  node.OnGudieActionEventFinished();
  node.OnGudieActionEventFinished();
  EXPECT_EQ(ended, 1);
}

}  // namespace
}  // namespace game
