#include "game/online/AppsFlyerTrackerCallbacks.h"

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/scene/SceneObject.h"
#include "game/online/AppsFlyerDataManager.h"
#include "game/online/analytics/KoEventTestHost.h"
#include "platform/attribution/AttributionStandIn.h"
#include "tests/platform/TempDataFolder.h"

namespace game {
namespace {

class AppsFlyerTrackerCallbacksTest : public ::testing::Test {
 protected:
  AppsFlyerTrackerCallbacksTest() { attribution.Reset(); }
  ~AppsFlyerTrackerCallbacksTest() override { attribution.Reset(); }

  platform::testing::TempDataFolder folder;
  KoEventSystem::testing::FakeDevice device;  // a clean engine and a store
  AppsFlyerDataManager manager{*device.store};
  platform::AttributionStandIn& attribution = platform::AttributionStandIn::Instance();
};

TEST_F(AppsFlyerTrackerCallbacksTest, ConversionOfTheStartedTrackerReachesTheDataManagerInTheNextFrame) {
  attribution.SetConversion({false, "ads_net", "c9", "", ""});
  int loaded = 0;
  manager.CategoryLoadedCallBack.Add([&loaded] { ++loaded; });
  const auto callbacks = AppsFlyerTrackerCallbacks::StartTracker(manager);
  ASSERT_TRUE(callbacks);
  EXPECT_EQ(callbacks->sceneObject().name(), "AppsFlyerTrackerCallbacks");
  EXPECT_EQ(loaded, 0);
  engine::Application::StepFrame();
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(manager.UserCategory(), "Non-organic");
  EXPECT_EQ(manager.MediaSource(), "ads_net");
  // A further frame must not deliver the same conversion again.
  engine::Application::StepFrame();
  EXPECT_EQ(loaded, 1);
}

TEST_F(AppsFlyerTrackerCallbacksTest, ConversionAfterTheObjectIsGoneIsDropped) {
  const auto callbacks = AppsFlyerTrackerCallbacks::StartTracker(manager);
  // Removes the receiver before the frame that would deliver to it. The key missing from the store
  // shows that the manager got nothing.
  engine::Application::ResetForTests();  // every object destroyed
  engine::Application::StepFrame();
  EXPECT_FALSE(callbacks);
  EXPECT_FALSE(device.store->Has("unity_apps_flyer_conversion_data"));
}

}  // namespace
}  // namespace game
