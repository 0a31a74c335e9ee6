/*
 * Covers content bundles from manifest to unload, against small folders written for each test and,
 * in the last test, against the shipped ones. A bundle is opened at once or over several frames
 * from a folder's manifest.json, and its assets are then looked up by name and type. Lookups hand
 * out handles that do not own the asset: they are locked for use and expire when the bundle is
 * unloaded. Many tests also compare the number of captured log lines, since a bad bundle or entry
 * shows up as a log line and an absent result, not as an exception.
 */
#include "engine/resources/ContentBundle.h"

#include <gtest/gtest.h>

#include "engine/core/StringFormat.h"
#include "engine/resources/ContentBundleLoad.h"
#include "engine/resources/TextAsset.h"
#include "tests/engine/resources/AssetFolder.h"
#include "tests/engine/resources/SampleAssets.h"
#include "tests/engine/resources/SampleSprites.h"

namespace {

// A "main" bundle with names as the settings assets carry them.
class MainBundle : public ::testing::Test {
 protected:
  // The files must be on disk before LoadFromFolder reads the manifest, and the sprite loader must
  // be registered before a test asks for icons.sheet. ASSERT_TRUE stops here on a null bundle, so
  // the test bodies may use it unchecked.
  void SetUp() override {
    WriteMainBundle(assets);
    engine::testing::RegisterSampleSpriteLoader();
    bundle = engine::ContentBundle::LoadFromFolder(assets.Bundle("main"));
    ASSERT_TRUE(bundle);
  }
  static void WriteMainBundle(const AssetFolder& assets);
  AssetFolder assets;
  std::shared_ptr<engine::ContentBundle> bundle;
};

void MainBundle::WriteMainBundle(const AssetFolder& assets) {
  // Entries come in two forms: a plain string is both name and file, while an object may give a
  // file that differs from its name. "Core Config.asset" is thus read from config/core
  // config.json.
  assets.Write("StreamingAssets/main/manifest.json", R"({"name":"main","assets":[
    "BusinessesWrapper.asset",
    {"name":"Core Config.asset","file":"config/core config.json"},
    {"name":"icons.sheet"},
    "readme.txt"
  ]})");
  assets.Write("StreamingAssets/main/BusinessesWrapper.asset", R"({"title":"businesses","level":7})");
  assets.Write("StreamingAssets/main/config/core config.json", R"({"title":"core"})");
  assets.Write("StreamingAssets/main/icons.sheet", "cash\ngold\n");
  assets.Write("StreamingAssets/main/readme.txt", "hello");
}

TEST_F(MainBundle, ReadsAssetsByNameWithoutRegardToCaseOrEnding) {
  EXPECT_EQ(bundle->name(), "main");
  const auto businesses = bundle->LoadAsset<SampleSettings>("BusinessesWrapper.asset").lock();
  ASSERT_TRUE(businesses);
  EXPECT_EQ(businesses->level, 7);
  // Comparing pointers shows that the spellings reach one shared object, not equal copies.
  for (const char* name : {"businesseswrapper.asset", "BUSINESSESWRAPPER", "BusinessesWrapper"}) {
    EXPECT_EQ(bundle->LoadAsset<SampleSettings>(name).lock(), businesses) << name;
  }
  EXPECT_EQ(bundle->LoadAsset<SampleSettings>("Core Config.asset").lock()->title, "core");
  EXPECT_EQ(bundle->LoadAsset<SampleSettings>("core config").lock()->title, "core");
  EXPECT_EQ(bundle->LoadAsset<engine::TextAsset>("readme.txt").lock()->text, "hello");
  // An unknown name is an ordinary miss: it gives an expired handle and adds no log line.
  EXPECT_TRUE(bundle->LoadAsset<SampleSettings>("missing.asset").expired());
  EXPECT_TRUE(bundle->LoadAsset<SampleSettings>("").expired());
  EXPECT_TRUE(assets.logged.empty());
}

TEST_F(MainBundle, ReadsSubAssets) {
  const auto sprites = bundle->LoadAssetWithSubAssets<engine::Sprite>("icons.sheet");
  ASSERT_EQ(sprites.size(), 2u);
  EXPECT_EQ(sprites[1].lock()->name, "gold");
  EXPECT_EQ(bundle->LoadSubAsset<engine::Sprite>("ICONS.sheet", "gold").lock(), sprites[1].lock());
  EXPECT_TRUE(bundle->LoadSubAsset<engine::Sprite>("icons.sheet", "cola").expired());
  EXPECT_TRUE(bundle->LoadAssetWithSubAssets<engine::Sprite>("missing").empty());
}

TEST_F(MainBundle, UnloadDestroysEverythingReadFromIt) {
  const auto settings = bundle->LoadAsset<SampleSettings>("BusinessesWrapper.asset");
  const auto sprites = bundle->LoadAssetWithSubAssets<engine::Sprite>("icons.sheet");
  ASSERT_FALSE(settings.expired());
  const auto held = bundle->LoadAsset<engine::TextAsset>("readme.txt").lock();  // someone keeps the object
  // This handle expires on Unload although held still owns the object, so expiry follows the
  // bundle and not the reference count.
  const auto readme = bundle->LoadAsset<engine::TextAsset>("readme.txt");
  bundle->Unload();
  EXPECT_TRUE(readme.expired());  // it counts as destroyed all the same
  EXPECT_FALSE(readme.lock());
  EXPECT_EQ(held->text, "hello");  // while the holder's object stays valid
  EXPECT_TRUE(bundle->isUnloaded());
  EXPECT_TRUE(settings.expired());
  for (const auto& sprite : sprites) {
    EXPECT_TRUE(sprite.expired());
  }
  EXPECT_TRUE(bundle->LoadAsset<SampleSettings>("BusinessesWrapper.asset").expired());
}

TEST(ContentBundle, FolderWithoutReadableManifestIsNone) {
  AssetFolder assets;
  assets.Write("StreamingAssets/broken/manifest.json", R"({"assets":[{"name":)");
  assets.Write("StreamingAssets/wrongshape/manifest.json", R"({"assets":{"name":"a"}})");
  assets.Write("StreamingAssets/noassets/manifest.json", R"({"name":"noassets"})");
  assets.Write("StreamingAssets/nomanifest/a.txt", "a");
  for (const char* name : {"missing", "broken", "wrongshape", "noassets", "nomanifest"}) {
    EXPECT_FALSE(engine::ContentBundle::LoadFromFolder(assets.Bundle(name))) << name;
  }
  // One line for each of the five folders: none at all, cut-off JSON, an object in place of the
  // asset list, no asset list, and no manifest.
  EXPECT_EQ(assets.logged.size(), 5u);
}

TEST(ContentBundle, BadEntriesAreSkippedAndTheRestLoads) {
  AssetFolder assets;
  assets.Write("secret.txt", "outside");
  // Eight entries, of which the first alone is usable: the others name a file that is absent or
  // outside the bundle, have an empty or repeated name (case is ignored, so OK.TXT repeats
  // ok.txt), or have the wrong JSON type. That makes the seven log lines expected below.
  assets.Write("StreamingAssets/main/manifest.json", R"({"assets":[
    {"name":"ok.txt"},
    {"name":"gone.txt"},
    {"name":"escape.txt","file":"../../secret.txt"},
    {"name":"","file":"ok.txt"},
    {"name":"OK.TXT","file":"other.txt"},
    "../../secret.txt",
    7,
    {"name":"number","file":7}
  ]})");
  assets.Write("StreamingAssets/main/ok.txt", "ok");
  assets.Write("StreamingAssets/main/other.txt", "other");
  const auto bundle = engine::ContentBundle::LoadFromFolder(assets.Bundle("main"));
  ASSERT_TRUE(bundle);
  EXPECT_EQ(bundle->LoadAsset<engine::TextAsset>("ok.txt").lock()->text, "ok");  // the first of two equal names
  EXPECT_TRUE(bundle->LoadAsset<engine::TextAsset>("gone.txt").expired());
  EXPECT_TRUE(bundle->LoadAsset<engine::TextAsset>("escape.txt").expired());
  EXPECT_TRUE(bundle->LoadAsset<engine::TextAsset>("secret.txt").expired());
  EXPECT_EQ(assets.logged.size(), 7u);
}

TEST_F(MainBundle, AssetThatCannotBeReadAsTheTypeIsNoneAndLoggedOnce) {
  EXPECT_TRUE(bundle->LoadAsset<SampleSettings>("readme.txt").expired());
  EXPECT_TRUE(bundle->LoadAsset<SampleSettings>("readme.txt").expired());
  // The second failed read is silent, and the failure belongs to the type asked for: the same file
  // still loads as text.
  EXPECT_EQ(assets.logged.size(), 1u);
  EXPECT_EQ(bundle->LoadAsset<engine::TextAsset>("readme.txt").lock()->text, "hello");
}

TEST(ContentBundle, AsyncLoadSpreadsOverFrames) {
  AssetFolder assets;
  std::string manifest = R"({"assets":[)";
  // Two full steps and three entries over, so the load needs exactly three calls of StepAll. The
  // lookup of a34 below needs at least 35 entries, which holds while kEntriesPerStep is 16 or more
  // (2 * 16 + 3 = 35).
  const std::size_t count = 2 * engine::ContentBundleLoad::kEntriesPerStep + 3;
  for (std::size_t i = 0; i < count; ++i) {
    const std::string name = engine::Format("a{0}.txt", i);
    manifest.append(i ? "," : "").append(R"({"name":")").append(name).append("\"}");
    assets.Write("StreamingAssets/event_1/" + name, std::to_string(i));
  }
  assets.Write("StreamingAssets/event_1/manifest.json", manifest + "]}");

  const auto load = engine::ContentBundle::LoadFromFolderAsync(assets.Bundle("event_1"));
  int completions = 0;
  load->OnCompleted().Add([&completions] { ++completions; });
  EXPECT_FALSE(load->isDone());
  engine::AsyncOperation::StepAll();
  EXPECT_FALSE(load->isDone());
  EXPECT_GT(load->progress(), 0.0f);
  EXPECT_FALSE(load->bundle());
  engine::AsyncOperation::StepAll();
  EXPECT_FALSE(load->isDone());
  engine::AsyncOperation::StepAll();
  ASSERT_TRUE(load->isDone());
  EXPECT_EQ(completions, 1);
  ASSERT_TRUE(load->bundle());
  EXPECT_EQ(load->bundle()->LoadAsset<engine::TextAsset>("a34").lock()->text, "34");
  EXPECT_EQ(engine::AsyncOperation::PendingCount(), 0u);
}

TEST(ContentBundle, AsyncLoadOfMissingBundleEndsWithNone) {
  AssetFolder assets;
  const auto load = engine::ContentBundle::LoadFromFolderAsync(assets.Bundle("event_9"));
  // With no manifest to go through, a single step completes the operation, and being done does not
  // imply a bundle.
  engine::AsyncOperation::StepAll();
  EXPECT_TRUE(load->isDone());
  EXPECT_FALSE(load->bundle());
  EXPECT_EQ(assets.logged.size(), 1u);
}

}  // namespace

namespace {

TEST(ContentBundle, ShippedBundlesOpen) {
  const auto folder = engine::AssetPaths::StreamingAssetsFolder();
  std::size_t opened = 0;
  // Each entry of the folder has to open as a bundle, so a stray file there fails the test; the
  // count keeps an empty folder from passing.
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    EXPECT_TRUE(engine::ContentBundle::LoadFromFolder(entry.path())) << entry.path();
    ++opened;
  }
  EXPECT_GT(opened, 0u);
}

}  // namespace
