/*
 * Checks the two manager places on a business site through three stages: not built, built with a
 * locked manager, and unlocked without a picture. The fixture gives business 1 a common manager
 * for place 1 and none for place 2, then each stage compares image, empty look and shadow as a
 * list of three flags.
 */
#include "game/map/MapBusinessCharacters.h"

#include <gtest/gtest.h>

#include "tests/game/map/MapFixture.h"

namespace game {
namespace {

using testing::MapFixture;

// Business 1 with a common manager (character 100, locked) and no rare one.
class MapBusinessCharactersTest : public MapFixture {
 protected:
  void SetUp() override {
    MapFixture::SetUp();
    UseBusinesses(1);
    config.businesses[0].commonCharacterId = 100;
    // An id of 0 stands for no manager, which leaves place 2 with all three parts hidden.
    config.businesses[0].rareCharacterId = 0;
    // The record carries the same id, 100, that the business names above; that id is what joins
    // the two.
    config.characters.push_back(testing::Manager(100, InfluenceType::OneBusiness, 1, {testing::Perk(BonusType::RevenueProfit, 2)}));
    Start();
    BuildMapOfCurrentBusinesses();
  }
  MapBusinessCharacters& managers() { return *Site(0).BusinessItemIcon()->MapBusinessCharacters(); }
  // Image, empty look and shadow of a place.
  std::vector<bool> Place(int place) {
    MapBusinessCharacters& m = managers();
    const auto on = [](const engine::Ref<engine::SceneObject>& object) { return object->activeSelf(); };
    // Any number other than 1 reads the second place.
    if (place == 1) {
      return {m._character1Image->sceneObject().activeSelf(), on(m._character1Empty), on(m._character1Shadow)};
    }
    return {m._character2Image->sceneObject().activeSelf(), on(m._character2Empty), on(m._character2Shadow)};
  }
};

TEST_F(MapBusinessCharactersTest, TheManagersShowOnceBuiltWithTheEmptyLookWhileLockedAndNothingWithoutAManager) {
  EXPECT_FALSE(managers().sceneObject().activeSelf()) << "not built";
  Business& business = MapBusiness();
  SetCash(business.BuildCost());
  ASSERT_TRUE(business.Build());
  engine::Application::RunFrames(BuildEffectFrames);
  EXPECT_TRUE(managers().sceneObject().activeSelf());
  EXPECT_EQ(Place(1), (std::vector<bool>{false, true, true})) << "a locked manager: the empty look and its shadow";
  EXPECT_EQ(Place(2), (std::vector<bool>{false, false, false})) << "no rare manager";
  // Unlocked, but this town has no picture of it: the empty look stays, without the shadow.
  user->UnlockUpgradeable(UpgradeableType::Character, 100);
  // No frame runs after the unlock, so the place has to refresh as part of it.
  EXPECT_EQ(Place(1), (std::vector<bool>{false, true, false}));
  // The lookup by id finds the place's transform even though its image is hidden at this moment.
  EXPECT_EQ(Site(0).GetStandardCharacterTransById(100), engine::Transform::Of(managers()._character1Image->sceneObject()));
  // An id that belongs to neither place gives null and not some default place, so callers have to
  // check.
  EXPECT_EQ(Site(0).GetStandardCharacterTransById(7), nullptr);
}

}  // namespace
}  // namespace game
