/*
 * Spawns copies of a small effect template and checks their sorting layer, their life time and
 * their callbacks. The fixture builds a canvas with one active and one inactive particle child;
 * SpawnEffect hands each copy to the first callback and runs the second when its time is up.
 */
#include "game/ui/rewards/EffectUtil.h"

#include <gtest/gtest.h>

#include "engine/anim/ParticleSystem.h"
#include "engine/app/Application.h"
#include "engine/scene/ObjectLifetime.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Canvas.h"
#include "tests/game/ui/UiTestFixture.h"

namespace game {
namespace {

class EffectUtilTest : public testing::UiTestFixture {
 protected:
  void SetUp() override {
    UiTestFixture::SetUp();
    engine::Templates::Register("Prefabs/Effects/TestStar", [](engine::SceneObject& root) {
      root.AddComponent<engine::Canvas>();
      engine::SceneObject::Create("Sparks", engine::Ref<engine::SceneObject>(&root))->AddComponent<engine::ParticleSystem>();
      engine::Ref<engine::SceneObject> hidden = engine::SceneObject::Create("Glow", engine::Ref<engine::SceneObject>(&root));
      hidden->AddComponent<engine::ParticleSystem>();
      // The inactive child is there to show that the layer is also set on objects a search of
      // active ones would miss.
      hidden->SetActive(false);
    });
    prefab = engine::Templates::Instantiate("Prefabs/Effects/TestStar");
    prefab->SetActive(false);
    parent = engine::SceneObject::Create("Site");
  }

  engine::Ref<engine::SceneObject> prefab;
  engine::Ref<engine::SceneObject> parent;
};

TEST_F(EffectUtilTest, AnEffectShowsOnItsLayerForItsLifeTime) {
  engine::Ref<engine::SceneObject> shown;
  bool recycled = false;
  EffectUtil::SpawnEffect(prefab, parent, 1.1f, [&shown](const engine::Ref<engine::SceneObject>& copy) { shown = copy; },
                          [&recycled] { recycled = true; }, "MapBuild");
  // No frame has run yet, so the copy must be handed over before SpawnEffect returns.
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->GetComponent<engine::Canvas>()->sortingLayerName, "MapBuild");
  EXPECT_EQ(shown->GetChild(0)->GetComponent<engine::ParticleSystem>()->sortingLayerName, "MapBuild");
  EXPECT_EQ(shown->GetChild(1)->GetComponent<engine::ParticleSystem>()->sortingLayerName, "MapBuild") << "inactive ones too";
  // 1.1 s is 33 frames: after 30 the effect must still be alive, and after 35 it must have been
  // recycled.
  engine::Application::RunFrames(30);
  EXPECT_FALSE(recycled);
  engine::Application::RunFrames(5);
  EXPECT_TRUE(recycled);
}

TEST_F(EffectUtilTest, NoLifeTimeShowsNothingAndADestroyedEffectRunsNoCallback) {
  // Both calls share this flag: the first must not set it by showing a copy, nor the second by
  // recycling one.
  bool called = false;
  EffectUtil::SpawnEffect(prefab, parent, 0, [&called](const engine::Ref<engine::SceneObject>&) { called = true; }, nullptr, "Dialog");
  EXPECT_FALSE(called);
  engine::Ref<engine::SceneObject> shown;
  EffectUtil::SpawnEffect(prefab, parent, 0.5f, [&shown](const engine::Ref<engine::SceneObject>& copy) { shown = copy; },
                          [&called] { called = true; }, "Dialog");
  engine::Destroy(shown);
  // Thirty frames are twice the effect's half second, so a recycle callback still pending would
  // have run by then.
  engine::Application::RunFrames(30);
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace game
