/*
 * Checks the child lookups, bulk destruction, component removal and active-flag helpers against
 * one small scene tree. The fixture rebuilds that tree for each test, with names chosen so that a
 * wrong match, depth or order changes the result. Lookups are compared as name lists through
 * Names, while removal and activation are observed through frame steps and the probe journal.
 */
#include "game/core/TransformExtensions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineFixture.h"
#include "engine/app/Application.h"
#include "game/core/GameObjectExtensions.h"

namespace {

using game::TransformExtensions;
using ObjectRef = engine::Ref<engine::SceneObject>;

std::vector<std::string> Names(const std::vector<ObjectRef>& objects) {
  std::vector<std::string> names;
  for (const ObjectRef& object : objects) {
    names.push_back(object->name());
  }
  return names;
}

// Road_0 (inactive) > [Road_2, Tree], Road_1, Lamp > [Road_x]
class TransformExtensionsTest : public engine::testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    root = engine::SceneObject::Create("Map_Road_9");
    const ObjectRef first = engine::SceneObject::Create("Road_0", root);
    engine::SceneObject::Create("Road_2", first);
    engine::SceneObject::Create("Tree", first);
    engine::SceneObject::Create("Road_1", root);
    const ObjectRef lamp = engine::SceneObject::Create("Lamp", root);
    engine::SceneObject::Create("Road_x", lamp);
    // Made inactive only after its children exist, so the lookups below show that inactive objects
    // and their descendants are still found.
    first->SetActive(false);
  }
  ObjectRef root;
};

TEST_F(TransformExtensionsTest, FindsByNameAmongChildrenOrAllDescendants) {
  std::vector<ObjectRef> direct;
  TransformExtensions::GetChildsLikeName(*root, "Road", direct);
  // Lamp does not match, and Road_2 and Road_x lie one level too deep.
  EXPECT_EQ(Names(direct), (std::vector<std::string>{"Road_0", "Road_1"}));
  std::vector<ObjectRef> all;
  TransformExtensions::GetChildsLikeNameInAllChilds(*root, "Road", all);
  // The search starts with the object itself, matches anywhere in the name and goes depth first:
  // Road_2 comes before Road_1 because it lies under Road_0.
  EXPECT_EQ(Names(all), (std::vector<std::string>{"Map_Road_9", "Road_0", "Road_2", "Road_1", "Road_x"}));
}

TEST_F(TransformExtensionsTest, OrdersByTheNumberAfterTheFirstUnderscore) {
  const auto ordered = TransformExtensions::GetChildsOrderListLikeNameInAllChilds(*root, "Road_");
  std::vector<std::pair<int, std::string>> entries;
  for (const auto& [order, object] : ordered) {
    entries.emplace_back(order, object->name());
  }
  // "Map_Road_9" reads "Road_9" after its first "_": no number, left out like "Road_x".
  EXPECT_EQ(entries, (std::vector<std::pair<int, std::string>>{{0, "Road_0"}, {1, "Road_1"}, {2, "Road_2"}}));
  EXPECT_TRUE(Logged("\"Road_x\" has no number"));
}

TEST_F(TransformExtensionsTest, DestroysChildrenAtFrameEndOrAtOnce) {
  TransformExtensions::DestroyAllChild(*root);
  // Destruction is deferred, so all three children still count until the frame step.
  EXPECT_EQ(root->childCount(), 3u);
  engine::Application::StepFrame();
  EXPECT_EQ(root->childCount(), 0u);

  engine::SceneObject::Create("A", root);
  engine::SceneObject::Create("B", root);
  TransformExtensions::DestroyImmediateAllChild(*root);
  EXPECT_EQ(root->childCount(), 0u);
}

TEST_F(TransformExtensionsTest, RemovesComponentsOfATypeEverywhere) {
  // Children keep creation order: 0 is Road_0, 1 is Road_1, 2 is Lamp.
  const ObjectRef lamp = root->GetChild(2);
  root->AddComponent<engine::testing::Probe>(journal, "root");
  lamp->AddComponent<engine::testing::Probe>(journal, "lamp");
  // Road_0 is inactive, so this probe covers removal from hidden objects.
  root->GetChild(0)->AddComponent<engine::testing::Probe>(journal, "hidden");
  TransformExtensions::RemoveComponentInAllChilds<engine::testing::Probe>(*root);
  engine::Application::StepFrame();
  EXPECT_FALSE(root->GetComponent<engine::testing::Probe>());
  EXPECT_FALSE(lamp->GetComponent<engine::testing::Probe>());
  EXPECT_FALSE(root->GetChild(0)->GetComponent<engine::testing::Probe>());
}

TEST_F(TransformExtensionsTest, SetActiveExChangesOnlyADifferentFlag) {
  const ObjectRef lamp = root->GetChild(2);
  lamp->AddComponent<engine::testing::Probe>(journal, "lamp");
  // Drops whatever adding the probe recorded, leaving only entries caused by SetActiveEx.
  journal.clear();
  game::GameObjectExtensions::SetActiveEx(*lamp, true);
  EXPECT_TRUE(journal.empty());
  game::GameObjectExtensions::SetActiveEx(*lamp, false);
  game::GameObjectExtensions::SetActiveEx(*lamp, false);
  // Two calls with false leave one entry, since the second finds the flag already false.
  EXPECT_EQ(journal, (std::vector<std::string>{"lamp.OnDisable"}));
}

}  // namespace
