// The debug tools play the game by themselves: the tutorial guide stays out of their way.
#include <gtest/gtest.h>

#include <vector>

#include "game/debug/GMHelper.h"
#include "game/debug/simulator/SimulateActionService.h"
#include "game/guide/GuideService.h"
#include "tests/game/services/TimedServicesFixture.h"

namespace game {
namespace {

class GuideSwitchTest : public testing::TimedServicesFixture {
 protected:
  // The timed services must be running before either tool plays, as both act on the live season.
  void SetUp() override {
    TimedServicesFixture::SetUp();
    StartTimedServices();
  }
};

TEST_F(GuideSwitchTest, TheSeasonSkipSwitchesTheGuideOffWhileItPlaysAndOnAtItsEnd) {
  // The switch is sampled inside the ascension event, because it is already on again when
  // GoToSeason returns.
  std::vector<bool> whilePlaying;
  user->OnAscensionStarted.Add([&] { whilePlaying.push_back(GuideService::Instance().GuideSwitch()); });
  // This forward move ascends without asking whether the season is complete. Going from season 1
  // to 2 takes one move, hence exactly one sample, and the backward move is not needed.
  GMHelper::Moves() = {[this] { user->ResetOnAscension(user->CurrentUserVariedData()->ActiveSeasonIndex() + 1); }, nullptr};
  GMHelper::Instance().GoToSeason(2);
  GMHelper::Moves() = {};
  EXPECT_EQ(whilePlaying, std::vector<bool>{false});
  EXPECT_TRUE(GuideService::Instance().GuideSwitch());
}

TEST_F(GuideSwitchTest, TheAutoplaySwitchesTheGuideOffForGood) {
  Simulate::SimulateActionService& service = Simulate::SimulateActionService::Instance();
  service.Start(Simulate::SimulateConfig{});
  // Stopped at once, before a frame is run: starting alone switches the guide off, and stopping
  // does not bring it back.
  service.Stop();
  EXPECT_FALSE(GuideService::Instance().GuideSwitch());
}

}  // namespace
}  // namespace game
