/*
 * Checks the object pool from filling it to destroying its copies. CreatePool builds inactive
 * copies under the pool's own object, Spawn moves one to a parent and activates it, and Recycle
 * brings it back. Recycle returns false when the copy went into the pool and true when it did not,
 * as for objects the pool doesn't track. Destroying is put off to the end of the frame, so several
 * tests step a frame before they look. The template's probe writes its hooks to a journal, which
 * shows what ran and what stayed asleep.
 */
#include "game/core/ObjectPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/EngineFixture.h"
#include "engine/app/Application.h"
#include "engine/scene/ObjectLifetime.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Transform.h"
#include "game/core/ObjectPoolExtensions.h"
#include "game/core/ResourcesReferencePrefab.h"

namespace {

using engine::Application;
using engine::Quaternion;
using engine::Vector3;
using game::ObjectPool;
using ObjectRef = engine::Ref<engine::SceneObject>;

// A loot icon template whose copies note their hooks, and the pool on its own object.
class ObjectPoolTest : public engine::testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // Registered before the reference below asks for the path, because asset() builds the template
    // from this function.
    engine::Templates::Register("Prefabs/Test/LootIcon", [this](engine::SceneObject& root) {
      root.AddComponent<engine::testing::Probe>(journal, "icon");
    });
    prefab = Reference("Prefabs/Test/LootIcon").asset();
    ASSERT_TRUE(prefab);
    pool = &ObjectPool::Instance();
    parent = engine::SceneObject::Create("Parent");
  }
  void TearDown() override {
    EngineFixture::TearDown();
    // The registered builder captures this fixture, so it is dropped once the engine's objects are
    // gone.
    engine::Templates::ResetForTests();
  }

  static game::ResourcesReferencePrefab Reference(std::string path) {
    game::ResourcesReferencePrefab reference;
    reference._path = std::move(path);
    return reference;
  }
  // The last argument keeps the world scale; SpawnPlacesTheCopyByLocalValues compares both
  // settings.
  ObjectRef Spawn(const Vector3& at = {}) { return pool->Spawn(prefab, parent, at, Quaternion::identity(), true); }
  int Count(const std::string& note) const { return static_cast<int>(std::count(journal.begin(), journal.end(), note)); }
  // Waiting copies are children of the pool's object, so the parent tells whether a copy is really
  // back.
  bool UnderPool(const ObjectRef& copy) const { return copy->parent() == ObjectRef(&pool->sceneObject()); }

  ObjectRef prefab;
  ObjectPool* pool = nullptr;
  ObjectRef parent;
};

TEST_F(ObjectPoolTest, StartupPoolsAreFilledOnce) {
  game::ObjectStartUpPoolConfig config;
  config._startupPools.push_back({3, Reference("Prefabs/Test/LootIcon")});
  config._startupPools.push_back({2, Reference("Prefabs/Test/Missing")});  // logged, skipped
  pool->SetStartupPoolsConfig(config);
  EXPECT_FALSE(pool->StartupPoolsCreated());
  pool->CreateStartupPools();
  // The second call must add nothing; otherwise the count below would be 6 and not 3.
  pool->CreateStartupPools();
  EXPECT_TRUE(pool->StartupPoolsCreated());
  EXPECT_EQ(pool->CountPooled(prefab), 3u);
  // The missing template adds nothing to the total: 3 + 0, not 3 + 2.
  EXPECT_EQ(pool->CountAllPooled(), 3u);
  for (const ObjectRef& copy : pool->GetPooled(prefab)) {
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_TRUE(UnderPool(copy));
  }
  EXPECT_TRUE(prefab->activeSelf());  // the template's own flag is restored
  EXPECT_EQ(Count("icon.OnEnable"), 0);  // pooled copies wait inactive
  EXPECT_TRUE(Logged("Prefabs/Test/Missing"));
}

TEST_F(ObjectPoolTest, PoolOfThreeServesThreeThenBuildsAFourthThatJoinsThePool) {
  pool->CreatePool(prefab, 3);
  pool->CreatePool(prefab, 5);  // already pooled: nothing
  ASSERT_EQ(pool->CountPooled(prefab), 3u);
  std::vector<ObjectRef> spawned;
  for (int i = 0; i < 3; ++i) {
    spawned.push_back(Spawn());
    // Counts down 2, 1, 0 as the three waiting copies are handed out.
    EXPECT_EQ(pool->CountPooled(prefab), static_cast<std::size_t>(2 - i));
  }
  // The pool is empty now, so this copy is built on demand. It is tracked like the others, which
  // is why four copies come back to a pool that began with three.
  spawned.push_back(Spawn());
  EXPECT_EQ(pool->CountSpawned(prefab), 4u);
  for (const ObjectRef& copy : spawned) {
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->activeInHierarchy());
    EXPECT_EQ(copy->parent(), parent);
    EXPECT_TRUE(pool->IsSpawned(copy));
  }
  for (const ObjectRef& copy : spawned) {
    EXPECT_FALSE(pool->Recycle(copy));
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_TRUE(UnderPool(copy));
  }
  EXPECT_EQ(pool->CountPooled(prefab), 4u);
  EXPECT_EQ(pool->CountSpawned(prefab), 0u);
  EXPECT_EQ(parent->childCount(), 0u);
  // First in, first out: the copy given back first is taken first.
  EXPECT_EQ(Spawn(), spawned.front());
}

TEST_F(ObjectPoolTest, SpawnPlacesTheCopyByLocalValues) {
  pool->CreatePool(prefab, 1);
  engine::Transform::Of(*parent)->SetLocalPosition({100, 0, 0});
  engine::Transform::Of(*parent)->SetLocalScale({2, 2, 2});
  // The parent is scaled by 2, so keeping the world scale of 1 needs a local scale of 0.5. The
  // position is still taken as local and not converted.
  const ObjectRef kept = pool->Spawn(prefab, parent, {1, 2, 3}, Quaternion::Euler({0, 0, 90}), true);
  const engine::Ref<engine::Transform> transform = engine::Transform::Of(*kept);
  EXPECT_EQ(transform->localPosition(), Vector3(1, 2, 3));
  EXPECT_NEAR(transform->localEulerAngles().z, 90, 1e-3);
  EXPECT_NEAR(transform->lossyScale().x, 1, 1e-5);  // world scale kept
  // The pool of one is used up, so this copy is newly built; placing must work for built copies as
  // for pooled ones.
  const ObjectRef local = pool->Spawn(prefab, parent, {4, 5, 6}, Quaternion::identity(), false);
  EXPECT_EQ(engine::Transform::Of(*local)->localPosition(), Vector3(4, 5, 6));
  EXPECT_NEAR(engine::Transform::Of(*local)->lossyScale().x, 2, 1e-5);  // local scale kept
}

TEST_F(ObjectPoolTest, CopiesDestroyedInThePoolAreSkipped) {
  pool->CreatePool(prefab, 2);
  // Destroys a waiting copy behind the pool's back, as other code might. Counting and spawning
  // both have to pass over the dead reference.
  engine::DestroyNow(pool->GetPooled(prefab).front());
  EXPECT_EQ(pool->CountPooled(prefab), 1u);
  const ObjectRef first = Spawn();
  ASSERT_TRUE(first);
  EXPECT_EQ(pool->CountPooled(prefab), 0u);
  EXPECT_TRUE(Spawn());  // an empty pool builds a new copy
  EXPECT_EQ(pool->CountSpawned(prefab), 2u);
}

TEST_F(ObjectPoolTest, WithoutAPoolCopiesAreBuiltAndDestroyed) {
  // CreatePool was not called for this template, so the copy is usable but not tracked, and giving
  // it back destroys it.
  const ObjectRef copy = Spawn({7, 0, 0});
  ASSERT_TRUE(copy);
  EXPECT_TRUE(copy->activeInHierarchy());
  EXPECT_FALSE(pool->IsSpawned(copy));
  EXPECT_TRUE(pool->Recycle(copy));
  EXPECT_TRUE(copy);  // destroyed at the end of the frame
  Application::StepFrame();
  EXPECT_FALSE(copy);
}

TEST_F(ObjectPoolTest, GivingBackTwiceDestroysTheCopy) {
  pool->CreatePool(prefab, 1);
  const ObjectRef copy = Spawn();
  EXPECT_FALSE(pool->Recycle(copy));
  // After the first call the copy no longer counts as spawned, so the second treats it as a
  // stranger and destroys it, even though it was waiting in the pool.
  EXPECT_TRUE(pool->Recycle(copy));
  Application::StepFrame();
  EXPECT_FALSE(copy);
  // The dead copy must not be counted as available.
  EXPECT_EQ(pool->CountPooled(prefab), 0u);
  EXPECT_TRUE(pool->Recycle(nullptr));
}

TEST_F(ObjectPoolTest, RecycleAllAndDestroyAll) {
  pool->CreatePool(prefab, 2);
  const ObjectRef a = Spawn();
  const ObjectRef b = Spawn();
  pool->RecycleAll(prefab);
  EXPECT_EQ(pool->CountPooled(prefab), 2u);
  EXPECT_FALSE(pool->IsSpawned(a));
  // Takes one of the two copies out again, so DestroyAll meets one spawned and one waiting copy
  // and has to remove both.
  const ObjectRef c = Spawn();
  pool->DestroyAll(prefab);
  Application::StepFrame();
  EXPECT_FALSE(a);
  EXPECT_FALSE(b);
  EXPECT_FALSE(c);
  EXPECT_EQ(pool->CountAllPooled(), 0u);
}

TEST_F(ObjectPoolTest, TemplateReferenceBuildsOneTemplatePerPath) {
  // The same path gives the same template object. Pools are looked up by template, so a second
  // object for one path would miss the existing pool.
  EXPECT_EQ(Reference("Prefabs/Test/LootIcon").asset(), prefab);
  EXPECT_FALSE(prefab->activeInHierarchy());
  EXPECT_FALSE(Reference("").asset());
  EXPECT_EQ(Count("icon.OnCreate"), 0);  // the template itself never runs
}

TEST_F(ObjectPoolTest, ExtensionsUseThePoolInstance) {
  pool->CreatePool(prefab, 2);
  // This overload has no position and uses zero.
  const ObjectRef atOrigin = game::ObjectPoolExtensions::Spawn(prefab, parent, false);
  const ObjectRef placed = game::ObjectPoolExtensions::Spawn(prefab, parent, {3, 0, 0}, true);
  EXPECT_EQ(engine::Transform::Of(*atOrigin)->localPosition(), Vector3());
  EXPECT_EQ(engine::Transform::Of(*placed)->localPosition(), Vector3(3, 0, 0));
  // Both copies are tracked by the fixture's pool, which shows that the helpers reach the same
  // instance.
  EXPECT_EQ(pool->CountSpawned(prefab), 2u);
  EXPECT_FALSE(game::ObjectPoolExtensions::Recycle(*engine::Transform::Of(*placed)));  // by a component
  EXPECT_EQ(pool->CountPooled(prefab), 1u);
}

TEST_F(ObjectPoolTest, RecycleAllChildPoolsCopiesAndDestroysTheRest) {
  pool->CreatePool(prefab, 2);
  // Plain children and pool copies alternate on purpose. A recycled copy leaves the parent at
  // once, which shifts the remaining children, and a loop that walks the live list by index would
  // skip some of them.
  const ObjectRef plainA = engine::SceneObject::Create("PlainA", parent);
  const ObjectRef copyA = Spawn();
  const ObjectRef plainB = engine::SceneObject::Create("PlainB", parent);
  const ObjectRef copyB = Spawn();
  ASSERT_EQ(parent->childCount(), 4u);
  game::ObjectPoolExtensions::RecycleAllChild(*parent);
  EXPECT_EQ(parent->childCount(), 2u);  // the two others stay until the end of the frame
  EXPECT_TRUE(UnderPool(copyA));
  EXPECT_TRUE(UnderPool(copyB));
  EXPECT_EQ(pool->CountPooled(prefab), 2u);
  Application::StepFrame();
  EXPECT_EQ(parent->childCount(), 0u);
  EXPECT_FALSE(plainA);
  EXPECT_FALSE(plainB);
  // The pooled copy outlives the frame in which the plain children die.
  EXPECT_TRUE(copyA);
}

}  // namespace
