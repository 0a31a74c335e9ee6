/*
 * Pins down the life of scene objects and their components: when hooks run, how active state
 * passes down the hierarchy, and what hooks may do to the objects around them. Most checks compare
 * the fixture's journal, to which Probe components add one entry per hook under a given label,
 * with an exact expected sequence. Frames advance only when a test steps them, so hooks caused by
 * a direct call can be told apart from those caused by a frame.
 */
#include "engine/scene/SceneObject.h"

#include <stdexcept>

#include "engine/EngineFixture.h"
#include "engine/scene/ObjectBuildScope.h"
#include "engine/scene/ObjectLifetime.h"

namespace engine {
namespace {

using Journal = std::vector<std::string>;
using SceneObjectTest = testing::EngineFixture;

TEST_F(SceneObjectTest, HooksRunInLifecycleOrder) {
  auto object = SceneObject::Create("A");
  object->AddComponent<testing::Probe>(journal, "a");
  // OnCreate and OnEnable have already run when AddComponent returns; OnStart waits for the first
  // frame.
  EXPECT_EQ(journal, (Journal{"a.OnCreate", "a.OnEnable"}));
  Application::StepFrame();
  Application::StepFrame();
  EXPECT_EQ(journal, (Journal{"a.OnCreate", "a.OnEnable", "a.OnStart", "a.OnUpdate", "a.OnLateUpdate", "a.OnUpdate",
                              "a.OnLateUpdate"}));
  journal.clear();
  object->SetActive(false);
  // The object is inactive during this frame, so the frame adds nothing to the journal. Switching
  // back on gives OnEnable without a second OnCreate, and destroying an active object disables it
  // first.
  Application::StepFrame();
  object->SetActive(true);
  DestroyNow(object);
  EXPECT_EQ(journal, (Journal{"a.OnDisable", "a.OnEnable", "a.OnDisable", "a.OnDestroy"}));
}

// Adds a probe to its own object in its first update.
class Adder : public Component {
 public:
  // Must be set before the first frame, since OnUpdate dereferences it.
  std::vector<std::string>* journal = nullptr;

 protected:
  void OnUpdate() override {
    // A count of 1 means the Adder is alone. Once the probe is added the count is 2, so later
    // frames add no more.
    if (sceneObject().componentCount() == 1) {
      sceneObject().AddComponent<testing::Probe>(*journal, "added");
    }
  }
};

TEST_F(SceneObjectTest, ComponentAddedDuringUpdateStartsNextFrameAndStartsOnlyOnce) {
  auto object = SceneObject::Create("A");
  object->AddComponent<Adder>()->journal = &journal;
  Application::StepFrame();
  // The probe was added in the middle of this frame's updates: it is created and enabled there,
  // but gets no OnStart, OnUpdate or OnLateUpdate until the next frame.
  EXPECT_EQ(journal, (Journal{"added.OnCreate", "added.OnEnable"}));
  Application::StepFrame();
  // Switching off and on repeats OnDisable and OnEnable but must not bring a second OnStart in the
  // following frame.
  object->SetActive(false);
  object->SetActive(true);
  Application::StepFrame();
  EXPECT_EQ(journal, (Journal{"added.OnCreate", "added.OnEnable", "added.OnStart", "added.OnUpdate",
                              "added.OnLateUpdate", "added.OnDisable", "added.OnEnable", "added.OnUpdate",
                              "added.OnLateUpdate"}));
}

TEST_F(SceneObjectTest, InactiveParentHoldsBackChildrenAndDefersOnCreate) {
  auto parent = SceneObject::Create("Parent");
  parent->SetActive(false);
  auto child = SceneObject::Create("Child", parent);
  child->AddComponent<testing::Probe>(journal, "c");
  // activeSelf is the child's own switch and stays on; activeInHierarchy also depends on the
  // parent.
  EXPECT_TRUE(child->activeSelf());
  EXPECT_FALSE(child->activeInHierarchy());
  Application::StepFrame();
  EXPECT_TRUE(journal.empty());

  parent->SetActive(true);
  EXPECT_TRUE(child->activeInHierarchy());
  EXPECT_EQ(journal, (Journal{"c.OnCreate", "c.OnEnable"}));

  // A never-created component is destroyed without hooks.
  journal.clear();
  auto dormant = SceneObject::Create("Dormant");
  dormant->SetActive(false);
  // Added while the object is already off, so OnCreate never ran and there is nothing for
  // OnDisable or OnDestroy to undo.
  dormant->AddComponent<testing::Probe>(journal, "d");
  DestroyNow(dormant);
  EXPECT_TRUE(journal.empty());
}

TEST_F(SceneObjectTest, BuildScopeHoldsHooksUntilItEnds) {
  {
    ObjectBuildScope scope;
    auto root = SceneObject::Create("Root");
    root->AddComponent<testing::Probe>(journal, "root");
    auto child = SceneObject::Create("Child", root);
    child->AddComponent<testing::Probe>(journal, "child");
    auto hidden = SceneObject::Create("Hidden", root);
    hidden->AddComponent<testing::Probe>(journal, "hidden");
    // Switched off before the scope ends, so its held hooks do not run at the end, unlike those of
    // Root and Child.
    hidden->SetActive(false);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(root->activeInHierarchy());
  }
  // The held hooks run object by object, parent before child, with OnCreate and OnEnable paired
  // for each.
  EXPECT_EQ(journal, (Journal{"root.OnCreate", "root.OnEnable", "child.OnCreate", "child.OnEnable"}));
}

class Marker : public Component {};
class OtherMarker : public Component {};

TEST_F(SceneObjectTest, GetComponentFindsByTypeAndInChildrenSkipsInactiveUnlessAsked) {
  auto root = SceneObject::Create("Root");
  auto middle = SceneObject::Create("Middle", root);
  auto leaf = SceneObject::Create("Leaf", middle);
  auto marker = leaf->AddComponent<Marker>();
  EXPECT_EQ(leaf->GetComponent<Marker>(), marker);
  // Asking for a base class finds a component of a derived class.
  EXPECT_EQ(leaf->GetComponent<Component>(), marker);
  EXPECT_FALSE(leaf->GetComponent<OtherMarker>());
  EXPECT_EQ(root->GetComponentInChildren<Marker>(), marker);
  EXPECT_EQ(marker->GetComponent<Marker>(), marker);

  // Only the object in between is switched off. The leaf's own switch is still on, yet the search
  // leaves it out because an ancestor is inactive.
  middle->SetActive(false);
  EXPECT_FALSE(root->GetComponentInChildren<Marker>());
  EXPECT_EQ(root->GetComponentInChildren<Marker>(true), marker);
}

TEST_F(SceneObjectTest, SetParentMovesSubtreeAndFollowsTheNewParentsState) {
  auto a = SceneObject::Create("A");
  auto b = SceneObject::Create("B");
  auto child = SceneObject::Create("Child", a);
  b->SetActive(false);
  EXPECT_TRUE(child->SetParent(b));
  EXPECT_EQ(child->parent(), b);
  EXPECT_EQ(a->childCount(), 0u);
  EXPECT_EQ(b->GetChild(0), child);
  EXPECT_FALSE(child->activeInHierarchy());
  // The child is under b at this point, so the move would close a loop; it is refused with false.
  EXPECT_FALSE(b->SetParent(child));  // below itself
  // A null parent makes the child a root. It was inactive only because of b, so it becomes active
  // again.
  EXPECT_TRUE(child->SetParent(nullptr));
  EXPECT_TRUE(child->activeInHierarchy());
  EXPECT_FALSE(child->parent());
}

class ThrowsOnUpdate : public Component {
 public:
  int updates = 0;

 protected:
  void OnUpdate() override {
    // Counted before the throw, so failed calls are included.
    ++updates;
    throw std::runtime_error("boom");
  }
};

TEST_F(SceneObjectTest, ThrowingHookIsLoggedAndTheFrameGoesOn) {
  auto object = SceneObject::Create("Faulty");
  auto faulty = object->AddComponent<ThrowsOnUpdate>();
  object->AddComponent<testing::Probe>(journal, "next");
  Application::RunFrames(2);
  // Two frames give two calls: a throw neither disables the component nor keeps its sibling from
  // being updated.
  EXPECT_EQ(faulty->updates, 2);
  EXPECT_TRUE(Logged("[SceneObject] OnUpdate on \"Faulty\" threw: boom"));
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "next.OnUpdate"), 2);
}

// Creates and switches objects from its own hooks, the cases that break naive iteration.
class Meddler : public Component {
 public:
  std::vector<std::string>* journal = nullptr;
  Ref<SceneObject> victim;

 protected:
  void OnUpdate() override {
    DestroyNow(victim);
    auto spawned = SceneObject::Create("Spawned");
    spawned->AddComponent<testing::Probe>(*journal, "spawned");
    // Destroying itself comes last because the lines above still use its fields.
    DestroyNow(Ref<Component>(this));
  }
};

TEST_F(SceneObjectTest, HookMayDestroyItselfAndOthersAndCreateObjects) {
  auto host = SceneObject::Create("Host");
  auto meddler = host->AddComponent<Meddler>();
  // Created after the host, so that its update is still to come when the meddler destroys it.
  auto victim = SceneObject::Create("Victim");
  victim->AddComponent<testing::Probe>(journal, "victim");
  meddler->journal = &journal;
  meddler->victim = victim;
  journal.clear();
  Application::StepFrame();
  EXPECT_FALSE(meddler);
  EXPECT_FALSE(victim);
  // The victim never got its update this frame; the spawned object starts next frame.
  EXPECT_EQ(journal, (Journal{"victim.OnDisable", "victim.OnDestroy", "spawned.OnCreate", "spawned.OnEnable"}));
  Application::StepFrame();
  // The meddler is gone, so nothing more is spawned, and this frame ends with the late update of
  // the one spawned object.
  EXPECT_EQ(journal.back(), "spawned.OnLateUpdate");
}

}  // namespace
}  // namespace engine
