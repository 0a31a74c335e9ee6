/*
 * Checks when scene objects and components go away and which hooks run on the way. Destroy leaves
 * the object working until the end of the frame, DestroyNow tears it down within the call, and in
 * both cases the Refs to it then test as empty. Probes write their hooks to the fixture's journal,
 * which is cleared after set-up where the teardown alone is to be compared. The last test destroys
 * objects from inside OnDisable, where a deactivation is already under way.
 */
#include "engine/scene/ObjectLifetime.h"

#include <algorithm>

#include "engine/EngineFixture.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRuntime.h"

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
  // The whole subtree is disabled before the first OnDestroy runs, and the parent comes before the
  // child in both passes.
  EXPECT_EQ(journal, (Journal{"root.OnDisable", "child.OnDisable", "root.OnDestroy", "child.OnDestroy"}));
  for (bool alive : {bool(root), bool(child), bool(rootProbe), bool(childProbe), bool(asBase)}) {
    EXPECT_FALSE(alive);
  }
  EXPECT_TRUE(root == nullptr);
  EXPECT_TRUE(root == child);  // destroyed counts as none
  EXPECT_EQ(SceneManager::PersistentScene().rootCount(), 0u);
  DestroyNow(root);  // twice is harmless
  // A delayed Destroy of an object that is already gone must also get through the end of a frame.
  Destroy(child);
  Application::StepFrame();
}

TEST_F(ObjectLifetimeTest, DestroyingAComponentLeavesItsObject) {
  auto object = SceneObject::Create("A");
  auto first = object->AddComponent<testing::Probe>(journal, "first");
  auto second = object->AddComponent<testing::Probe>(journal, "second");
  // Passed as a component Ref, it takes away that component alone; the second probe of the same
  // type is then the one GetComponent finds.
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
  // LoadScene runs this before it returns, so kept and left are filled in when the next lines use
  // them.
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
  // An object outside the kept tree goes with the scene, which shows that the unload did take
  // place.
  EXPECT_FALSE(left);
}

// Destroys an object (its own, or another) when it is disabled.
class DestroysOnDisable : public Component {
 public:
  Ref<SceneObject> target;

 protected:
  // Runs inside SetActive(false), so the target is destroyed while its components are still being
  // disabled.
  void OnDisable() override { DestroyNow(target); }
};

// Does not end by itself, so a running count of 0 proves that the teardown stopped it.
Routine Forever() {
  while (true) {
    co_await NextFrame{};
  }
}

struct OnDisableDestroyCase {
  const char* name;
  bool destroysParent;  // else its own object
};

// The components after the destroying one, and those of the children, leave the update list
// and stop their routines, although the deactivation that began it was cut short.
TEST_F(ObjectLifetimeTest, DestroyingFromOnDisableTearsDownEveryComponentOfTheSubtree) {
  for (const auto& c : {OnDisableDestroyCase{"its own object", false}, OnDisableDestroyCase{"its parent", true}}) {
    SCOPED_TRACE(c.name);
    Application::ResetForTests();
    journal.clear();
    auto parent = SceneObject::Create("Parent");
    auto child = SceneObject::Create("Child", parent);
    auto parentProbe = parent->AddComponent<testing::Probe>(journal, "parent");
    // Added before childProbe, so that its OnDisable fires while childProbe and the grandchild are
    // still to be disabled.
    auto destroyer = child->AddComponent<DestroysOnDisable>();
    destroyer->target = c.destroysParent ? parent : child;
    auto childProbe = child->AddComponent<testing::Probe>(journal, "child");
    auto grandchild = SceneObject::Create("Grandchild", child);
    auto grandchildProbe = grandchild->AddComponent<testing::Probe>(journal, "grandchild");
    childProbe->StartRoutine(Forever());
    grandchildProbe->StartRoutine(Forever());
    Application::StepFrame();
    journal.clear();
    (c.destroysParent ? parent : child)->SetActive(false);
    Application::RunFrames(2);
    EXPECT_FALSE(childProbe);
    EXPECT_FALSE(grandchildProbe);
    EXPECT_EQ(RoutineScheduler::runningCount(), 0u);
    EXPECT_EQ(SceneRuntime::activeComponentCount(), c.destroysParent ? 0u : 1u);  // the parent's stays
    // Exactly once each: the interrupted deactivation and the teardown must neither both call a
    // hook nor both leave it out.
    for (const char* hook : {"child.OnDisable", "child.OnDestroy", "grandchild.OnDisable", "grandchild.OnDestroy"}) {
      EXPECT_EQ(std::count(journal.begin(), journal.end(), hook), 1) << hook;
    }
  }
}

}  // namespace
}  // namespace engine
