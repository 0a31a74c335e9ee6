/*
 * Flies loot icons from a burst to a recording target and checks how many fly, how long they take
 * and which callbacks run. The fixture registers one loot kind with a LootHudManager, and FlyTo
 * starts an explosion and counts frames until its last callback. Other cases cover a flight with
 * no icons, a broken template and a stopped task group. The last suite loads the currency and card
 * kinds the game itself uses.
 */
#include "game/ui/loot/LootExplosion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/templates/Templates.h"
#include "game/core/TaskManager.h"
#include "game/ui/loot/CurrencyLootType.h"
#include "game/ui/loot/ILootTarget.h"
#include "game/ui/loot/LootHudManager.h"
#include "game/ui/loot/LootTemplates.h"
#include "tests/game/ui/UiTestFixture.h"

namespace game {
namespace {

// A landing target at a fixed world point that writes down what it hears.
class RecordingTarget : public engine::Component, public ILootTarget {
 public:
  engine::Rect GetLootTargetWorldRect() override { return {centre.x - 0.5f, centre.y - 0.5f, 1, 1}; }
  void OnCollectableItemSpawned() override { notes.push_back("spawned"); }
  void DidCollect() override { ++collected; }
  // The count is written into the note, so "finished after 20" also proves that the finish came
  // after the last icon and not before it.
  void OnLootFinished() override { notes.push_back("finished after " + std::to_string(collected)); }
  engine::Ref<engine::Transform> GetTargetTrans() override { return engine::Transform::Of(sceneObject()); }

  engine::Vector2 centre;
  int collected = 0;
  std::vector<std::string> notes;
};

class LootExplosionTest : public testing::UiTestFixture {
 protected:
  void SetUp() override {
    UiTestFixture::SetUp();
    // Reset here because one test runs TearDown and SetUp again on the same fixture object, where
    // the member initialisers do not run a second time.
    allCollectedAt = -1;
    kind._desiredSpriteCount = 40;
    LootTypeSpriteRank rank;
    // With a single rank worth 1, an amount of 25 comes to 25 icons, enough to run into the cap of
    // 20.
    rank._amount = 1;
    kind._lootSpriteRanks = {rank};
    engine::Ref<engine::SceneObject> hud = engine::SceneObject::Create("Hud");
    manager = hud->AddComponent<LootHudManager>();
    target = engine::SceneObject::Create("Target")->AddComponent<RecordingTarget>();
    // The target is registered under the address of this very kind, so the flights must be started
    // with the same object.
    manager->AddLootTarget(&kind, engine::Ref<engine::SceneObject>(&target->sceneObject()));
  }

  // Frames until every icon has landed, with the flight of `icons` icons to a target that far.
  int FlyTo(float distance, double icons) {
    target->centre = {distance, 0};
    // The frame count is still 0 or left from before only until the loop sets it: on a fresh
    // fixture, a callback run inside Explode records 0, and the loop is then skipped. No landing
    // within 200 frames returns -1.
    LootExplosion::Explode(kind, icons, {{0, 0, 0}, ""}, nullptr, nullptr, [this] { allCollectedAt = frame; });
    for (frame = 1; frame <= 200 && allCollectedAt < 0; ++frame) {
      engine::Application::StepFrame();
    }
    return allCollectedAt;
  }

  static constexpr float FrameSeconds = 1.0f / 30;
  CurrencyLootType kind;
  engine::Ref<LootHudManager> manager;
  engine::Ref<RecordingTarget> target;
  int frame = 0;
  int allCollectedAt = -1;
};

TEST_F(LootExplosionTest, IconsStreamAtTwelveUnitsASecondForAtMostTheDrainBudget) {
  struct Case {
    float distance;
    float landedAfterSeconds;  // after the 0.2 s burst
  };
  // 30 units: budget min(3, 15) = 3 s, the icons arrive after about 2.5 s. 50 units: the 3 s
  // budget runs out with the icons 14 units short, and they land together.
  for (const Case c : {Case{30, 2.5f}, Case{50, 3.0f}}) {
    SCOPED_TRACE(c.distance);
    // Starts the second case with a new manager and target, so the counts and notes of the first
    // do not carry over.
    TearDown();
    SetUp();
    const int landed = FlyTo(c.distance, 25);
    // For example, landing in frame 81 is 2.7 s, and 2.5 s once the burst is taken off.
    const float seconds = static_cast<float>(landed) * FrameSeconds - 0.2f;
    EXPECT_NEAR(seconds, c.landedAfterSeconds, 0.2f);
    EXPECT_EQ(target->collected, 20) << "40 wanted, the shipped cap is 20";
    EXPECT_EQ(target->notes, (std::vector<std::string>{"spawned", "finished after 20"}));
    EXPECT_EQ(manager->sceneObject().childCount(), 0u) << "every icon went back to the pool";
  }
}

TEST_F(LootExplosionTest, AnAmountWithNoIconStillEndsTheFlight) {
  // Zero means the callback ran inside Explode, before a frame was stepped. The target still hears
  // both the spawn and the finish, so a listener waiting for the pair is not left hanging.
  EXPECT_EQ(FlyTo(5, 0), 0) << "at once";
  engine::Application::RunFrames(10);
  EXPECT_EQ(target->notes, (std::vector<std::string>{"spawned", "finished after 0"}));
}

TEST_F(LootExplosionTest, AnIconTemplateWithoutItsDisplayEndsTheFlightAtOnce) {
  // Replaces the icon template with one that builds a bare object, so no display component can be
  // found on it.
  engine::Templates::Register(LootTemplates::LootItemPath, [](engine::SceneObject&) {});
  target->centre = {5, 0};
  bool collected = false;
  LootExplosion::Explode(kind, 10.0, {{0, 0, 0}, ""}, nullptr, nullptr, [&collected] { collected = true; });
  EXPECT_TRUE(collected) << "the caller's offset is cleared";
  EXPECT_TRUE(Logged("carries no LootItemDisplay"));
}

TEST_F(LootExplosionTest, AStoppedFlightRunsNoCallbackAndGivesItsIconsBack) {
  target->centre = {30, 0};
  bool collected = false;
  LootExplosion::Explode(kind, 10.0, {{0, 0, 0}, ""}, nullptr, nullptr, [&collected] { collected = true; });
  // Ten frames are a third of a second: past the burst, but well short of the roughly 2.5 s that
  // 30 units take. The 100 frames after the stop would have been enough to land.
  engine::Application::RunFrames(10);
  TaskManager::StopAllTasksInGroup(TaskManager::UI_GROUP_ID);
  engine::Application::RunFrames(100);
  EXPECT_FALSE(collected);
  EXPECT_EQ(target->collected, 0);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

using ShippedLootKinds = testing::UiTestFixture;

TEST_F(ShippedLootKinds, EveryKindTheSettingsNameLoadsWithItsPictures) {
  for (const auto currency : {UserData::Currency::Cash, UserData::Currency::Coins, UserData::Currency::Cola}) {
    // The cast gives null both for a kind that did not load and for one of another type, so one
    // check covers both.
    const auto* kind = dynamic_cast<const CurrencyLootType*>(LootType::GetCurrencyLootType(currency));
    ASSERT_NE(kind, nullptr) << static_cast<int>(currency);
    EXPECT_EQ(kind->_currency, currency);
    ASSERT_FALSE(kind->_lootSpriteRanks.empty());
    EXPECT_GT(kind->_desiredSpriteCount, 0);
  }
  // USD has no loot kind, so callers must expect null from this lookup.
  EXPECT_EQ(LootType::GetCurrencyLootType(UserData::Currency::USD), nullptr);
  EXPECT_NE(LootType::BusinessCard(), nullptr);
  EXPECT_NE(LootType::CharacterCard(), nullptr);
}

}  // namespace
}  // namespace game
