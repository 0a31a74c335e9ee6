// The HUD's buttons as the real game shows them, headless, against the devserver on loopback.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "engine/render/PixelImage.h"
#include "game/core/DateTime.h"
#include "game/core/TimeSpan.h"
#include "game/player/SaveJsonWriter.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/tools/devserver/DevServerProcess.h"
#include "tests/tools/tycoon/SaveFile.h"
#include "tests/tools/tycoon/TycoonProcess.h"

namespace {

using tests::DevServerProcess;
using tests::TycoonProcess;

// Places on the 1080 x 1920 screen (pixels, y down) where the game draws them.
struct Box {
  int left;
  int top;
  int size;
};
// Left of the video button's icon, where only its glow reaches.
constexpr Box VideoGlow{20, 475, 10};
constexpr Box SpecialDeal{50, 620, 120};
constexpr Box StoreRedDot{918, 1698, 14};
constexpr Box FreeBoxBubble{800, 1580, 80};

// The first season's deal shown once business 3 has its customers.
constexpr int ShippedDeal = 11;

// Of every other pixel of the box, the share the test holds for.
template <class Test>
double Sampled(const Box& box, Test test) {
  int hits = 0;
  int sampled = 0;
  for (int y = box.top; y < box.top + box.size; y += 2) {
    for (int x = box.left; x < box.left + box.size; x += 2) {
      hits += test(x, y) ? 1 : 0;
      ++sampled;
    }
  }
  return static_cast<double>(hits) / sampled;
}
template <class Test>
double ShareIn(const engine::PixelImage& shot, const Box& box, Test test) {
  return Sampled(box, [&](int x, int y) { return test(shot.GetPixel(x, y)); });
}
// The share of the box's pixels that differ between two shots.
double ChangedIn(const engine::PixelImage& a, const engine::PixelImage& b, const Box& box) {
  return Sampled(box, [&](int x, int y) { return a.GetPixel(x, y) != b.GetPixel(x, y); });
}
bool Yellow(const engine::Color& c) { return c.r > 0.4f && c.g > 0.35f && c.b < c.r * 0.7f; }
bool Red(const engine::Color& c) { return c.r > 0.7f && c.g < 0.35f && c.b < 0.35f; }

std::string SaveTime(game::DateTime time) {
  std::string text;
  game::SaveJsonWriter::AppendDateTime(text, time);
  return text;
}

// Runs the game for a few seconds and loads the picture of its last frame, also kept in the
// temporary folder to look at.
engine::PixelImage Shoot(const TempFolder& folder, const DevServerProcess& server, const std::string& name) {
  const std::string shot = (folder / name).string();
  TycoonProcess game(folder.path(), server.Domain(), {"--seconds", "3", "--screenshot", shot}, name + ".log");
  EXPECT_EQ(game.Wait(), 0);
  std::error_code ignored;
  std::filesystem::copy_file(shot, std::filesystem::temp_directory_path() / ("tycoon_" + name),
                             std::filesystem::copy_options::overwrite_existing, ignored);
  return engine::PixelImage::Load(shot);
}

TEST(TycoonHud, TheVideoAndDealButtonsAndTheStoresRedDotFollowWhatTheSaveHolds) {
  TempFolder folder;
  DevServerProcess server((folder / "devserver.sqlite").string());
  ASSERT_NE(server.Port(), 0);
  // A new player: the double-cash offer glows, no deal is on, the store is locked.
  const engine::PixelImage offer = Shoot(folder, server, "hud_offer.png");
  ASSERT_EQ(offer.width, 1080);
  EXPECT_GT(ShareIn(offer, VideoGlow, Yellow), 0.8);
  EXPECT_EQ(ShareIn(offer, StoreRedDot, Red), 0);

  // Back with double cash running, the first deal on offer, and the store and its free box open.
  tests::SaveFile save(folder / "data");
  auto json = save.Read();
  ASSERT_TRUE(json);
  const game::DateTime now = game::DateTime::FromTimePoint(std::chrono::system_clock::now());
  auto& town = (*json)["PermanentUserData"];
  town["DoubleCashEndTime"] = SaveTime(now + game::TimeSpan::FromHours(3));
  town["LastActiveSpecialDeal"]["SpecialDealID"] = ShippedDeal;
  town["LastActiveSpecialDeal"]["ExpiredDateTime"] = SaveTime(now + game::TimeSpan::FromHours(1));
  (*json)["FeatureSwitcher"]["IsStoreGalleryUnlocked"] = true;
  (*json)["FeatureSwitcher"]["IsFreeBoxUnlocked"] = true;
  ASSERT_TRUE(save.Write(*json));

  const engine::PixelImage running = Shoot(folder, server, "hud_running.png");
  ASSERT_EQ(running.width, 1080);
  EXPECT_EQ(ShareIn(running, VideoGlow, Yellow), 0) << "counting down instead";
  EXPECT_GT(ChangedIn(offer, running, SpecialDeal), 0.3) << "the deal's button shows";
  EXPECT_GT(ShareIn(running, StoreRedDot, Red), 0.8) << "a free box to open";
  EXPECT_GT(ChangedIn(offer, running, FreeBoxBubble), 0.3) << "its bubble over the store";
}

}  // namespace
