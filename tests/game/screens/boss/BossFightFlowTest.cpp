/*
 * Drives the boss fight flow without playing a fight: the tests raise the fight dialog's own
 * events by hand and watch what the flow does next. A successful end leads to the box dialog, and
 * the claim belongs to that box. Closings are logged by dialog id, so the tests can check their
 * order as well as their number.
 */
#include "game/screens/boss/BossFightFlow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/screens/boss/BossFightDialog.h"
#include "game/screens/lumobox/LumoBoxDialog.h"
#include "game/services/BossService.h"
#include "tests/game/screens/FlowTestFixture.h"

namespace game {
namespace {

class BossFightFlowTest : public testing::FlowTest<BossFightFlow> {};

TEST_F(BossFightFlowTest, BossFightRelaysItsStartAndItsEndOpensTheBoxWithTheClaim) {
  Register<BossFightDialog>(DialogID_BossFightDialog);
  Register<LumoBoxDialog>(DialogID_LumoBoxDialog);
  BuildScreens();
  std::vector<std::string> log;
  flow->OnBossFightStartCallback.Add([&](BossFightDialog&) { log.push_back("start"); });
  manager->onDialogClosed.Add([&](DialogID id) { log.push_back("closed " + std::to_string(id)); });

  flow->StartBossFight();
  auto* fight = manager->GetDialog<BossFightDialog>(DialogID_BossFightDialog);
  ASSERT_NE(fight, nullptr);
  EXPECT_FALSE(manager->MapScreen()->sceneObject().activeSelf());  // full screen
  fight->OnBossFightStart.Invoke(*fight);
  // The box (13) closes before the fight (12), so the flow closes the fight only after the box is
  // done.
  fight->OnBossFightSuccFinished.Invoke(*fight);
  // The bare town's boss reward has no items: its box claims it and closes at once.
  EXPECT_EQ(log, (std::vector<std::string>{"start", "closed 13", "closed 12"}));
  EXPECT_EQ(BossService::Instance().CurrentStageIndex(), 0);

  // The closed fight no longer answers its end.
  fight->OnBossFightSuccFinished.Invoke(*fight);
  EXPECT_EQ(log.size(), 3u);
  EXPECT_EQ(manager->GetDialog(DialogID_LumoBoxDialog), nullptr);
}

TEST_F(BossFightFlowTest, BossFightWhoseBoxTemplateIsNoBoxClosesTheFightAndClaimsNothing) {
  Register<BossFightDialog>(DialogID_BossFightDialog);
  // A plain DialogBase under the box's id makes the typed opening fail. The flow must then leave
  // neither dialog open, or the player would be stuck behind a finished fight.
  Register<DialogBase>(DialogID_LumoBoxDialog);
  flow->StartBossFight();
  auto* fight = manager->GetDialog<BossFightDialog>(DialogID_BossFightDialog);
  ASSERT_NE(fight, nullptr);
  fight->OnBossFightSuccFinished.Invoke(*fight);
  EXPECT_FALSE(manager->IsAnyDialogOpen());
  EXPECT_TRUE(Logged("dialog 13 is not of the kind its opener expects"));
  // The stage index moves only with the claim.
  EXPECT_EQ(BossService::Instance().CurrentStageIndex(), 0);
}

}  // namespace
}  // namespace game
