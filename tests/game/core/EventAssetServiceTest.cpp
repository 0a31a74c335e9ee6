/*
 * Checks how asset bundles are loaded, chosen, read and unloaded, using real files in a temporary
 * folder. The fixture writes three bundles and points the asset root at them; a test then loads
 * bundles by name and reads texts and sprites back. Reads that name no bundle go to the current
 * one, which follows the theme number: 0 means main, 1 means event_1. Lookups give weak handles,
 * so a test can tell from an expired handle that an asset is missing or was unloaded.
 */
#include "game/core/EventAssetService.h"

#include <fstream>

#include "engine/resources/AssetPaths.h"
#include "engine/resources/TextAsset.h"
#include "game/core/AssetReferenceSprite.h"
#include "game/core/GameFixture.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/engine/resources/SampleSprites.h"

namespace game {
namespace {

// Carries no behaviour; a routine has to be started on some component, and this one serves for
// that.
class Host : public engine::Component {};

// Three bundles, each with a tip text and a sprite sheet of the same name.
class EventAssetServiceTest : public testing::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // The root is set before a test first asks for the service, because BASE_PATH is expected to
    // lie under it.
    engine::AssetPaths::SetRoot(temp.path());
    engine::testing::RegisterSampleSpriteLoader();
    WriteBundle("main", "main tip", "cash\nboss\n");
    WriteBundle("event_1", "donut tip", "donut_cash\nboss\n");
    WriteBundle("event_1_preload", "preload", "TransitionBackground\n");
  }
  void TearDown() override {
    // The root is shared state and would otherwise still point at this test's folder in the next
    // test.
    engine::AssetPaths::SetRoot({});
    GameFixture::TearDown();
  }
  // The sprites text holds one sprite name per line, so "cash\nboss\n" makes a sheet of two. Each
  // stream is a temporary that closes at the end of its statement, so the files are complete
  // before a bundle is loaded.
  void WriteBundle(const std::string& name, const std::string& tip, const std::string& sprites) {
    const auto folder = temp / ("StreamingAssets/" + name);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "manifest.json") << R"({"assets":["tip.txt","Icons.sheet"]})";
    std::ofstream(folder / "tip.txt") << tip;
    std::ofstream(folder / "Icons.sheet") << sprites;
  }
  EventAssetService& service() { return EventAssetService::Instance(); }
  // Reads through the current bundle, so the text tells which bundle answered; "none" stands for
  // an expired handle.
  std::string Tip() {
    const auto tip = service().GetAssetFromBundle<engine::TextAsset>("tip.txt").lock();
    return tip ? tip->text : "none";
  }

  TempFolder temp;
  // The tests' theme provider reads this member through the captured fixture, so assigning it is
  // enough to switch towns.
  int theme = 0;
};

TEST_F(EventAssetServiceTest, NamesAndPaths) {
  EXPECT_EQ(EventAssetService::GetPreloadBundleName(3), "event_3_preload");
  EXPECT_EQ(service().BASE_PATH, (temp / "StreamingAssets").string());
  EXPECT_EQ(service().GetBundlePath("event_1"), (temp / "StreamingAssets/event_1").string());
}

TEST_F(EventAssetServiceTest, WithoutPlayerDataTheCurrentBundleIsMain) {
  EXPECT_FALSE(service().currentEventBundle());  // not loaded yet
  service().LoadBundleSync("main");
  // Loaded last on purpose: the order of loading must not decide which bundle is current.
  service().LoadBundleSync("event_1");
  ASSERT_TRUE(service().currentEventBundle());
  EXPECT_EQ(service().currentEventBundle()->name(), "main");
  EXPECT_EQ(Tip(), "main tip");
}

TEST_F(EventAssetServiceTest, TheEventTownsThemePicksItsBundleAtEveryRead) {
  service().SetContentThemeProvider([this] { return theme; });
  service().LoadBundleSync("main");
  service().LoadBundleSync("event_1");
  theme = 1;
  EXPECT_EQ(service().currentEventBundle()->name(), "event_1");
  EXPECT_EQ(Tip(), "donut tip");
  theme = 0;
  EXPECT_EQ(Tip(), "main tip");
  theme = 2;  // a theme whose bundle is not loaded
  // There is no fallback to main, although main is loaded: theme 2 asks for event_2 and gets
  // nothing.
  EXPECT_FALSE(service().currentEventBundle());
  EXPECT_EQ(Tip(), "none");
}

TEST_F(EventAssetServiceTest, BundleSpriteReferenceFollowsTheTown) {
  service().SetContentThemeProvider([this] { return theme; });
  // Entering the event town of theme 1.
  theme = 1;
  service().LoadBundleSync("event_1");
  AssetReferenceSprite boss;
  // Written in lower case while the manifest says Icons.sheet, so the lookup has to ignore case.
  boss._path = "icons.sheet";
  boss._spriteName = "boss";
  const auto eventBoss = boss.asset();
  ASSERT_TRUE(eventBoss);
  EXPECT_TRUE(boss.IsAssetLoaded());
  // Back to the main town: the event bundle goes, main comes.
  service().UnloadBundle("event_1");
  // The reference must notice that its sprite went with the bundle, or the next read would hand
  // out the old one.
  EXPECT_FALSE(boss.IsAssetLoaded());
  theme = 0;
  service().LoadBundleSync("main");
  const auto mainBoss = boss.asset();
  ASSERT_TRUE(mainBoss);
  // Both sheets hold a sprite called boss, so equal names prove nothing; the objects themselves
  // are compared.
  EXPECT_NE(mainBoss, eventBoss);
  EXPECT_EQ(mainBoss, service().GetAssetInSubAssets<engine::Sprite>("main", "Icons.sheet", "boss").lock());
}

TEST_F(EventAssetServiceTest, LoadSyncOfALoadedBundleDoesNothing) {
  service().LoadBundleSync("main");
  const auto bundle = service().currentEventBundle();
  const auto tip = service().GetAssetFromBundle<engine::TextAsset>("tip.txt");
  service().LoadBundleSync("main");
  EXPECT_EQ(service().currentEventBundle(), bundle);
  // A second load that replaced the assets would have expired this handle.
  EXPECT_FALSE(tip.expired());
}

TEST_F(EventAssetServiceTest, EmptyNamesAndUnloadedBundlesGiveNone) {
  service().LoadBundleSync("main");
  EXPECT_TRUE(service().GetAssetFromBundle<engine::TextAsset>("").expired());
  EXPECT_TRUE(service().GetAssetFromBundle<engine::TextAsset>("main", "").expired());
  // The event_1 files exist on disk but the bundle was not loaded, and a lookup must not load it
  // by itself.
  EXPECT_TRUE(service().GetAssetFromBundle<engine::TextAsset>("event_1", "tip.txt").expired());
  EXPECT_TRUE(service().GetAssetFromBundle<engine::TextAsset>("missing.txt").expired());
  EXPECT_TRUE(service().GetAssetWithSubAssets<engine::Sprite>("").empty());
  EXPECT_TRUE(service().GetAssetWithSubAssets<engine::Sprite>("event_1", "Icons.sheet").empty());
  EXPECT_TRUE(service().GetAssetInSubAssets<engine::Sprite>("Icons.sheet", "nobody").expired());
}

TEST_F(EventAssetServiceTest, SubAssetsFromTheCurrentOrANamedBundle) {
  service().LoadBundleSync("main");
  // Loading a preload bundle leaves main current, so the calls below without a bundle name still
  // read main.
  service().LoadBundleSync(EventAssetService::GetPreloadBundleName(1));
  const auto sprites = service().GetAssetWithSubAssets<engine::Sprite>("Icons.sheet");
  ASSERT_EQ(sprites.size(), 2u);
  EXPECT_EQ(sprites[0].lock()->name, "cash");
  // sprites[1] is boss because the sprites come in the order of the lines in the sheet.
  EXPECT_EQ(service().GetAssetInSubAssets<engine::Sprite>("ICONS.SHEET", "boss").lock(), sprites[1].lock());
  const auto preload = service().GetAssetWithSubAssets<engine::Sprite>("event_1_preload", "Icons.sheet");
  ASSERT_EQ(preload.size(), 1u);
  EXPECT_EQ(preload[0].lock()->name, "TransitionBackground");
}

TEST_F(EventAssetServiceTest, LoadAsyncEndsWhenTheBundleIsLoaded) {
  auto host = engine::SceneObject::Create("Host")->AddComponent<Host>();
  auto handle = host->StartRoutine(service().LoadBundleAsync("event_1"));
  // Starting the routine must not finish the load at once; the frames run below let it complete.
  EXPECT_FALSE(service().IsBundleLoaded("event_1"));
  engine::Application::RunFrames(3);
  EXPECT_FALSE(handle.isRunning());
  EXPECT_TRUE(service().IsBundleLoaded("event_1"));
}

TEST_F(EventAssetServiceTest, UnloadAllDestroysEveryBundlesAssets) {
  service().LoadBundleSync("main");
  service().LoadBundleSync("event_1_preload");
  // One asset is taken from the current bundle and one from a named bundle, to show that both
  // kinds go.
  const auto tip = service().GetAssetFromBundle<engine::TextAsset>("tip.txt");
  const auto preload = service().GetAssetFromBundle<engine::TextAsset>("event_1_preload", "tip.txt");
  service().UnloadAll();
  EXPECT_TRUE(tip.expired());
  EXPECT_TRUE(preload.expired());
  EXPECT_FALSE(service().IsBundleLoaded("main"));
  EXPECT_FALSE(service().IsBundleLoaded("event_1_preload"));
}

TEST_F(EventAssetServiceTest, BuiltInResourcesByPath) {
  std::filesystem::create_directories(temp / "Resources/Texts");
  std::ofstream(temp / "Resources/Texts/hello.txt") << "hello";
  // Built-in resources are found under Resources in the asset root, by a path without the file
  // extension and with no bundle loaded.
  EXPECT_EQ(service().GetAsset<engine::TextAsset>("Texts/hello")->text, "hello");
  EXPECT_FALSE(service().GetAsset<engine::TextAsset>("Texts/none"));
}

}  // namespace
}  // namespace game
