// The booted game over the devserver's events, headless with a movable clock: an announced event
// starts, the player goes into its town from the map's event button and out again, and claims
// once after it has ended.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/json/JsonRecord.h"
#include "engine/storage/Files.h"
#include "engine/ui/UiSystem.h"
#include "game/core/DataManager.h"
#include "game/core/EventAssetService.h"
#include "game/core/TimerService.h"
#include "game/economy/EconomyContext.h"
#include "game/guide/GuideService.h"
#include "game/online/backend/LumoUserInfoCache.h"
#include "game/online/backend/NetworkExtensions.h"
#include "game/online/backend/NetworkManager.h"
#include "game/player/UserData.h"
#include "game/screens/event/ActivityProgressView.h"
#include "game/screens/event/ActivityRewardDialog.h"
#include "game/screens/event/BackToMainDialog.h"
#include "game/screens/event/EventEnterButton.h"
#include "game/screens/leaderboard/LeaderboardDialog.h"
#include "game/screens/leaderboard/LeaderboardItem.h"
#include "game/services/CashCollectionMode.h"
#include "game/services/EventBus.h"
#include "game/services/GoalService.h"
#include "game/services/event/EventService.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/UIButtonPro.h"
#include "tests/game/app/BootedGame.h"

namespace game {
namespace {

using tests::BootedGame;

// One event announced for tomorrow, two hours long, with two cash-threshold rewards.
std::string WriteAnnouncedEvent(const std::filesystem::path& folder) {
  const engine::json::Json events = engine::json::Json::array({{
      {"starts_hours", 25},
      {"lasts_hours", 2},
      {"event",
       {{"event_id", "donut_2"},
        {"title", "Donut Town"},
        {"desc", "Tomorrow's donut town."},
        {"reward_config", {{"reward_list", engine::json::Json::array()}, {"event_breakpoint_reward_list", "1:2:20;1:3:100"}}},
        {"config", {{"convert_to_cola_percent", 0.25}, {"convert_to_cola_max_amount", 500}, {"event_theme", "donut"}}}}},
  }});
  const auto path = folder / "events.json";
  engine::Files::WriteAtomic(path, engine::json::Dump(events));
  return tests::WriteDevServerConfig(folder, engine::json::Json::object(), {{"EventsFile", path.string()}});
}

class EventTownBoot : public ::testing::Test {
 protected:
  void SetUp() override {
    // The frame's UI stages, as the game's window or off-screen target has them: tweens and layout.
    engine::UiSystem::Install();
    ASSERT_TRUE(game.Boot());
  }

  static UserData& User() { return *BootedGame::Manager().UserData(); }
  static EventService& Events() { return EventService::Instance(); }
  // The devserver's clock and the game's move on together, past the given instant.
  void MovePast(std::int64_t timestampMs) {
    const std::int64_t now = EconomyContext::Current().UtcNow().ToUnixMilliseconds();
    const std::int64_t step = timestampMs - now + 60'000;
    const std::string body = "{\"advance_ms\":" + std::to_string(step) + "}";
    bool moved = false;
    NetworkManager::Instance().Post(game.Server().Domain() + "/dev/events/clock?accesskey=" +
                                        NetworkExtensions::MD5EncrptWithSand(body),
                                    body, [&](const std::string&) { moved = true; }, nullptr);
    ASSERT_TRUE(BootedGame::StepUntil([&] { return moved; }));
    BootedGame::Clock().Advance(std::chrono::milliseconds(step));
  }
  static bool Idle() { return NetworkManager::Instance().InFlightCount() == 0; }

  BootedGame game{WriteAnnouncedEvent, {"--test-controls"}};
};

TEST_F(EventTownBoot, AnAnnouncedEventStartsIsPlayedInItsTownAndPaysOnceAfterItEnds) {
  // The tutorial's guides, the event town's among them, would keep a dialog open.
  GuideService::Instance().SetGuideSwitch(false);
  UserData& user = User();
  user.FeatureSwitcher()->SetIsTimeLimitedEventUnlocked(true);
  EventBus::Instance().HandleNewEventUnlocked(EventType::TIME_LIMITED_EVENT_UNLOCKED);
  ASSERT_TRUE(BootedGame::StepUntil([] { return Events().TimedEventState() == EventState::Waiting; }));
  EXPECT_EQ(Events().TimedEvent()->event_id, "donut_2");

  // The refresh task fires at the start and finds the event running.
  MovePast(Events().TimedEvent()->start_timestamp);
  ASSERT_TRUE(BootedGame::StepUntil([] { return Events().TimedEventState() == EventState::Ongoing; }));
  const auto theme = static_cast<int>(Events().ThemeOfRecentlyEngagedEvent());
  ASSERT_EQ(theme, static_cast<int>(EventTheme::Donut));
  const std::string bundle = "event_" + std::to_string(theme);

  // Into the event town through the map's event button and the rewards' go: its bundle, the
  // player tied to the event, the first score sent.
  engine::Ref<EventEnterButton> button = engine::FindInScenes<EventEnterButton>();
  ASSERT_TRUE(button);
  ASSERT_TRUE(button->Shown());
  button->OnClick();
  auto* rewards = ScreenManager::Instance().GetDialog<ActivityRewardDialog>(DialogId_ActivityRewardDialog);
  ASSERT_NE(rewards, nullptr);
  EXPECT_EQ(rewards->Cards().size(), 2u);
  rewards->_goButton->onClick.Invoke();
  ASSERT_TRUE(BootedGame::StepUntil([&] {
    return user.ContentMode() == UserData::Content::TimeLimitedEvent && engine::FindInScenes<ActivityProgressView>();
  }));
  EXPECT_TRUE(EventAssetService::Instance().IsBundleLoaded(bundle));
  EXPECT_EQ(user.LastTimeLimitedEventData()->EventId(), "donut_2");
  ASSERT_TRUE(BootedGame::StepUntil([&] { return user.LastTimeLimitedEventData()->HasEngagedEvent(); }));

  // The event reward cards are the main town's records.
  const auto* rewardCharacters = DataManager::Instance().EventRewardCharacterConfigs();
  ASSERT_TRUE(rewardCharacters && !rewardCharacters->empty());
  const int rewardId = rewardCharacters->front().Id();
  ASSERT_NE(Events().FindAssociateCharacterReward(rewardId), nullptr);
  bool kept = false;
  for (const auto& record : *user.PermanentUserData()->CharactersData()) {
    kept = kept || record->CharacterID() == rewardId;
  }
  EXPECT_TRUE(kept);

  // The thresholds pay the backend's rewards in order; the progress HUD fills its bar and plays
  // the unlock once the map shows with no dialog open.
  auto* mode = dynamic_cast<CashCollectionMode*>(&GoalService::Instance().GoalAssociateMode());
  ASSERT_NE(mode, nullptr);
  engine::Ref<ActivityProgressView> progress = engine::FindInScenes<ActivityProgressView>();
  ASSERT_TRUE(progress && progress->IsSetup());
  EXPECT_EQ(progress->totalIndicatorNumber(), mode->TotalCashRequirementBreakpointCount());
  std::vector<std::optional<RewardItem>> reached;
  mode->OnCashRequirementBreakpointReached.Add([&](const std::optional<RewardItem>& reward) { reached.push_back(reward); });
  ScreenManager::Instance().CloseAllDialogs();
  ASSERT_TRUE(BootedGame::StepUntil([] { return !ScreenManager::Instance().IsAnyDialogOpen(); }));
  user.AddCash(mode->MaxProgress());
  ASSERT_EQ(reached.size(), 1u);
  EXPECT_TRUE(progress->FillPending());
  bool unlockShown = false;
  ASSERT_TRUE(BootedGame::StepUntil([&] {
    unlockShown = unlockShown || ScreenManager::Instance().GetDialog(DialogId_RewardUnlockAnimDialog) != nullptr;
    return unlockShown && !progress->FillPending();
  }));
  EXPECT_EQ(progress->acquiredIndicatorNumber(), 1);
  user.AddCash(1e15);
  ASSERT_EQ(reached.size(), 2u);
  ASSERT_TRUE(reached[0] && reached[1]);
  EXPECT_TRUE(reached[1]->IsColaReward());
  EXPECT_EQ(reached[1]->AmountAsInt(), 100);

  // The board takes the score and shows the player.
  ILeaderBoard& board = Events().FindLeaderBoardByContentMode(UserData::Content::TimeLimitedEvent);
  bool uploaded = false;
  board.UpdateUserScore([&](const auto&) { uploaded = true; }, nullptr);
  ASSERT_TRUE(BootedGame::StepUntil([&] { return uploaded; }));
  bool listed = false;
  board.RefreshGeneralUsersLeaderBoard([&](const LeaderBoardAPIOutput&) { listed = true; }, nullptr);
  ASSERT_TRUE(BootedGame::StepUntil([&] { return listed; }));
  const auto& top = board.CachedLeaderBoardAPIOutput()->top_list;
  ASSERT_FALSE(top.empty());
  EXPECT_EQ(top.front().user_id, LumoUserInfoCache::Instance().CurrentUser().user_id);

  // The event leaderboard shows the player's own row.
  ScreenManager::Instance().CloseAllDialogs();
  ASSERT_TRUE(BootedGame::StepUntil([] { return !ScreenManager::Instance().IsAnyDialogOpen(); }));
  auto* leaderboard = ScreenManager::Instance().ShowDialogSync<LeaderboardDialog>(DialogId_LeaderboardDialog, false, false);
  ASSERT_NE(leaderboard, nullptr);
  ASSERT_TRUE(BootedGame::StepUntil([&] { return leaderboard->_selfItem->sceneObject().activeSelf(); }));
  leaderboard->Close();

  // Out again through the button's way back: the event's bundle goes.
  button = engine::FindInScenes<EventEnterButton>();
  ASSERT_TRUE(BootedGame::StepUntil([&] { return !ScreenManager::Instance().IsAnyDialogOpen() && button->Shown(); }));
  button->OnClick();
  auto* back = ScreenManager::Instance().GetDialog<BackToMainDialog>(DialogId_BackToMainDialog);
  ASSERT_NE(back, nullptr);
  BootedGame::StepFrames(2);
  back->_confirmBtn->onClick.Invoke();
  ASSERT_TRUE(BootedGame::StepUntil([&] {
    return user.ContentMode() == UserData::Content::Permanent && engine::FindInScenes<EventEnterButton>() &&
           !engine::FindInScenes<ActivityProgressView>();
  }));
  EXPECT_FALSE(EventAssetService::Instance().IsBundleLoaded(bundle));

  // The deadline passes: the entered event is claimable, once.
  user.EventUserData()->SetCola(2000);
  MovePast(Events().TimedEvent()->deadline_timestamp);
  ASSERT_TRUE(BootedGame::StepUntil([] { return Events().TimedEventState() == EventState::ReadyToClaim; }));
  EXPECT_EQ(Events().EventColaRewardAmount(), 500);
  const int coins = user.Coins();
  const int cola = user.PermanentUserData()->Cola();
  EXPECT_TRUE(Events().TryClaimEventReward());
  EXPECT_FALSE(Events().TryClaimEventReward());
  EXPECT_EQ(user.Coins() - coins, 20);
  EXPECT_EQ(user.PermanentUserData()->Cola() - cola, 100 + 500);
  EXPECT_DOUBLE_EQ(user.EventUserData()->HistoryObtainedCash(), 0);
  EXPECT_TRUE(user.LastTimeLimitedEventData()->EventId().empty());
  ASSERT_TRUE(BootedGame::StepUntil(Idle));
  EXPECT_EQ(Events().TimedEventState(), EventState::None) << "no further event in the feeds";
}

}  // namespace
}  // namespace game
