/*
 * Runs the reward video manager through the helper against scripted networks whose fill, delay,
 * capacity and way of closing each test chooses. Time moves only in Frame and Frames, so load
 * time-outs and the play guard can be checked just before and just after their limits. A typical
 * test adds networks, starts a configuration, steps frames for the answers, plays, and steps again
 * for the callbacks. Results are read from the recorded calls, the networks' own load and play
 * lists, and the state kept for each unit.
 */
#include "game/ads/mediation/VnRewardVideoManager.h"

#include <gtest/gtest.h>

#include "engine/app/Time.h"
#include "tests/game/ads/AdsFixture.h"

namespace game::testing {
namespace {

using Load = ScriptedAdTurk::Load;
using Show = ScriptedAdTurk::Show;

class VnRewardVideoManagerTest : public AdsFixture {
 protected:
  VnRewardVideoManager& Core() { return VnRewardVideoManager::Instance(); }
  // Looks the state up by network and id together, since the same id on another network is a
  // separate unit.
  PlacementIDState StateOf(LumoVideoAdType network, const std::string& id) {
    return Core().WorkDispatcher().RequestState().State(network, id);
  }
};

TEST_F(VnRewardVideoManagerTest, FirstNetworkWithoutFillGivesWayToTheSecond) {
  // The script must be set before StartVideo, because the start already sends the first loads.
  AddNetwork(LumoVideoAdType::admob).load = Load::NoFill;
  ScriptedAdTurk& vungle = AddNetwork(LumoVideoAdType::vungle);
  vungle.latencySeconds = 2;
  LumoVideoAdsHelper& helper = StartVideo({"admob#unit-a#3", "vungle#unit-b#3"});
  EXPECT_FALSE(helper.IsVideoReady("global", "DoubleCash", false));

  // Just past the 2 s vungle needs for its answer; by then admob's refusal has put unit-a into
  // CalmDown.
  Frames(2.25);
  EXPECT_EQ(StateOf(LumoVideoAdType::admob, "unit-a"), PlacementIDState::CalmDown);
  ASSERT_TRUE(helper.IsVideoReady("global", "DoubleCash", false));
  helper.PlayVideo("DoubleCash", "global");
  Frame();

  EXPECT_EQ(vungle.plays, std::vector<std::string>{"unit-b"});
  EXPECT_TRUE(Called("will play vungle unit-b"));
  EXPECT_TRUE(Called("finished vungle unit-b rewarded"));
  EXPECT_EQ(offMainThread, 0);
}

TEST_F(VnRewardVideoManagerTest, SilentNetworkTimesOutAndTheNextNetworkIsTried) {
  AddNetwork(LumoVideoAdType::admob).load = Load::Silent;
  ScriptedAdTurk& vungle = AddNetwork(LumoVideoAdType::vungle);
  vungle.limit = 0;  // busy at start: only a later request pass loads it
  LumoVideoAdsHelper& helper = StartVideo({"admob#unit-a#3", "vungle#unit-b#3"});
  // Room is given back only after the start, so a load of unit-b can come only from a later pass.
  vungle.limit = 3;

  // A quarter second short of the 60 s limit: unit-a still counts as requesting and vungle has not
  // been asked.
  Frames(59.75);
  EXPECT_EQ(StateOf(LumoVideoAdType::admob, "unit-a"), PlacementIDState::Requesting);
  EXPECT_TRUE(vungle.loads.empty());

  // The total is now 60.25 s. The time-out moves unit-a to CalmDown and the pass that follows
  // loads unit-b.
  Frames(0.5);
  EXPECT_EQ(StateOf(LumoVideoAdType::admob, "unit-a"), PlacementIDState::CalmDown);
  EXPECT_TRUE(Logged("admob gave no answer to the load of unit-a in 60 s"));
  EXPECT_EQ(vungle.loads, std::vector<std::string>{"unit-b"});
  Frame();
  ASSERT_TRUE(helper.IsVideoReady("global", "FreeBonus", false));
  helper.PlayVideo("FreeBonus", "global");
  Frame();
  EXPECT_TRUE(Called("finished vungle unit-b rewarded"));
}

TEST_F(VnRewardVideoManagerTest, LateFillAfterTheTimeOutIsStillPlayed) {
  ScriptedAdTurk& admob = AddNetwork(LumoVideoAdType::admob);
  // The answer comes 1 s after the 60 s limit. At 60.5 s the unit has timed out, and at 61.5 s the
  // late fill takes it from CalmDown back to Idle with a playable ad.
  admob.latencySeconds = 61;
  LumoVideoAdsHelper& helper = StartVideo({"admob#unit-a#3"});
  Frames(60.5);
  EXPECT_EQ(StateOf(LumoVideoAdType::admob, "unit-a"), PlacementIDState::CalmDown);
  Frames(1);
  EXPECT_EQ(StateOf(LumoVideoAdType::admob, "unit-a"), PlacementIDState::Idle);
  EXPECT_TRUE(helper.IsVideoReady("global", "DoubleCash", false));
}

// One play guard case: the scaled time gone by is timeScale times unscaledSecondsAfterStart, and
// the second play passes once that reaches 5.
struct GuardCase {
  float timeScale;
  double unscaledSecondsAfterStart;
  bool secondPlayPasses;
};

class VnRewardVideoPlayGuardTest : public VnRewardVideoManagerTest, public ::testing::WithParamInterface<GuardCase> {};

TEST_F(VnRewardVideoManagerTest, LateFailureAfterTheTimeOutIsNotCountedTwice) {
  ScriptedAdTurk& admob = AddNetwork(LumoVideoAdType::admob);
  admob.load = Load::NoFill;
  admob.latencySeconds = 61;
  LumoVideoAdsHelper& helper = LumoVideoAdsHelper::Instance();
  helper.InitializeBuilder<LumoVideoAdBuilder>();
  LumoVideoInitializationModel model = Model({"admob#unit-a#3"});
  // The limit has to be in the model before the start, so the steps are written out here instead
  // of using StartVideo. The time-out at 60 s is the first failure; if the refusal at 61 s were
  // counted as a second one, the unit would reach the limit of 2 and leave CalmDown.
  model.SDKs.admob->id_max_continous_failure_count = 2;
  helper.StartVideo(model);
  Frames(61.5);
  EXPECT_EQ(StateOf(LumoVideoAdType::admob, "unit-a"), PlacementIDState::CalmDown);
}

// A start that never closes holds a second play for 5 s of scaled game time.
TEST_P(VnRewardVideoPlayGuardTest, SecondPlayPassesFiveScaledSecondsAfterTheStart) {
  const GuardCase c = GetParam();
  AddNetwork(LumoVideoAdType::admob).show = Show::NeverClose;
  // Two units are needed: unit-a is taken by the first play and never closes, so only unit-b can
  // show that the second play passed.
  LumoVideoAdsHelper& helper = StartVideo({"admob#unit-a#3", "admob#unit-b#3"});
  Frame();
  helper.PlayVideo("DoubleCash", "global");
  engine::Time::SetTimeScale(c.timeScale);
  Frames(c.unscaledSecondsAfterStart);
  ASSERT_TRUE(Called("will play admob unit-a"));
  // Clears the record so that the checks below see the second play alone.
  calls.clear();
  helper.PlayVideo("DoubleCash", "global");
  // The refusal is reported inside PlayVideo itself, while an accepted play shows up in the calls
  // only after the next frame.
  EXPECT_EQ(Called("will play count dummy error already a playing video"), !c.secondPlayPasses);
  Frame();
  EXPECT_EQ(Called("will play admob unit-b"), c.secondPlayPasses);
}

// Scaled times are 1 * 1 = 1, 1 * 4.75 = 4.75 and 1 * 5 = 5, so exactly 5 passes. At double speed
// 2 * 2.5 = 5 passes as well, and at scale 0 even 30 s count as 0 and the guard stays shut.
INSTANTIATE_TEST_SUITE_P(Cases, VnRewardVideoPlayGuardTest,
                         ::testing::Values(GuardCase{1, 1, false}, GuardCase{1, 4.75, false}, GuardCase{1, 5, true},
                                           GuardCase{2, 2.5, true}, GuardCase{0, 30, false}));

// A close ends the guard without waiting for the 5 s: the second play follows one frame later and
// still gets unit-b. Skip closes without a reward, so closing alone is enough.
TEST_F(VnRewardVideoManagerTest, CloseOpensTheGuardAtOnce) {
  AddNetwork(LumoVideoAdType::admob).show = Show::Skip;
  LumoVideoAdsHelper& helper = StartVideo({"admob#unit-a#3", "admob#unit-b#3"});
  Frame();
  helper.PlayVideo("DoubleCash", "global");
  Frame();
  EXPECT_TRUE(Called("finished admob unit-a no reward"));
  helper.PlayVideo("DoubleCash", "global");
  Frame();
  EXPECT_TRUE(Called("finished admob unit-b no reward"));
}

TEST_F(VnRewardVideoManagerTest, PlayWithNothingCachedReportsTheDummyPlay) {
  AddNetwork(LumoVideoAdType::admob).load = Load::Silent;
  LumoVideoAdsHelper& helper = StartVideo({"admob#unit-a#3"});
  calls.clear();
  helper.PlayVideo("DoubleCash", "global");
  // The failed play reports the loading status twice before the dummy error, and all of it arrives
  // before any frame is stepped.
  EXPECT_EQ(calls, (std::vector<std::string>{"status global loading", "status global loading",
                                             "will play count dummy error did not find a playable video"}));
}

TEST_F(VnRewardVideoManagerTest, TakingTheLastAdMakesTheFormatNotReady) {
  AddNetwork(LumoVideoAdType::admob).show = Show::NeverClose;
  LumoVideoAdsHelper& helper = StartVideo({"admob#unit-a#1"});
  Frame();
  ASSERT_TRUE(helper.IsVideoReady("global", "DoubleCash", false));
  calls.clear();
  helper.PlayVideo("DoubleCash", "global");
  // The ad leaves the cache when it is taken, not when it closes, so the status changes within
  // PlayVideo. The cap of 1 means no reload can make the format ready again.
  EXPECT_EQ(calls, std::vector<std::string>{"status global loading"});
  EXPECT_FALSE(helper.IsVideoReady("global", "DoubleCash", false));
}

TEST_F(VnRewardVideoManagerTest, PlayTakesTheFirstCachedUnitInConfigurationOrder) {
  AddNetwork(LumoVideoAdType::vungle).load = Load::Silent;
  ScriptedAdTurk& admob = AddNetwork(LumoVideoAdType::admob);
  LumoVideoAdsHelper& helper = StartVideo({"vungle#unit-a#3", "admob#unit-b#3", "admob#unit-c#3"});
  Frame();
  // Unit-a is first in the list but never filled, so the first unit with an ad is unit-b. Taking
  // it moves unit-c to the top.
  EXPECT_EQ(Core().GetTopPriorityReadyPlacementId("global"), "unit-b");
  helper.PlayVideo("DoubleCash", "global");
  EXPECT_EQ(admob.plays, std::vector<std::string>{"unit-b"});
  EXPECT_EQ(Core().GetTopPriorityReadyPlacementId("global"), "unit-c");
}

TEST_F(VnRewardVideoManagerTest, UnitOnlyUnderNegativeIsPlayedWithoutMakingTheFormatReady) {
  AddNetwork(LumoVideoAdType::vungle).load = Load::Silent;
  ScriptedAdTurk& admob = AddNetwork(LumoVideoAdType::admob);
  // The second list is the negative placement; its unit takes part in choosing an ad but not in
  // the ready status.
  LumoVideoAdsHelper& helper = StartVideo({"vungle#unit-g#1"}, {"admob#unit-n#1"});
  EXPECT_TRUE(admob.loads.empty());  // only "global" is requested
  // The network reports an ad nobody asked for, which is the only way unit-n can get into the
  // cache here.
  admob.Announce("unit-n");
  Frame();
  EXPECT_FALSE(helper.IsVideoReady("global", "DoubleCash", false));
  EXPECT_TRUE(Called("status global loading"));
  EXPECT_EQ(Core().GetTopPriorityReadyPlacementId("global"), "unit-n");
  helper.PlayVideo("DoubleCash", "global");
  Frame();
  EXPECT_TRUE(Called("finished admob unit-n rewarded"));
}

TEST_F(VnRewardVideoManagerTest, UnitThatCannotPlayIsDroppedAndTheNextIsPlayed) {
  ScriptedAdTurk& admob = AddNetwork(LumoVideoAdType::admob);
  LumoVideoAdsHelper& helper = StartVideo({"admob#unit-a#3", "admob#unit-b#3"});
  Frame();
  // The network can no longer play unit-a although the cache still lists it. The play must find
  // this out, drop the entry and go on to unit-b within the same call.
  admob.Expire("unit-a");
  helper.PlayVideo("DoubleCash", "global");
  EXPECT_EQ(admob.plays, std::vector<std::string>{"unit-b"});
  EXPECT_FALSE(Core().WorkDispatcher().Cache().HasCacheAtPlacementId(LumoVideoAdType::admob, "unit-a"));
}

TEST_F(VnRewardVideoManagerTest, SameIdOnTwoNetworksIsTwoUnits) {
  ScriptedAdTurk& admob = AddNetwork(LumoVideoAdType::admob);
  ScriptedAdTurk& vungle = AddNetwork(LumoVideoAdType::vungle);
  LumoVideoAdsHelper& helper = StartVideo({"admob#shared#1", "vungle#shared#1"});
  EXPECT_EQ(admob.loads, std::vector<std::string>{"shared"});
  EXPECT_EQ(vungle.loads, std::vector<std::string>{"shared"});
  Frame();
  helper.PlayVideo("DoubleCash", "global");
  Frame();
  EXPECT_TRUE(Called("finished admob shared rewarded"));
  // admob's cap is used up; vungle's unit of the same id still has its show.
  EXPECT_TRUE(helper.IsVideoReady("global", "DoubleCash", false));
  helper.PlayVideo("DoubleCash", "global");
  Frame();
  EXPECT_TRUE(Called("finished vungle shared rewarded"));
}

TEST_F(VnRewardVideoManagerTest, NetworkNeverInitialisedIsNeitherLoadedNorPlayed) {
  ScriptedAdTurk& admob = AddNetwork(LumoVideoAdType::admob);
  LumoVideoAdsHelper::Instance().InitializeBuilder<LumoVideoAdBuilder>();
  LumoVideoInitializationModel model = Model({"admob#unit-a#3"});
  // The network object stays registered and the placement still names its unit; only the SDK
  // settings are gone, so it is never initialised.
  model.SDKs.admob.reset();
  LumoVideoAdsHelper::Instance().StartVideo(model);
  EXPECT_TRUE(admob.loads.empty());
  EXPECT_EQ(admob.initCount, 0);
  EXPECT_TRUE(Logged("not loading admob unit unit-a: the network was never initialised"));

  // An ad its network announced on its own is not played either.
  Core().videoLoaded(LumoVideoAdType::admob, "unit-a");
  LumoVideoAdsHelper::Instance().PlayVideo("DoubleCash", "global");
  EXPECT_TRUE(admob.plays.empty());
  EXPECT_TRUE(Logged("not playing admob unit unit-a: the network was never initialised"));
}

TEST_F(VnRewardVideoManagerTest, OperationsBeforeAnyConfigurationDoNothing) {
  Core().StartRequest();
  // The manager takes the placement first and the scene second, the reverse of the helper's
  // PlayVideo.
  Core().PlayVideo("global", "DoubleCash");
  EXPECT_TRUE(Logged("【LumoAdLog:VideoStrategy】:No Video Config"));
  EXPECT_EQ(Core().videoStatus(), VnRewardVideoStatus::Loading);
}

}  // namespace
}  // namespace game::testing
