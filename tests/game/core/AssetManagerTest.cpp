/*
 * Covers loading, registering and unloading asset bundles, with small bundles written to a
 * temporary folder. Synchronous loads are called directly, while asynchronous ones run as routines
 * on a helper component and need frames to finish. The two differ on failure: a failed synchronous
 * load registers nothing, but a failed asynchronous one keeps an entry without a bundle.
 */
#include "game/core/AssetManager.h"

#include <fstream>

#include "engine/EngineFixture.h"
#include "engine/resources/TextAsset.h"
#include "tests/engine/storage/TempFolder.h"

namespace game {
namespace {

class Host : public engine::Component {};

class AssetManagerTest : public engine::testing::EngineFixture {
 protected:
  // A bundle folder holding one text asset "tip.txt".
  std::string WriteBundle(const std::string& name, const std::string& tip) {
    const auto folder = temp / name;
    // An existing folder is accepted, so a test can write over a broken bundle at the same path.
    std::filesystem::create_directories(folder);
    // The temporary streams close at the end of their statements, so both files are complete on
    // disk before the manager reads them.
    std::ofstream(folder / "manifest.json") << R"({"assets":["tip.txt"]})";
    std::ofstream(folder / "tip.txt") << tip;
    return folder.string();
  }

  engine::RoutineHandle Start(engine::Routine routine) {
    // A routine needs a component to run on, so each start creates a new object with a Host. The
    // routine runs up to its first wait inside this call, which is why tests can check its state
    // right after it.
    return engine::SceneObject::Create("Host")->AddComponent<Host>()->StartRoutine(std::move(routine));
  }

  TempFolder temp;
  AssetManager manager;
};

TEST_F(AssetManagerTest, LoadSyncRegistersOnce) {
  const auto path = WriteBundle("main", "first");
  manager.LoadBundleSync(path);
  ASSERT_TRUE(manager.IsBundleLoaded(path));
  const auto bundle = manager.GetBundle(path);
  const auto tip = bundle->LoadAsset<engine::TextAsset>("tip.txt");
  // The second load must not read the folder again: the same bundle comes back, and the weak
  // reference taken before it still resolves.
  manager.LoadBundleSync(path);
  EXPECT_EQ(manager.GetBundle(path), bundle);
  ASSERT_FALSE(tip.expired());  // what was read stays
  EXPECT_EQ(tip.lock()->text, "first");
}

TEST_F(AssetManagerTest, LoadSyncOfMissingBundleRegistersNothing) {
  const auto path = (temp / "event_7").string();
  manager.LoadBundleSync(path);
  EXPECT_FALSE(manager.IsBundleLoaded(path));
  EXPECT_TRUE(Logged("[AssetManager] bundle was not found"));
  WriteBundle("event_7", "late");
  manager.LoadBundleSync(path);  // nothing was registered, so this reads it
  EXPECT_TRUE(manager.IsBundleLoaded(path));
}

TEST_F(AssetManagerTest, LoadAsyncRegistersWhenTheReadIsDone) {
  const auto path = WriteBundle("event_1", "event");
  auto handle = Start(manager.LoadBundleAsync(path));
  EXPECT_TRUE(handle.isRunning());
  EXPECT_FALSE(manager.IsBundleLoaded(path));
  engine::Application::RunFrames(3);
  EXPECT_FALSE(handle.isRunning());
  ASSERT_TRUE(manager.IsBundleLoaded(path));

  auto again = Start(manager.LoadBundleAsync(path));
  EXPECT_FALSE(again.isRunning());  // registered: ends at once
}

TEST_F(AssetManagerTest, FailedAsyncLoadLeavesThePathRegisteredWithoutBundle) {
  const auto missing = (temp / "gone").string();
  auto handle = Start(manager.LoadBundleAsync(missing));
  EXPECT_FALSE(handle.isRunning());  // the read cannot start
  EXPECT_TRUE(Logged("[AssetManager] bundle was not found"));

  const auto broken = (temp / "broken").string();
  std::filesystem::create_directories(broken);
  // The folder exists but its manifest is cut off, so the load starts and fails later, unlike the
  // missing folder above.
  std::ofstream(temp / "broken/manifest.json") << "{";
  Start(manager.LoadBundleAsync(broken));
  engine::Application::RunFrames(3);
  EXPECT_FALSE(manager.IsBundleLoaded(broken));
  WriteBundle("broken", "fixed");
  manager.LoadBundleSync(broken);  // registered without a bundle: nothing happens
  EXPECT_FALSE(manager.IsBundleLoaded(broken));
  manager.UnloadBundle(broken);  // and unloading leaves the entry
  manager.LoadBundleSync(broken);
  EXPECT_FALSE(manager.IsBundleLoaded(broken));
  // UnloadBundle skips an entry that has no bundle; UnloadAll drops it, and only then can the path
  // be loaded again.
  manager.UnloadAll();
  manager.LoadBundleSync(broken);
  EXPECT_TRUE(manager.IsBundleLoaded(broken));
}

TEST_F(AssetManagerTest, UnloadDestroysWhatWasReadAndForgetsThePath) {
  const auto main = WriteBundle("main", "m");
  const auto event = WriteBundle("event_1", "e");
  manager.LoadBundleSync(main);
  manager.LoadBundleSync(event);
  const auto mainTip = manager.GetBundle(main)->LoadAsset<engine::TextAsset>("tip.txt");
  const auto eventTip = manager.GetBundle(event)->LoadAsset<engine::TextAsset>("tip.txt");
  manager.UnloadBundle(main);
  // The test keeps only weak references to the assets, so expiry shows that unloading released the
  // last owner.
  EXPECT_TRUE(mainTip.expired());
  EXPECT_FALSE(eventTip.expired());
  EXPECT_FALSE(manager.IsBundleLoaded(main));
  EXPECT_FALSE(manager.GetBundle(main));
  manager.UnloadAll();
  EXPECT_TRUE(eventTip.expired());
  EXPECT_FALSE(manager.IsBundleLoaded(event));
}

}  // namespace
}  // namespace game
