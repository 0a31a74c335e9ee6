/*
 * Checks references that hold a path and load their asset on demand: text resources, sprites
 * picked from a sheet, and bundle assets. Each test writes the files it needs below a temporary
 * asset root, sets the path by hand or reads it from JSON, then asks for the asset. The cached
 * asset is the state that matters: it decides whether asset() loads again, and Unload clears it.
 */
#include "game/core/WeakReference.h"

#include <fstream>

#include "engine/json/JsonRecord.h"
#include "engine/resources/AssetPaths.h"
#include "engine/resources/TextAsset.h"
#include "game/core/AssetReference.h"
#include "engine/EngineFixture.h"
#include "game/core/ResourcesReference.h"
#include "game/core/ResourcesReferenceSprite.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/engine/resources/SampleSprites.h"

namespace game {
namespace {

class WeakReferenceTest : public engine::testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // Paths in the references are resolved below this root, so it must be set before a test loads
    // anything.
    engine::AssetPaths::SetRoot(temp.path());
    engine::testing::RegisterSampleSpriteLoader();
  }
  void TearDown() override {
    // The root is cleared while temp still exists, as fixture members are destroyed only after
    // TearDown.
    engine::AssetPaths::SetRoot({});
    EngineFixture::TearDown();
  }
  void Write(const std::string& relative, const std::string& content) {
    const auto path = temp / ("Resources/" + relative);
    std::filesystem::create_directories(path.parent_path());
    // The unnamed stream closes at the end of the statement, so the content is on disk before
    // Write returns.
    std::ofstream(path) << content;
  }

  TempFolder temp;
};

// How settings assets and views hold references.
struct ViewSettings {
  ResourcesReference<engine::TextAsset> tips;
  ResourcesReferenceSprite icon;
  AssetReference<engine::TextAsset> bundled;
  template <class V>
  void Fields(V& v) {
    // The names given here are the JSON keys, and the same list serves both reading and writing.
    v("tips", tips);
    v("icon", icon);
    v("bundled", bundled);
  }
};

TEST_F(WeakReferenceTest, ResourceReferenceLoadsAtFirstUseAndKeepsIt) {
  Write("Texts/tips.txt", "tap to earn");
  ResourcesReference<engine::TextAsset> tips;
  tips._path = "Texts/tips";
  EXPECT_TRUE(tips.IsAssetPathAssigned());
  EXPECT_EQ(tips.assetType(), typeid(engine::TextAsset));
  EXPECT_FALSE(tips.IsAssetLoaded());
  const auto asset = tips.asset();
  ASSERT_TRUE(asset);
  EXPECT_EQ(asset->text, "tap to earn");
  EXPECT_TRUE(tips.IsAssetLoaded());
  // The second call returns the same asset from the reference, without a new load.
  EXPECT_EQ(tips.asset(), asset);
  tips.Unload();
  EXPECT_FALSE(tips.IsAssetLoaded());
  EXPECT_EQ(tips.asset(), asset);  // loaded again, the same resource
}

// Counts the loads a reference runs.
class CountingReference : public ResourcesReference<engine::TextAsset> {
 public:
  void Load() const override {
    ++loads;
    // The qualified name calls the base version; an unqualified call would recurse into this
    // override.
    ResourcesReference::Load();
  }
  // Mutable because Load is const: references must be able to load through read-only settings.
  mutable int loads = 0;
};

TEST_F(WeakReferenceTest, NotFoundIsNoneAndTriedAgainAtTheNextUse) {
  CountingReference tips;
  EXPECT_FALSE(tips.IsAssetPathAssigned());
  EXPECT_FALSE(tips.asset());  // no path: nothing to load
  tips._path = "Texts/missing";
  EXPECT_FALSE(tips.asset());
  EXPECT_FALSE(tips.asset());
  // One load without a path and two for the missing file: failures are not cached, so each use
  // tries again.
  EXPECT_EQ(tips.loads, 3);
  tips._path = "Texts/tips";
  // Written after the failed tries, with the path now pointing at it, so the fourth load succeeds.
  Write("Texts/tips.txt", "here");
  EXPECT_EQ(tips.asset()->text, "here");
  EXPECT_EQ(tips.asset()->text, "here");
  EXPECT_EQ(tips.loads, 4);  // cached from then on
}

TEST_F(WeakReferenceTest, SpriteReferencePicksTheSpriteByName) {
  Write("Sprites/icons.sheet", "cash\ngold\n");
  ResourcesReferenceSprite icon;
  icon._path = "Sprites/icons";
  icon._spriteName = "gold";
  ASSERT_TRUE(icon.asset());
  EXPECT_EQ(icon.asset()->name, "gold");
  icon._spriteName = "cola";
  // The sprite picked earlier is cached, so it is dropped to make the next use look for the new
  // name, which the sheet lacks.
  icon.Unload();
  EXPECT_FALSE(icon.asset());
}

TEST_F(WeakReferenceTest, BundleReferenceBaseLoadsNothing) {
  AssetReference<engine::TextAsset> bundled;
  bundled._path = "tip.txt";
  // A path alone is not enough here: the base bundle reference yields none and stays unloaded.
  EXPECT_FALSE(bundled.asset());
  EXPECT_FALSE(bundled.IsAssetLoaded());
}

TEST_F(WeakReferenceTest, ReferencesAreReadFromSettingsAssets) {
  Write("Texts/tips.txt", "tips");
  Write("Sprites/icons.sheet", "cash\ngold\n");
  ViewSettings settings;
  ASSERT_TRUE(engine::json::FromText(R"({
    "tips": {"_guid": "a1", "_path": "Texts/tips"},
    "icon": {"_guid": "b2", "_path": "Sprites/icons", "_spriteName": "cash"},
    "bundled": {"_guid": "c3", "_path": "tip.txt", "bundleToCheck": "main"}
  })", settings));
  EXPECT_EQ(settings.tips._guid, "a1");
  EXPECT_EQ(settings.bundled.bundleToCheck, "main");
  const ViewSettings& shared = settings;  // assets are shared read-only
  EXPECT_EQ(shared.tips.asset()->text, "tips");
  EXPECT_EQ(shared.icon.asset()->name, "cash");
  // The sprite name is written back under the same key it was read from.
  EXPECT_EQ(engine::json::ToJson(settings)["icon"]["_spriteName"], "cash");
}

class Host : public engine::Component {};

TEST_F(WeakReferenceTest, AsyncLoadHandsTheReferenceBack) {
  Write("Texts/tips.txt", "tips");
  ResourcesReference<engine::TextAsset> tips;
  tips._path = "Texts/tips";
  const WeakReference<engine::TextAsset>* reported = nullptr;
  auto host = engine::SceneObject::Create("Host")->AddComponent<Host>();
  host->StartRoutine(tips.LoadAsyncRoutine([&reported](const auto& reference) { reported = &reference; }));
  // No frame is stepped, so the callback has already run when StartRoutine returns. The address
  // shows that it receives the reference itself, not a copy.
  EXPECT_EQ(reported, &tips);
  EXPECT_TRUE(tips.IsAssetLoaded());
}

}  // namespace
}  // namespace game
