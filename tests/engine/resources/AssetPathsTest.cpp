/*
 * Checks how the asset folders derive from a root that can be changed, and that Inside joins a
 * name to a folder only when the result stays below it.
 */
#include "engine/resources/AssetPaths.h"

#include <gtest/gtest.h>

namespace {

TEST(AssetPaths, RootDefaultsToTheSourceAssetsAndCanBeSet) {
  EXPECT_EQ(engine::AssetPaths::Root(), std::filesystem::path(TYCOON_SOURCE_DIR) / "assets");
  engine::AssetPaths::SetRoot("/opt/tycoon/assets");
  EXPECT_EQ(engine::AssetPaths::ResourcesFolder(), "/opt/tycoon/assets/Resources");
  EXPECT_EQ(engine::AssetPaths::StreamingAssetsFolder(), "/opt/tycoon/assets/StreamingAssets");
  // An empty path brings back the default, so later tests in this process see the source assets
  // again.
  engine::AssetPaths::SetRoot({});
  EXPECT_EQ(engine::AssetPaths::Root(), std::filesystem::path(TYCOON_SOURCE_DIR) / "assets");
}

TEST(AssetPaths, InsideKeepsNamesWithinTheFolder) {
  const std::filesystem::path folder = "/assets/Resources";
  EXPECT_EQ(engine::AssetPaths::Inside(folder, "GameData/Config/Core Config.asset"),
            folder / "GameData/Config/Core Config.asset");
  EXPECT_EQ(engine::AssetPaths::Inside(folder, "a..b/c."), folder / "a..b/c.");
  // An unusable name gives an empty result; "a/.." is refused too, as it leads back to the folder
  // itself.
  for (const char* bad : {"", "/etc/passwd", "../secret", "a/../../b", "a/.."}) {
    EXPECT_FALSE(engine::AssetPaths::Inside(folder, bad)) << bad;
  }
}

}  // namespace
