// The map as the real game shows it, headless, against the devserver on loopback.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/PixelImage.h"
#include "game/map/MapTemplateParts.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/tools/devserver/DevServerConfigFile.h"
#include "tests/tools/devserver/DevServerProcess.h"
#include "tests/tools/tycoon/MapShots.h"
#include "tests/tools/tycoon/TycoonProcess.h"

namespace {

using game::MapTemplateParts;
using tests::DevServerProcess;
using tests::Share;
using tests::TycoonProcess;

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
  EXPECT_GT(Share(image, MapTemplateParts::RoadColor), 0.05) << "the road shows";
  EXPECT_GT(Share(image, MapTemplateParts::GrassColor), 0.2) << "the grass beside it shows";
  EXPECT_EQ(game.Log().find("screen has no view template"), std::string::npos) << game.Log();
}

}  // namespace
