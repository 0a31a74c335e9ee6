/*
 * Runs the profile picture cache against a local devserver peer. A request for an unknown picture
 * returns null and starts a download, whose arrival is announced by an event; later requests are
 * answered from memory. The tests cover the limit of 15 pictures, the emptying on a town switch,
 * the debug-only disk copies and the order in which service and player data may be destroyed.
 */
#include "game/services/cachetexture/CacheTextureService.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/EngineFixture.h"
#include "engine/render/Texture.h"
#include "engine/storage/DataFolder.h"
#include "game/economy/EconomyContext.h"
#include "game/online/account/FacebookHelper.h"
#include "game/online/backend/LeaderBoardAPI.h"
#include "game/player/UserData.h"
#include "tests/game/online/backend/DevServerPeer.h"

namespace game {
namespace {

using tests::BackendTestSetup;
using tests::DevServerPeer;

// Fills in the id alone, which is enough to build the picture address.
LeaderBoardTopListInfo Row(std::string snsId) {
  LeaderBoardTopListInfo row;
  row.sns_id = std::move(snsId);
  return row;
}

// The service over the devserver's profile pictures, with a player whose town switches can be raised.
class CacheTextureServiceTest : public engine::testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    FacebookHelper::SetGraphBaseAddress(peer.server.Domain());
    // The player has to be in the context before Initialize, since the service follows that
    // player's town switches.
    EconomyContext::Current().userData = &user;
    service.Initialize();
    service.onFBHeadTextureLoadCompleted.Add(
        [this](const std::string& id, const CacheTextureService::Picture& picture) {
          loaded.push_back(id);
          EXPECT_NE(picture, nullptr);
        });
    service.onFBHeadTextureCacheRemoved.Add([this](const std::string& id) { removed.push_back(id); });
  }
  void TearDown() override {
    // The debug source is static and would otherwise carry over into later tests. The context is
    // reset as well, because it points to this fixture's player, which is about to be destroyed.
    CacheTextureService::SetDebugModeSource(nullptr);
    EconomyContext::Current() = EconomyContext{};
    EngineFixture::TearDown();
  }
  // Asks for the picture and waits for the arrivals to reach `count`.
  void Fetch(const std::string& snsId, std::size_t count) {
    // The picture must not be cached yet, or the first expectation fails. The count is the total
    // of arrivals since the test began, not the number still to come.
    const LeaderBoardTopListInfo row = Row(snsId);
    EXPECT_EQ(service.GetFBHead(&row), nullptr) << snsId;
    EXPECT_TRUE(BackendTestSetup::PumpUntil([&] { return loaded.size() >= count; })) << snsId;
  }
  CacheTextureService::Picture Cached(const std::string& snsId) {
    // Not a pure lookup: on a miss this request starts a download like any other.
    const LeaderBoardTopListInfo row = Row(snsId);
    return service.GetFBHead(&row);
  }

  // Members are destroyed in reverse order, so the service goes before the player and the server
  // it uses.
  DevServerPeer peer;
  UserData user;
  CacheTextureService service;
  std::vector<std::string> loaded;
  std::vector<std::string> removed;
};

TEST(LeaderBoardTopListInfo, ProfilePictureUrlNeedsTwoPartsAndEscapesTheId) {
  FacebookHelper::SetGraphBaseAddress("http://graph");
  struct Case {
    const char* snsId;
    const char* url;
  };
  // The id must split at underscores into exactly two parts, of which the second may not be empty;
  // the first may be. In the last case the slash becomes %2F, the space %20 and the question mark
  // %3F, so the id remains a single path segment.
  const Case cases[] = {
      {"", ""},
      {"fb", ""},
      {"fb_", ""},
      {"fb_1_2", ""},
      {"fb_1234", "http://graph/1234/picture?type=large"},
      {"_1234", "http://graph/1234/picture?type=large"},
      {"fb_../x y?", "http://graph/..%2Fx%20y%3F/picture?type=large"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Row(c.snsId).ProfilePictureUrl(), c.url) << c.snsId;
  }
}

TEST_F(CacheTextureServiceTest, AFirstRequestDownloadsOnceAndTheNextIsAnsweredFromTheCache) {
  const LeaderBoardTopListInfo row = Row("fb_1001");
  EXPECT_EQ(service.GetFBHead(&row), nullptr);
  EXPECT_EQ(service.GetFBHead(&row), nullptr);  // already on its way: no second download
  ASSERT_TRUE(BackendTestSetup::PumpUntil([&] { return !loaded.empty(); }));
  // Waits 100 ms for a second arrival that must not come; false means that the wait ran out.
  EXPECT_FALSE(BackendTestSetup::PumpUntil([&] { return loaded.size() > 1; }, {}, std::chrono::milliseconds(100)));
  EXPECT_EQ(loaded, std::vector<std::string>{"fb_1001"});
  const auto picture = service.GetFBHead(&row);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->width(), 50);

  // Rows without a picture address ask for nothing.
  for (const char* id : {"", "fb", "fb_1_2"}) {
    const LeaderBoardTopListInfo none = Row(id);
    EXPECT_EQ(service.GetFBHead(&none), nullptr);
  }
  EXPECT_EQ(service.GetFBHead(nullptr), nullptr);
  EXPECT_FALSE(BackendTestSetup::PumpUntil([&] { return loaded.size() > 1; }, {}, std::chrono::milliseconds(100)));
}

TEST_F(CacheTextureServiceTest, TheSixteenthPictureDropsTheOldestAndATownSwitchStartsAfresh) {
  // Pictures a0 to a15 arrive in order, and the sixteenth pushes out a0.
  for (int i = 0; i < 16; ++i) {
    Fetch("fb_a" + std::to_string(i), static_cast<std::size_t>(i) + 1);
  }
  EXPECT_EQ(service.CachedCount(), 15u);
  EXPECT_EQ(removed, std::vector<std::string>{"fb_a0"});
  EXPECT_NE(Cached("fb_a15"), nullptr);
  // The cache now holds a1 to a15, so the returning a0 is the seventeenth arrival and pushes out
  // a1.
  Fetch("fb_a0", 17);  // gone, so it downloads again and drops the next oldest
  EXPECT_EQ(removed, (std::vector<std::string>{"fb_a0", "fb_a1"}));

  // After the switch every picture downloads again, and the cache still holds no more than 15.
  user.OnContentChanged.Invoke();
  EXPECT_EQ(service.CachedCount(), 0u);
  // Only removals caused by the new downloads are to be compared. The list of arrivals is not
  // cleared, which is why the loop counts from its current size.
  removed.clear();
  for (int i = 0; i < 16; ++i) {
    Fetch("fb_b" + std::to_string(i), loaded.size() + 1);
  }
  EXPECT_EQ(service.CachedCount(), 15u);
  EXPECT_EQ(removed, std::vector<std::string>{"fb_b0"});
}

TEST_F(CacheTextureServiceTest, TheDiskCacheIsADebugToolAndNamesFilesBySafeCharactersOnly) {
  // Without a debug source the setter has no effect.
  service.SetFaceBookHeadTextureLocalCache(true);
  EXPECT_FALSE(service.FaceBookHeadTextureLocalCache());
  CacheTextureService::SetDebugModeSource([] { return true; });
  service.SetFaceBookHeadTextureLocalCache(true);
  ASSERT_TRUE(service.FaceBookHeadTextureLocalCache());

  const std::string id = "fb_..%2F..%2Fevil";
  Fetch(id, 1);
  // The dots and percent signs of the id are dropped from the file name, which leaves fb_2F2Fevil
  // and no way to name another folder.
  const std::filesystem::path file = engine::DataFolder::Path() / "FBHeadTexture_fb_2F2Fevil";
  EXPECT_TRUE(std::filesystem::exists(file));

  // From the file after the switch, without the network.
  user.OnContentChanged.Invoke();
  // With the server stopped, a second arrival can only come from the file. It is still announced
  // by the event, one frame after the request.
  peer.server.Stop();
  const LeaderBoardTopListInfo row = Row(id);
  service.GetFBHead(&row);
  engine::Application::StepFrame();
  EXPECT_EQ(loaded.size(), 2u);
  EXPECT_NE(Cached(id), nullptr);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST(CacheTextureServiceLifetime, EitherTheServiceOrThePlayerDataMayGoFirst) {
  {
    auto user = std::make_unique<UserData>();
    EconomyContext::Current().userData = user.get();
    auto service = std::make_unique<CacheTextureService>();
    service->Initialize();
    user.reset();  // at exit the player data can go first, the context still naming it
    service.reset();
  }
  {
    UserData user;
    EconomyContext::Current().userData = &user;
    { CacheTextureService().Initialize(); }
    // The service is already gone here, so the player's event must no longer call into it.
    user.OnContentChanged.Invoke();
  }
  // Both players are destroyed by now, and the context must not go on pointing to one.
  EconomyContext::Current() = EconomyContext{};
}

}  // namespace
}  // namespace game
