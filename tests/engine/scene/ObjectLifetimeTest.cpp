#include "engine/scene/ObjectLifetime.h"

#include "engine/EngineFixture.h"
#include "engine/scene/SceneManager.h"

namespace engine {
namespace {

using Journal = std::vector<std::string>;
using ObjectLifetimeTest = testing::EngineFixture;

TEST_F(ObjectLifetimeTest, DestroyWaitsForTheEndOfTheFrame) {
  auto object = SceneObject::Create("A");
  auto probe = object->AddComponent<testing::Probe>(journal, "a");
  Application::StepFrame();
  journal.clear();
  Destroy(object);
  EXPECT_TRUE(object);
  Application::StepFrame();
  EXPECT_FALSE(object);
  EXPECT_FALSE(probe);
  // It still worked through the frame it was destroyed in.
  EXPECT_EQ(journal, (Journal{"a.OnUpdate", "a.OnLateUpdate", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(ObjectLifetimeTest, DestroyNowTearsDownTheSubtreeAndNullsEveryRef) {
  auto root = SceneObject::Create("Root");
  auto child = SceneObject::Create("Child", root);
  auto rootProbe = root->AddComponent<testing::Probe>(journal, "root");
  auto childProbe = child->AddComponent<testing::Probe>(journal, "child");
  Ref<Component> asBase = childProbe;
  journal.clear();
  DestroyNow(root);
  EXPECT_EQ(journal, (Journal{"root.OnDisable", "child.OnDisable", "root.OnDestroy", "child.OnDestroy"}));
  for (bool alive : {bool(root), bool(child), bool(rootProbe), bool(childProbe), bool(asBase)}) {
    EXPECT_FALSE(alive);
  }
  EXPECT_TRUE(root == nullptr);
  EXPECT_TRUE(root == child);  // destroyed counts as none
  EXPECT_EQ(SceneManager::PersistentScene().rootCount(), 0u);
  DestroyNow(root);  // twice is harmless
  Destroy(child);
  Application::StepFrame();
}

TEST_F(ObjectLifetimeTest, DestroyingAComponentLeavesItsObject) {
  auto object = SceneObject::Create("A");
  auto first = object->AddComponent<testing::Probe>(journal, "first");
  auto second = object->AddComponent<testing::Probe>(journal, "second");
  Destroy(Ref<Component>(first));
  Application::StepFrame();
  EXPECT_FALSE(first);
  EXPECT_TRUE(second);
  EXPECT_EQ(object->componentCount(), 1u);
  EXPECT_EQ(object->GetComponent<testing::Probe>(), second);
}

TEST_F(ObjectLifetimeTest, KeptObjectsSurviveTheUnloadOfTheirScene) {
  Ref<SceneObject> kept;
  Ref<SceneObject> left;
  SceneManager::Register("Level", [&](Scene&) {
    auto keeper = SceneObject::Create("Keeper");
    kept = SceneObject::Create("Kept", keeper);
    left = SceneObject::Create("Left");
  });
  SceneManager::LoadScene("Level");
  KeepAcrossSceneLoads(kept);  // moves its root, the keeper
  EXPECT_TRUE(kept->scene().isPersistent());
  ASSERT_TRUE(SceneManager::UnloadScene("Level"));
  EXPECT_TRUE(kept);
  EXPECT_EQ(kept->parent()->name(), "Keeper");
  EXPECT_FALSE(left);
}

}  // namespace
}  // namespace engine
