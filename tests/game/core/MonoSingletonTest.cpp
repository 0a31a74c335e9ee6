/*
 * Checks how a component singleton gets its instance. Instance() takes a component already in a
 * scene; failing that, it makes one on an object named after the type, in the persistent scene.
 * The fixture clears scenes and singletons around each test, so the first access has to search
 * afresh.
 */
#include "game/core/MonoSingleton.h"

#include "engine/scene/SceneManager.h"
#include "game/core/GameFixture.h"

namespace game {
namespace {

using MonoSingletonTest = testing::GameFixture;

class Sprocket : public MonoSingleton<Sprocket> {};

TEST_F(MonoSingletonTest, PlacedComponentIsFoundAndNothingIsCreated) {
  engine::Ref<Sprocket> placed;
  // The builder runs inside LoadScene, so placed is filled before Instance() is first called.
  engine::SceneManager::Register("Level", [&](engine::Scene&) {
    placed = engine::SceneObject::Create("Workshop")->AddComponent<Sprocket>();
  });
  engine::SceneManager::LoadScene("Level");
  EXPECT_EQ(&Sprocket::Instance(), placed.Get());
  EXPECT_FALSE(engine::FindObjectByName("Sprocket"));
  // Found, not made: it is not moved to the persistent scene.
  EXPECT_FALSE(placed->sceneObject().scene().isPersistent());
}

TEST_F(MonoSingletonTest, MissingOneIsCreatedOnAPersistentObjectNamedAfterTheType) {
  Sprocket& instance = Sprocket::Instance();
  EXPECT_EQ(instance.sceneObject().name(), "Sprocket");
  EXPECT_TRUE(instance.sceneObject().scene().isPersistent());
  EXPECT_EQ(&Sprocket::Instance(), &instance);
  EXPECT_EQ(engine::FindAllInScenes<Sprocket>().size(), 1u);
}

TEST_F(MonoSingletonTest, DestroyedInstanceIsReplacedAtTheNextAccess) {
  engine::Ref<Sprocket> first(&Sprocket::Instance());
  // Destroyed at once and not at the end of the frame, so the next access already meets a dead
  // instance.
  engine::DestroyNow(engine::Ref<engine::SceneObject>(&first->sceneObject()));
  Sprocket& second = Sprocket::Instance();
  EXPECT_FALSE(first);
  EXPECT_TRUE(second.isActive());
  EXPECT_EQ(second.sceneObject().name(), "Sprocket");
}

TEST_F(MonoSingletonTest, ExistingObjectWithTheTypesNameTakesTheComponent) {
  auto host = engine::SceneObject::Create("Sprocket");
  // The existing object is used, so no second object of the same name appears.
  EXPECT_EQ(&Sprocket::Instance().sceneObject(), host.Get());
}

// Needs no engine, since it works on type names alone.
TEST(MonoSingletonName, SimpleNameDropsScopesAndTemplateArguments) {
  EXPECT_EQ(SimpleTypeName(typeid(Sprocket)), "Sprocket");
  EXPECT_EQ(SimpleTypeName(typeid(MonoSingleton<Sprocket>)), "MonoSingleton");
  EXPECT_EQ(SimpleTypeName(typeid(int)), "int");
}

}  // namespace
}  // namespace game
