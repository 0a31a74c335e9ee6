// Taps that reach the sites through the pointer events, past the map's scroll view.
#include <gtest/gtest.h>

#include "engine/input/ScriptedInput.h"
#include "engine/ui/ScriptedObjectInput.h"
#include "game/economy/MultiBuyService.h"
#include "game/ui/ScreenManager.h"
#include "tests/game/map/MapFixture.h"

namespace game {
namespace {

using testing::MapFixture;

class MapPointerTest : public MapFixture {
 protected:
  void Tap(const engine::SceneObject& object) {
    const std::optional<engine::Vector2> point = engine::ScriptedObjectInput::ScreenCenter(object);
    ASSERT_TRUE(point);
    engine::ScriptedInput::Tap(*point);
    engine::Application::RunFrames(3);
  }
};

TEST_F(MapPointerTest, TheBottomSiteIsBuiltBoughtAndCollectedByTaps) {
  MultiBuyService::Instance().Initialize();
  BuildMap(1);
  Business& business = MapBusiness();
  SetCash(business.BuildCost() + 1e4);
  engine::Application::StepFrame();
  Tap(Site(0)._buildButton->sceneObject());
  ASSERT_TRUE(business.IsBuilt());
  // The new business's dialog comes first; the build effect waits for its close.
  if (DialogBase* unlocked = ScreenManager::Instance().GetDialog(DialogID_NewBusinssDialog)) {
    unlocked->Close();
  }
  engine::Application::RunFrames(BuildEffectFrames);
  Tap(Site(0)._buyButton->sceneObject());
  EXPECT_EQ(business.CustomerCount(), 2);
  Run(TimeSpan::FromSeconds(61));
  ASSERT_TRUE(Site(0)._collectionButton->sceneObject().activeSelf());
  const double before = Cash();
  Tap(Site(0)._collectionButton->sceneObject());
  EXPECT_DOUBLE_EQ(Cash() - before, business.ProductionRevenue());
}

}  // namespace
}  // namespace game
