/*
 * Loads small node graphs from JSON text and checks how node types, typed ports and connections
 * behave. The test nodes declare their ports in their constructors, and the step nodes and the
 * graph each read their own "fields" object. Node types have to be registered by name before a
 * graph can create them, which the fixture does ahead of each test. A load that fails must leave
 * the graph without nodes.
 */
#include "engine/graph/NodeGraph.h"

#include <gtest/gtest.h>

#include "engine/json/JsonRecord.h"

using namespace engine;

namespace {

// Fields pairs each JSON key with the member it fills, and json::FromText reads through it. Keys
// may be left out: node b in kGraph has no text and still loads.
struct StepFields {
  int stepId = 0;
  std::string text;
  template <class V>
  void Fields(V& v) { v("stepId", stepId); v("text", text); }
};

struct GuideFields {
  int guideId = 0;
  template <class V>
  void Fields(V& v) { v("guideId", guideId); }
};

class StepNode : public Node {
 public:
  // The first argument is the name that JSON connections refer to, the second the port type. Ports
  // of different types do not link, so each kind of target has its own output.
  StepNode() {
    AddInput("Last Step Guid", "Step");
    AddOutput("Next Step Guid", "Step");
    AddOutput("Condition", "Condition");
  }
  bool Load(std::string_view fields, std::string& error) override {
    // Parsing goes into a local first, so text that does not parse leaves the node's own members
    // as they were.
    StepFields f;
    if (!json::FromText(fields, f)) {
      error = "bad step fields";
      return false;
    }
    stepId = f.stepId;
    text = f.text;
    return true;
  }
  // Gives null when nothing is connected, and also when the connected node is not a StepNode.
  StepNode* next() { return dynamic_cast<StepNode*>(GetOutputPort("Next Step Guid")->connectedNode()); }
  int stepId = 0;
  std::string text;
};

class ConditionNode : public Node {
 public:
  ConditionNode() { AddInput("Link Guide Node", "Condition"); }
};

class GuideGraph : public NodeGraph {
 public:
  int guideId = 0;

 protected:
  bool LoadFields(std::string_view fields, std::string& error) override {
    GuideFields f;
    // The default id is 0, so a guide without an id is refused just as one with an explicit 0.
    if (!json::FromText(fields, f) || f.guideId <= 0) {
      error = "a guide needs an id";
      return false;
    }
    guideId = f.guideId;
    return true;
  }
};

class NodeGraphTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // SetUp runs before each test, so in a full run the same names are registered repeatedly.
    NodeGraph::RegisterNodeType<StepNode>("Step");
    NodeGraph::RegisterNodeType<ConditionNode>("Condition");
  }
};

// Node a leads to b through the step output and to both c1 and c2 through the condition output,
// while b leads nowhere.
constexpr const char* kGraph = R"({"fields": {"guideId": 7},
  "nodes": [{"id": "a", "type": "Step", "fields": {"stepId": 1, "text": "Tap here"}},
            {"id": "b", "type": "Step", "fields": {"stepId": 2}},
            {"id": "c1", "type": "Condition"}, {"id": "c2", "type": "Condition"}],
  "connections": [{"from": "a", "output": "Next Step Guid", "to": "b", "input": "Last Step Guid"},
                  {"from": "a", "output": "Condition", "to": "c1", "input": "Link Guide Node"},
                  {"from": "a", "output": "Condition", "to": "c2", "input": "Link Guide Node"}]})";

TEST_F(NodeGraphTest, LoadsNodesFieldsAndConnections) {
  GuideGraph g;
  std::string error;
  ASSERT_TRUE(g.Load(kGraph, error)) << error;
  EXPECT_EQ(g.guideId, 7);
  ASSERT_EQ(g.nodes().size(), 4u);
  auto* a = dynamic_cast<StepNode*>(g.FindNode("a"));
  ASSERT_TRUE(a);
  EXPECT_EQ(a->text, "Tap here");
  ASSERT_TRUE(a->next());
  EXPECT_EQ(a->next()->stepId, 2);
  EXPECT_EQ(a->next()->next(), nullptr);
  // One output can hold several links, kept in the order of the JSON connections, hence c2 at
  // index 1.
  const auto conditions = a->ConnectedNodes("Condition");
  ASSERT_EQ(conditions.size(), 2u);
  EXPECT_EQ(conditions[1]->id(), "c2");
  // A link made from the output of a can also be followed back from the input of b.
  EXPECT_EQ(g.FindNode("b")->GetInputPort("Last Step Guid")->connectedNode(), a);
  EXPECT_EQ(g.NodesOf<StepNode>().size(), 2u);
}

TEST_F(NodeGraphTest, PortsCheckDirectionAndType) {
  GuideGraph g;
  Node* a = g.AddNode("Step", "a");
  Node* b = g.AddNode("Step", "b");
  Node* c = g.AddNode("Condition", "c");
  ASSERT_TRUE(a && b && c);
  // Ids are unique within a graph and the type must be registered; otherwise AddNode returns null.
  EXPECT_FALSE(g.AddNode("Step", "a"));
  EXPECT_FALSE(g.AddNode("Nope", "x"));
  EXPECT_FALSE(g.Connect(*a, "Next Step Guid", *c, "Link Guide Node"));  // Step into Condition
  EXPECT_FALSE(g.Connect(*a, "Last Step Guid", *b, "Next Step Guid"));   // input as output
  EXPECT_FALSE(g.Connect(*a, "Next Step Guid", *a, "Last Step Guid"));   // onto itself
  EXPECT_TRUE(g.Connect(*a, "Next Step Guid", *b, "Last Step Guid"));
  EXPECT_TRUE(g.Connect(*a, "Next Step Guid", *b, "Last Step Guid"));  // again: no second link
  EXPECT_EQ(a->GetOutputPort("Next Step Guid")->connections().size(), 1u);
}

TEST_F(NodeGraphTest, BadGraphsFailAndLeaveItEmpty) {
  // The cases fail at different points: a root that is no object, a refused guide id, an
  // unregistered type, a node whose fields do not parse, and a link to an unknown id. In the last
  // one node a is valid by itself, yet it must not remain.
  const char* bad[] = {
      "[1]",
      R"({"fields": {"guideId": 0}})",
      R"({"fields": {"guideId": 1}, "nodes": [{"id": "a", "type": "Unknown"}]})",
      R"({"fields": {"guideId": 1}, "nodes": [{"id": "a", "type": "Step", "fields": {"stepId": "x"}}]})",
      R"({"fields": {"guideId": 1}, "nodes": [{"id": "a", "type": "Step"}],
          "connections": [{"from": "a", "output": "Next Step Guid", "to": "zz", "input": "Last Step Guid"}]})",
  };
  for (const char* text : bad) {
    GuideGraph g;
    std::string error;
    EXPECT_FALSE(g.Load(text, error)) << text;
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(g.nodes().empty());
  }
}

}  // namespace
