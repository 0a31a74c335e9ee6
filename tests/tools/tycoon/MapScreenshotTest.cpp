// The map as the real game shows it, headless, against the devserver on loopback.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/render/PixelImage.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/tools/devserver/DevServerConfigFile.h"
#include "tests/tools/devserver/DevServerProcess.h"
#include "tests/tools/tycoon/TycoonProcess.h"

namespace {

using tests::DevServerProcess;
using tests::TycoonProcess;

// The map's placeholder colours.
constexpr engine::Color Road{0.42f, 0.42f, 0.46f, 1.0f};
constexpr engine::Color Grass{0.52f, 0.78f, 0.38f, 1.0f};

bool Near(const engine::Color& a, const engine::Color& b) {
  return std::abs(a.r - b.r) < 0.03f && std::abs(a.g - b.g) < 0.03f && std::abs(a.b - b.b) < 0.03f;
}

// The share of sampled pixels of that colour.
double Share(const engine::PixelImage& shot, const engine::Color& color) {
  int matching = 0;
  int sampled = 0;
  for (int y = 0; y < shot.height; y += 8) {
    for (int x = 0; x < shot.width; x += 8) {
      matching += Near(shot.GetPixel(x, y), color) ? 1 : 0;
      ++sampled;
    }
  }
  return static_cast<double>(matching) / sampled;
}

TEST(TycoonMap, ANewPlayerSeesTheRoadWithItsSites) {
  TempFolder folder;
  DevServerProcess server((folder / "devserver.sqlite").string(), tests::WriteDebugDevServerConfig(folder.path()));
  ASSERT_NE(server.Port(), 0);
  const std::string shot = (folder / "map.png").string();
  TycoonProcess game(folder.path(), server.Domain(), {"--seconds", "5", "--screenshot", shot});
  EXPECT_EQ(game.Wait(), 0);
  const engine::PixelImage image = engine::PixelImage::Load(shot);
  ASSERT_EQ(image.width, 1080) << game.Log();
  // By then the goal HUD and the first goal's new-goal dialog cover part of the map.
  EXPECT_GT(Share(image, Road), 0.05) << "the road shows";
  EXPECT_GT(Share(image, Grass), 0.2) << "the grass beside it shows";
  EXPECT_EQ(game.Log().find("screen has no view template"), std::string::npos) << game.Log();
}

}  // namespace
