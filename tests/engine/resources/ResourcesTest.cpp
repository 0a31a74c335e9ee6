/*
 * Checks Resources, which turns a path without a file ending into a typed object read from the
 * Resources folder under the asset root. Each test writes its files through an AssetFolder and
 * many compare the messages it captured. The loader for the requested type decides which endings
 * are tried. Results are kept per path and type, failures included, so a repeated request gives
 * the same pointer or stays silent.
 */
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include "engine/resources/TextAsset.h"
#include "tests/engine/resources/AssetFolder.h"
#include "tests/engine/resources/SampleAssets.h"
#include "tests/engine/resources/SampleSprites.h"

namespace {

TEST(Resources, LoadsSettingsAssetOnceByPathWithoutEnding) {
  AssetFolder assets;
  // The key "extra" matches no field of SampleSettings and is passed over without a log line.
  assets.Write("Resources/GameData/Config/Sample.json", R"({"title":"Main","level":3,"rates":[0.5],"extra":1})");
  const auto settings = engine::Resources::Load<SampleSettings>("GameData/Config/Sample");
  ASSERT_TRUE(settings);
  EXPECT_EQ(settings->title, "Main");
  EXPECT_EQ(settings->level, 3);
  EXPECT_EQ(settings->rates, std::vector<double>{0.5});
  EXPECT_EQ(engine::Resources::Load<SampleSettings>("GameData/Config/Sample"), settings);  // the same object
  EXPECT_TRUE(assets.logged.empty());
}

TEST(Resources, MissingAssetIsNoneAndLoggedOnceByName) {
  AssetFolder assets;
  EXPECT_FALSE(engine::Resources::Load<SampleSettings>("GameData/Missing"));
  EXPECT_FALSE(engine::Resources::Load<SampleSettings>("GameData/Missing"));
  ASSERT_EQ(assets.logged.size(), 1u);
  EXPECT_NE(assets.logged[0].find("\"GameData/Missing\""), std::string::npos) << assets.logged[0];
  EXPECT_NE(assets.logged[0].find("SampleSettings"), std::string::npos) << assets.logged[0];
}

TEST(Resources, BadSettingsTextIsNoneWithALogLine) {
  AssetFolder assets;
  // In turn: no text, cut-off JSON, an array, a string, and bytes that are not valid UTF-8. A
  // settings asset needs a JSON object at the top, so valid JSON of another kind fails too.
  const char* bad[] = {"", "{\"title\":", "[1,2]", "\"text\"", "\xff\xfe"};
  int i = 0;
  for (const char* text : bad) {
    const std::string path = "Bad/" + std::to_string(i++);
    assets.Write("Resources/" + path + ".json", text);
    EXPECT_FALSE(engine::Resources::Load<SampleSettings>(path)) << text;
  }
  EXPECT_EQ(assets.logged.size(), std::size(bad));
  EXPECT_NE(assets.logged[0].find("cannot load \"Bad/0\""), std::string::npos) << assets.logged[0];
}

TEST(Resources, FieldOfTheWrongTypeKeepsItsDefaultWithAWarning) {
  AssetFolder assets;
  assets.Write("Resources/Odd.json", R"({"title":"Kept","level":"three"})");
  const auto settings = engine::Resources::Load<SampleSettings>("Odd");
  ASSERT_TRUE(settings);
  EXPECT_EQ(settings->title, "Kept");
  // The default from SampleSettings stays, since "three" is not a number; the other field is still
  // read.
  EXPECT_EQ(settings->level, 1);
  ASSERT_EQ(assets.logged.size(), 1u);
  EXPECT_NE(assets.logged[0].find("\"Odd\""), std::string::npos);
}

TEST(Resources, PathsCannotLeaveTheResourcesFolder) {
  AssetFolder assets;
  assets.Write("secret.txt", "outside");
  assets.Write("Resources/inside.txt", "inside");
  EXPECT_FALSE(engine::Resources::Load<engine::TextAsset>("../secret"));
  // An absolute path to the existing file, given without its ending as Load expects, so the
  // refusal is not a mere missing file.
  EXPECT_FALSE(engine::Resources::Load<engine::TextAsset>((std::filesystem::path(engine::AssetPaths::Root()) / "secret").string()));
  EXPECT_FALSE(engine::Resources::Load<engine::TextAsset>(""));
  EXPECT_EQ(assets.logged.size(), 3u);
  EXPECT_EQ(engine::Resources::Load<engine::TextAsset>("inside")->text, "inside");
}

TEST(Resources, TextAssetsTryEndingsInOrder) {
  AssetFolder assets;
  assets.Write("Resources/Texts/tips.json", R"(["json"])");
  assets.Write("Resources/Texts/tips.txt", "plain");
  // The length is given because a string built from the bare literal would end at its leading zero
  // byte.
  assets.Write("Resources/Texts/data.bytes", std::string("\0\1", 2));
  // The .txt ending is tried before .json, so the plain file wins.
  EXPECT_EQ(engine::Resources::Load<engine::TextAsset>("Texts/tips")->text, "plain");
  EXPECT_EQ(engine::Resources::Load<engine::TextAsset>("Texts/data")->text, std::string("\0\1", 2));
  // The same file serves as text and as a settings asset, each type read and kept apart.
  assets.Write("Resources/Both.json", R"({"title":"t"})");
  EXPECT_EQ(engine::Resources::Load<engine::TextAsset>("Both")->text, R"({"title":"t"})");
  EXPECT_EQ(engine::Resources::Load<SampleSettings>("Both")->title, "t");
}

TEST(Resources, SubAssetsComeFromTheTypesLoader) {
  AssetFolder assets;
  engine::testing::RegisterSampleSpriteLoader();
  assets.Write("Resources/Sprites/icons.sheet", "cash\ngold\ncola\n");
  const auto all = engine::Resources::LoadAll<engine::Sprite>("Sprites/icons");
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[2]->name, "cola");
  // Load of a sheet gives its first sprite. Sub-asset names match case exactly, unlike the asset
  // names of a bundle, so "Gold" finds nothing below.
  EXPECT_EQ(engine::Resources::Load<engine::Sprite>("Sprites/icons")->name, "cash");
  EXPECT_EQ(engine::Resources::LoadSubAsset<engine::Sprite>("Sprites/icons", "gold"), all[1]);
  EXPECT_FALSE(engine::Resources::LoadSubAsset<engine::Sprite>("Sprites/icons", "Gold"));
  EXPECT_TRUE(engine::Resources::LoadAll<engine::Sprite>("Sprites/none").empty());
}

TEST(Resources, TypeWithoutLoaderIsNoneWithALogLine) {
  AssetFolder assets;
  assets.Write("Resources/thing.json", "{}");
  EXPECT_FALSE(engine::Resources::Load<Unloadable>("thing"));
  EXPECT_FALSE(engine::Resources::Load<Unloadable>("thing"));
  ASSERT_EQ(assets.logged.size(), 1u);
  EXPECT_NE(assets.logged[0].find("Unloadable"), std::string::npos);
}

TEST(Resources, ChangingTheRootReadsAgain) {
  AssetFolder first;
  first.Write("Resources/a.txt", "first");
  EXPECT_EQ(engine::Resources::Load<engine::TextAsset>("a")->text, "first");
  // The second folder takes over the root while the first still exists; the text kept for "a" must
  // be dropped, or the old one would come back.
  AssetFolder second;
  second.Write("Resources/a.txt", "second");
  EXPECT_EQ(engine::Resources::Load<engine::TextAsset>("a")->text, "second");
}

}  // namespace
