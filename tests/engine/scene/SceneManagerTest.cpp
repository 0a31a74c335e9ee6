/*
 * Checks loading and unloading of scenes through SceneManager, at once and frame by frame. Each
 * test registers a builder function under a name, loads that name, and then looks at the resulting
 * objects, the scene count and the hook journal. Small components defined here observe the scene
 * from inside their own hooks, where timing matters most. The asynchronous calls need
 * Application::StepFrame() before their effect shows.
 */
#include "engine/scene/SceneManager.h"

#include "engine/EngineFixture.h"
#include "engine/scene/SceneQueries.h"

namespace engine {
namespace {

using Journal = std::vector<std::string>;
using SceneManagerTest = testing::EngineFixture;

// A component that looks for its sibling at creation: the builder must be done by then.
class Looker : public Component {
 public:
  bool sawPartner = false;

 protected:
  void OnCreate() override { sawPartner = static_cast<bool>(FindObjectByName("Partner")); }
};

// The builder creates the Looker before its Partner, so a hook run straight from AddComponent
// would find nothing. sawPartner is true only if OnCreate waits until the builder has returned.
TEST_F(SceneManagerTest, LoadBuildsAtOnceAndHooksSeeTheWholeScene) {
  Ref<Looker> looker;
  SceneManager::Register("Level", [&](Scene& scene) {
    EXPECT_EQ(scene.name(), "Level");
    looker = SceneObject::Create("Looker")->AddComponent<Looker>();
    SceneObject::Create("Partner");
  });
  Ref<Scene> scene = SceneManager::LoadScene("Level");
  ASSERT_TRUE(scene);
  EXPECT_EQ(scene->rootCount(), 2u);
  EXPECT_EQ(&looker->sceneObject().scene(), scene.Get());
  EXPECT_TRUE(looker->sawPartner);
  EXPECT_EQ(SceneManager::GetSceneByName("Level"), scene);
}

TEST_F(SceneManagerTest, ScenesLoadAdditivelyAndUnloadOneAtATime) {
  SceneManager::Register("A", [&](Scene&) { SceneObject::Create("InA")->AddComponent<testing::Probe>(journal, "a"); });
  SceneManager::Register("B", [&](Scene&) { SceneObject::Create("InB")->AddComponent<testing::Probe>(journal, "b"); });
  SceneManager::LoadScene("A");
  SceneManager::LoadScene("B");
  EXPECT_EQ(SceneManager::sceneCount(), 2u);
  // Objects made outside a builder go to the first loaded scene.
  EXPECT_EQ(SceneObject::Create("Loose")->scene().name(), "A");
  // Drops the creation entries so that only the unload hooks are compared. No frame was stepped,
  // hence no OnStart or OnUpdate either.
  journal.clear();
  EXPECT_TRUE(SceneManager::UnloadScene("A"));
  EXPECT_EQ(journal, (Journal{"a.OnDisable", "a.OnDestroy"}));
  EXPECT_TRUE(FindObjectByName("InB"));
  // Loose was placed in scene A, so it goes away with A, while InB in the other scene stays.
  EXPECT_FALSE(FindObjectByName("Loose"));
  EXPECT_FALSE(SceneManager::UnloadScene("A"));
  EXPECT_EQ(SceneManager::sceneCount(), 1u);
}

TEST_F(SceneManagerTest, AsyncLoadAndUnloadTakeEffectInTheNextFrame) {
  SceneManager::Register("Level", [](Scene&) { SceneObject::Create("Thing"); });
  auto load = SceneManager::LoadSceneAsync("Level");
  ASSERT_TRUE(load);
  EXPECT_FALSE(load->isDone());
  // The request alone builds nothing: the scene can't be found until a frame has been stepped.
  EXPECT_FALSE(SceneManager::GetSceneByName("Level"));
  Application::StepFrame();
  EXPECT_TRUE(load->isDone());
  EXPECT_TRUE(FindObjectByName("Thing"));

  auto unload = SceneManager::UnloadSceneAsync("Level");
  ASSERT_TRUE(unload);
  EXPECT_TRUE(FindObjectByName("Thing"));
  Application::StepFrame();
  EXPECT_TRUE(unload->isDone());
  EXPECT_FALSE(FindObjectByName("Thing"));
  EXPECT_EQ(SceneManager::sceneCount(), 0u);
}

// Unloads the scene it lives in from its own update, then still reads its object and scene
// (AddressSanitizer catches a scene freed too early).
class SelfUnloader : public Component {
 public:
  std::string sceneName;

 protected:
  void OnUpdate() override {
    Ref<Scene> scene(&sceneObject().scene());
    SceneManager::UnloadScene(scene);
    // Reads through the component's own object after the unload, so object and scene must outlive
    // the rest of this hook.
    sceneName = sceneObject().scene().name();
  }
};

TEST_F(SceneManagerTest, SceneUnloadedByItsOwnObjectStaysReadableUntilTheHookReturns) {
  Ref<SelfUnloader> unloader;
  SceneManager::Register("Level", [&](Scene&) { unloader = SceneObject::Create("U")->AddComponent<SelfUnloader>(); });
  Ref<Scene> scene = SceneManager::LoadScene("Level");
  Application::StepFrame();
  // The test still holds both Refs, yet they test false: a Ref does not keep its target from being
  // destroyed.
  EXPECT_FALSE(scene);
  EXPECT_FALSE(unloader);
  EXPECT_EQ(SceneManager::sceneCount(), 0u);
}

TEST_F(SceneManagerTest, UnknownNamesFailWithALogLine) {
  EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
  // A refused request gives a null operation, so callers must check the pointer before asking
  // isDone().
  EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
  EXPECT_EQ(SceneManager::UnloadSceneAsync("Nowhere"), nullptr);
  EXPECT_FALSE(SceneManager::UnloadScene("Nowhere"));
  EXPECT_TRUE(Logged("[SceneManager] no scene is registered as \"Nowhere\""));
}

}  // namespace
}  // namespace engine
