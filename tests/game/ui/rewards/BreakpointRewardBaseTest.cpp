/*
 * Shows breakpoint rewards over the map and follows each view from its pop to its landing, alone
 * and as part of an ordered HUD sequence. DialogUtils starts a single view, which FlyingView then
 * finds in the loot layer, while the HUD plays a whole reward list and clears one currency offset
 * as each item ends. The finish callback is what moves a sequence on, so it is also checked for a
 * view destroyed in mid-flight.
 */
#include "game/ui/rewards/BreakpointRewardBase.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/app/Application.h"
#include "engine/scene/ObjectLifetime.h"
#include "game/ui/DialogUtils.h"
#include "game/ui/ScreenFlow.h"
#include "game/ui/hud/ColaBar.h"
#include "game/ui/hud/CurrencyOffsetService.h"
#include "game/ui/hud/HudManager.h"
#include "game/ui/loot/LootHudManager.h"
#include "tests/game/screens/FlowTestFixture.h"

namespace game {
namespace {

// Currency items use id 1 for cash, with a double amount, and id 3 for cola, with a 32-bit
// integer.
RewardItem Item(PropType type, int id, RewardItem::Amount amount) {
  RewardItem item;
  item.PropType = type;
  item.RewardId = id;
  item.RewardAmount = amount;
  return item;
}

// The HUD over the map, where the breakpoint views fly.
class BreakpointRewardTest : public testing::FlowTest<ScreenFlow> {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    CurrencyOffsetService::Instance().Initialize(user);
    BuildScreens();
    engine::Application::StepFrame();
    hud = HudManager::Instance();
    ASSERT_TRUE(hud);
  }
  static engine::Ref<BreakpointRewardBase> FlyingView() {
    engine::SceneObject& layer = LootHudManager::Instance()->sceneObject();
    // Looks at the layer's direct children and returns the first view, so a test that wants a
    // particular one must let earlier views finish. With none in flight the reference is empty.
    for (std::size_t i = 0; i < layer.childCount(); ++i) {
      if (engine::Ref<BreakpointRewardBase> view = layer.GetChild(i)->GetComponent<BreakpointRewardBase>()) {
        return view;
      }
    }
    return {};
  }

  engine::Ref<HudManager> hud;
};

TEST_F(BreakpointRewardTest, AColaRewardPopsFliesIntoTheColaBarInTwoSecondsAndPulsesIt) {
  int landedAt = -1;
  int frame = 0;
  // The callback captures the frame counter by reference, so it stores the frame in which the view
  // landed.
  DialogUtils::ShowBreakPointReward(Item(PropType::Currency, 3, std::int32_t{25}), {0, 0, 0}, [&] { landedAt = frame; });
  engine::Ref<BreakpointRewardBase> view = FlyingView();
  ASSERT_TRUE(view);
  EXPECT_EQ(view->_rewardNumText->text, "x25");
  for (frame = 1; frame <= 90 && landedAt < 0; ++frame) {
    engine::Application::StepFrame();
  }
  // At thirty frames a second, the two seconds come to frame 60, with two frames of slack either
  // way.
  EXPECT_NEAR(landedAt, 60, 2) << "one second of pop, one of flight";
  EXPECT_TRUE(hud->_colaBar->IsPulsing());
  // Sixteen frames are just over the half second of the pulse.
  engine::Application::RunFrames(16);
  EXPECT_FALSE(hud->_colaBar->IsPulsing()) << "one pulse of half a second";
}

TEST_F(BreakpointRewardTest, CardRewardsShowTheirCount) {
  struct Case {
    PropType type;
    int amount;
    const char* text;
  };
  for (const Case c : {Case{PropType::BusinessCard, 3, "x3"}, Case{PropType::CharacterCard, 1, "x1"}}) {
    DialogUtils::ShowBreakPointReward(Item(c.type, 1, std::int32_t{c.amount}), {0, 0, 0}, nullptr);
    engine::Ref<BreakpointRewardBase> view = FlyingView();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->_rewardNumText->text, c.text);
    // Seventy frames outlast the 60 of a view, so the next round finds its own card and not this
    // one.
    engine::Application::RunFrames(70);
  }
}

TEST_F(BreakpointRewardTest, AViewDestroyedBeforeItLandsStillCallsBack) {
  bool finished = false;
  DialogUtils::ShowBreakPointReward(Item(PropType::BusinessCard, 1, std::int32_t{2}), {0, 0, 0}, [&finished] { finished = true; });
  engine::Application::RunFrames(10);
  // Ten frames in, the view is still in its first second, so the callback can come from its
  // destruction but not from a landing.
  engine::Destroy(engine::Ref<engine::SceneObject>(&FlyingView()->sceneObject()));
  engine::Application::StepFrame();
  EXPECT_TRUE(finished) << "the HUD's sequence goes on";
}

TEST_F(BreakpointRewardTest, AnOrderedSequenceWaitsForEachViewAndFlight) {
  RewardInfo reward;
  reward.RewardItems = {Item(PropType::BusinessCard, 1, std::int32_t{2}), Item(PropType::Currency, 1, 500.0),
                        Item(PropType::Currency, 3, std::int32_t{4})};
  auto& offsets = CurrencyOffsetService::Instance();
  const int cash = offsets.AddCurrencyOffset(UserData::Currency::Cash, -500, CurrencyOffset::NO_GROUP_ID);
  const int cola = offsets.AddCurrencyOffset(UserData::Currency::Cola, -4, CurrencyOffset::NO_GROUP_ID);
  // The card has no currency to hold back, so -1 fills its place and keeps the groups lined up
  // with the items.
  hud->PlayRewardAnimOrder(&reward, {-1, cash, cola}, engine::Vector3{});
  // 55 frames stop just short of the 60 that the card view needs, so the cash must not have
  // started to clear.
  engine::Application::RunFrames(55);
  EXPECT_EQ(offsets.GetCurrencyOffset(UserData::Currency::Cash), -500) << "the card view is still flying";
  int frames = 0;
  while (offsets.GetCurrencyOffset(UserData::Currency::Cash) != 0 && frames++ < 200) {
    engine::Application::StepFrame();
  }
  EXPECT_EQ(offsets.GetCurrencyOffset(UserData::Currency::Cola), -4) << "the cola view starts after the cash landed";
  // The cola view also takes about 60 frames: after 40 it is still flying, and after 80 it has
  // landed and its offset is gone.
  engine::Application::RunFrames(40);
  EXPECT_TRUE(FlyingView()) << "the cola view is under way";
  engine::Application::RunFrames(40);
  EXPECT_EQ(offsets.GetCurrencyOffset(UserData::Currency::Cola), 0);
}

}  // namespace
}  // namespace game
