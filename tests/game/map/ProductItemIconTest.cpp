/*
 * Checks how a product picture fills its containers with level assets: what a given level adds,
 * how a Replace entry clears its container first, which data a mirrored picture draws from and how
 * the level-up flash runs and ends. The fixture builds the scene by hand, and each test calls
 * StepUp before it sets a level. Held and SpriteIn then read the outcome from the children of the
 * containers.
 */
#include "game/map/ProductItemIcon.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/app/Application.h"
#include "game/map/MapTemplateParts.h"
#include "game/ui/ViewBuilder.h"
#include "tests/game/map/MapFixture.h"

namespace game {
namespace {

using testing::MapFixture;

// A picture of containers 0 to 5, one image asset per level 0 to 5 in the container of its
// number, and a Replace asset at level 4 in container 2.
class ProductItemIconTest : public MapFixture {
 protected:
  // Counts both the containers and the Image levels, so loops over either run from 0 to 5.
  static constexpr int Containers = 6;
  static constexpr int ReplaceId = 40;

  void SetUp() override {
    MapFixture::SetUp();
    root = engine::SceneObject::Create("Picture");
    icon = root->AddComponent<ProductItemIcon>();
    icon->LevelUpAssetContainersRoot = ViewBuilder::Child(*root, "Assets", {0, 0}, {0, 0});
    for (int i = 0; i < Containers; ++i) {
      ViewBuilder::Child(*icon->LevelUpAssetContainersRoot, "AssetContainer_" + std::to_string(i), {0, 0}, {0, 0});
    }
    left = Data("level_");
    icon->_leftLevelUpAssetData = left;
  }

  static LevelUpAssetData Entry(int container, int level, int id, const std::string& sprite) {
    LevelUpAssetData entry;
    entry.AssetContainerId = container;
    entry.AssetLevel = level;
    entry.AssetDataId = id;
    entry.Type = LevelUpAssetData::AssetType::Image;
    entry.LevelUpAssetSprite._path = MapTemplateParts::SpritesPath;
    entry.LevelUpAssetSprite._spriteName = sprite;
    return entry;
  }
  static std::shared_ptr<ProductItemLevelUpAssetData> Data(const std::string& prefix) {
    auto data = std::make_shared<ProductItemLevelUpAssetData>();
    for (int level = 0; level < Containers; ++level) {
      // Sprite names count from 1 while levels count from 0, so level 2 shows "level_3".
      data->LevelAssetDatas.push_back(Entry(level, level, level, prefix + std::to_string(level + 1)));
    }
    // Shares container 2 with the entry of level 2, and level 4 with the entry of container 4, so
    // reaching level 4 changes two containers.
    LevelUpAssetData replace = Entry(2, 4, ReplaceId, "trade");
    replace.AssetAddType = ProductItemIconAssetLevelUpAddType::Replace;
    data->LevelAssetDatas.push_back(replace);
    return data;
  }
  // How many assets each container holds.
  std::vector<std::size_t> Held() const {
    std::vector<std::size_t> held;
    for (int i = 0; i < Containers; ++i) {
      held.push_back(icon->Container(i)->childCount());
    }
    return held;
  }
  // Reads the first child only, so the container must hold an asset.
  std::shared_ptr<const engine::Sprite> SpriteIn(int container) const {
    return icon->Container(container)->GetChild(0)->GetComponent<engine::Image>()->sprite;
  }

  engine::Ref<engine::SceneObject> root;
  engine::Ref<ProductItemIcon> icon;
  std::shared_ptr<ProductItemLevelUpAssetData> left;
};

TEST_F(ProductItemIconTest, ALevelAddsTheAssetsUpToItAndALowerLevelChangesNothing) {
  icon->StepUp(false);
  struct Step {
    bool clearFirst;
    int level;
    std::vector<std::size_t> held;
  };
  // The rows run in order on one icon, so each starts from what the row before left. Lowering from
  // 5 to 3 keeps six assets, and only the cleared row brings the count back to four. The last two
  // rows ask for levels -1 and 8, outside the entries, and expect no change.
  const Step steps[] = {
      {false, 3, {1, 1, 1, 1, 0, 0}},
      {false, 5, {1, 1, 1, 1, 1, 1}},  // the Replace asset at 4 emptied container 2 first
      {false, 3, {1, 1, 1, 1, 1, 1}},  // lowering adds and removes nothing
      {true, 3, {1, 1, 1, 1, 0, 0}},
      {false, -1, {1, 1, 1, 1, 0, 0}},
      {false, Containers + 2, {1, 1, 1, 1, 0, 0}},  // beyond the entries and the containers
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.level);
    if (step.clearFirst) {
      icon->ClearItem();
    }
    icon->SetProductItemIcon(step.level);
    EXPECT_EQ(Held(), step.held);
  }
}

TEST_F(ProductItemIconTest, AReplaceEntryEmptiesItsContainerOfTheLowerLevelsAsset) {
  icon->StepUp(false);
  icon->SetProductItemIcon(3);
  EXPECT_EQ(SpriteIn(2), MapTemplateParts::Sprite("level_3"));
  icon->SetProductItemIcon(4);
  // With exactly one child left, the sprite read next cannot be a leftover of level 2.
  ASSERT_EQ(icon->Container(2)->childCount(), 1u);
  EXPECT_EQ(SpriteIn(2), MapTemplateParts::Sprite("trade"));
}

TEST_F(ProductItemIconTest, AMirroredPictureTurnsAndDrawsFromTheRightDataWhenItDifferentiates) {
  // Present in both passes, so it is the flag and not the mere presence of right-hand data that
  // picks the source.
  icon->_rightLevelUpAssetData = Data("customer_");
  for (const bool differentiate : {false, true}) {
    SCOPED_TRACE(differentiate);
    icon->_differentiateLeftRight = differentiate;
    icon->StepUp(true);
    // Takes out the first pass's asset. SpriteIn reads the first child, so a leftover "level_1"
    // would hide what the second pass draws.
    icon->ClearItem();
    icon->SetProductItemIcon(0);
    EXPECT_EQ(engine::Transform::Of(*icon->LevelUpAssetContainersRoot)->localEulerAngles().y, 180.0f);
    EXPECT_EQ(SpriteIn(0), MapTemplateParts::Sprite(differentiate ? "customer_1" : "level_1"));
  }
}

TEST_F(ProductItemIconTest, TheLevelUpFlashLightsOnlyWhatTheNewLevelsAddedAndClearsAfterwards) {
  icon->StepUp(false);
  icon->StartRoutine(icon->PlayProductIconLevelUpAnimIEnumerator(2, 4));
  // No frame has run yet, so starting the routine already puts the assets up to level 4 in place.
  EXPECT_EQ(Held(), (std::vector<std::size_t>{1, 1, 1, 1, 1, 0}));
  engine::Application::RunFrames(5);
  // Level 2's asset went with the Replace asset of level 4.
  const auto lit = [this](int level) {
    // One image above half of the lerp range is enough. Images that are gone or carry no material
    // count as unlit.
    for (const engine::Ref<engine::Image>& image : icon->LevelImages(level)) {
      if (image && image->material && image->material->GetFloat(ProductItemIcon::LerpProperty) > 0.5f) {
        return true;
      }
    }
    return false;
  };
  for (int level = 0; level <= 4; ++level) {
    EXPECT_EQ(lit(level), level >= 3) << level;
  }
  engine::Application::RunFrames(40);
  for (int level = 3; level <= 4; ++level) {
    for (const engine::Ref<engine::Image>& image : icon->LevelImages(level)) {
      EXPECT_EQ(image->material, nullptr) << level;
    }
  }
}

}  // namespace
}  // namespace game
