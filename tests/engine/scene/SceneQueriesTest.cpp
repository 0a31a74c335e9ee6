/*
 * Checks the searches by component type and by object name over the loaded scenes and the
 * persistent one. The tests vary what can hide or reorder a result: inactive objects, the scene an
 * object belongs to, and pending destruction.
 */
#include "engine/scene/SceneQueries.h"

#include "engine/EngineFixture.h"
#include "engine/scene/ObjectLifetime.h"
#include "engine/scene/SceneManager.h"

namespace engine {
namespace {

using SceneQueriesTest = testing::EngineFixture;

class Marker : public Component {};

TEST_F(SceneQueriesTest, InactiveObjectsAreFoundOnlyWhenAsked) {
  SceneManager::Register("Level", [](Scene&) {
    auto hidden = SceneObject::Create("Hidden");
    hidden->AddComponent<Marker>();
    hidden->SetActive(false);
  });
  SceneManager::LoadScene("Level");
  EXPECT_FALSE(FindInScenes<Marker>());
  EXPECT_TRUE(FindInScenes<Marker>(true));
  EXPECT_FALSE(FindObjectByName("Hidden"));
  EXPECT_TRUE(FindObjectByName("Hidden", true));
}

TEST_F(SceneQueriesTest, SearchCoversLoadedAndPersistentScenesInOrder) {
  SceneManager::Register("Level", [](Scene&) { SceneObject::Create("First")->AddComponent<Marker>(); });
  auto persistent = SceneObject::Create("Kept");  // no scene loaded yet: persistent
  persistent->AddComponent<Marker>();
  SceneManager::LoadScene("Level");
  // Kept was created first but comes second: loaded scenes are searched before the persistent one,
  // whatever the order of creation. The single search gives the first entry of that same order.
  auto all = FindAllInScenes<Marker>();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0]->sceneObject().name(), "First");
  EXPECT_EQ(all[1]->sceneObject().name(), "Kept");
  EXPECT_EQ(FindInScenes<Marker>()->sceneObject().name(), "First");
}

TEST_F(SceneQueriesTest, DestroyedObjectsAreNeverFound) {
  auto object = SceneObject::Create("Gone");
  object->AddComponent<Marker>();
  // Destroy only marks the object for removal; stepping the frame carries it out.
  Destroy(object);
  EXPECT_TRUE(FindObjectByName("Gone"));  // until the end of the frame
  Application::StepFrame();
  EXPECT_FALSE(FindObjectByName("Gone"));
  EXPECT_FALSE(FindInScenes<Marker>(true));
}

}  // namespace
}  // namespace engine
