/*
 * Runs the timed event's dialogs and its enter button against a player signed in to a development
 * server. The fixture signs in, gives the preferences a file of their own and replaces the town
 * switch with hooks that just record the calls. A test then starts the event service, with or
 * without an entered event, and waits for the network to go quiet before it opens a dialog.
 * Time-based checks advance whole frames and compare game time, so openedAt has to be set before
 * RunUntil is used.
 */
#include "game/screens/event/ActivityRewardDialog.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/Time.h"
#include "engine/core/StringFormat.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Text.h"
#include "game/core/FormatUtils.h"
#include "game/economy/EconomyContext.h"
#include "game/online/backend/Client.h"
#include "game/online/backend/LoginAPI.h"
#include "game/online/backend/NetworkManager.h"
#include "game/player/PrefsHelper.h"
#include "game/player/UserData.h"
#include "game/screens/event/ActivityRewardCardItem.h"
#include "game/screens/event/BackToMainDialog.h"
#include "game/screens/event/EventComingSoonDialog.h"
#include "game/screens/event/EventEnterButton.h"
#include "game/screens/event/EventTownSwitch.h"
#include "game/services/event/EventService.h"
#include "game/ui/ToastDialog.h"
#include "game/ui/UIButtonPro.h"
#include "tests/game/online/backend/DevServerPeer.h"
#include "tests/game/screens/DialogShotFixture.h"

namespace game {
namespace {

using tests::BackendTestSetup;
using tests::DevServerPeer;

RewardItem Reward(PropType type, int id, RewardItem::Amount amount) {
  RewardItem item;
  item.PropType = type;
  item.RewardId = id;
  item.RewardAmount = amount;
  return item;
}

// Currency 2 and 3 and the cards print their amount as it is, while currency 1 goes through the
// money format.
TEST(ActivityRewardCardAmount, EveryKindReadsAsItsOwnNumber) {
  EXPECT_EQ(ActivityRewardCardItem::AmountText(Reward(PropType::Currency, 3, 100)), "x100");
  EXPECT_EQ(ActivityRewardCardItem::AmountText(Reward(PropType::Currency, 2, 20)), "x20");
  EXPECT_EQ(ActivityRewardCardItem::AmountText(Reward(PropType::CharacterCard, 7, 3)), "x3");
  // A cash amount is a double: read as money, never as a whole number it is not.
  EXPECT_EQ(ActivityRewardCardItem::AmountText(Reward(PropType::Currency, 1, 2500000.0)),
            engine::Format("x{0}", FormatUtils::MoneyToString(2500000.0, 0)));
}

// The event screens over a player signed in to the devserver, whose "donut_1" runs and
// "donut_0" has finished; the map screen is the current one.
class EventScreensTest : public testing::DialogShotFixture {
 protected:
  // The old preferences file goes before the store opens it, so nothing saved by an earlier run is
  // read. The sign-in is awaited here, so a test can start the event service at once.
  void SetUp() override {
    DialogShotFixture::SetUp();
    EconomyContext::Current().userData = &user;
    std::filesystem::remove(prefsFile);
    prefs = std::make_unique<engine::KeyValueStore>(prefsFile);
    PrefsHelper::Instance().SetStore(prefs.get());
    auto login = DevServerPeer::Await<LoginAPOutput>([](auto ok, auto fail) { Client::Login(ok, fail); });
    ASSERT_TRUE(login.output);
    user.FeatureSwitcher()->SetIsTimeLimitedEventUnlocked(true);
    manager->currentScreenID = ScreenID::Map;
    // The hooks capture this fixture, so TearDown has to clear them before it goes away.
    EventTownSwitch::Hooks() = {[this](int theme) { entered.push_back(theme); }, [this] { ++leftEvent; }};
  }
  // PrefsHelper is a singleton holding a raw pointer to the store, so it lets go before the store
  // is destroyed. The file is removed after that, and the context is reset because it points at
  // this fixture's user.
  void TearDown() override {
    EventTownSwitch::Hooks() = {};
    PrefsHelper::Instance().SetStore(nullptr);
    prefs.reset();
    std::filesystem::remove(prefsFile);
    EconomyContext::Current() = EconomyContext{};
    DialogShotFixture::TearDown();
  }
  // The service synced with the entered event, or the feeds without one.
  void StartEvents(const std::string& enteredEventId = "") {
    // The entered event is saved into the player's data before Initialize, which then starts with
    // it in place. The saved status says ongoing, yet the tests that enter "donut_0" find
    // ReadyToClaim, since that event has finished on the server.
    if (!enteredEventId.empty()) {
      EventCurrentEventInfo info;
      info.event_id = enteredEventId;
      info.status = "ongoing";
      info.reward_config.emplace();
      info.reward_config->event_breakpoint_reward_list = "1:2:20;1:3:100;1:2:50";
      info.SaveTo(*user.LastTimeLimitedEventData());
    }
    EventService::Instance().Initialize();
    // Pumps until no request is in flight, so the state and the rewards can be read straight after
    // this call.
    ASSERT_TRUE(BackendTestSetup::PumpUntil([] { return NetworkManager::Instance().InFlightCount() == 0; }));
  }
  // Opens the dialog with the service's breakpoint rewards. A missing list fails the expectation
  // and becomes an empty vector, so it isn't dereferenced.
  ActivityRewardDialog* OpenRewards(ActivityRewardState state, int reached) {
    const auto& items = EventService::Instance().EventBreakpointRewardItems();
    EXPECT_TRUE(items);
    const std::vector<RewardItem> rewards = items ? *items : std::vector<RewardItem>{};
    return Open<ActivityRewardDialog>(DialogId_ActivityRewardDialog,
                                      [&](ActivityRewardDialog& dialog) { dialog.SetUp(state, rewards, reached); });
  }
  // A null reference counts as not shown, and so does an object whose parent is inactive. This
  // overload takes scene objects; the template below takes components and asks their scene object.
  static bool Shown(const engine::Ref<engine::SceneObject>& object) { return object && object->activeInHierarchy(); }
  // Frames until the game time, from the dialog's opening, has passed the given seconds.
  void RunUntil(double seconds) {
    // Steps one frame at a time, so it can end slightly past the given time but not before it.
    while (engine::Time::time() - openedAt < seconds) {
      engine::Application::RunFrames(1);
    }
  }
  template <class Part>
  static bool Shown(const engine::Ref<Part>& part) {
    return part && part->sceneObject().activeInHierarchy();
  }

  DevServerPeer peer;
  UserData user;
  // The process id in the name keeps test processes running side by side from sharing one file.
  std::filesystem::path prefsFile = std::filesystem::temp_directory_path() / engine::Format("event-prefs-{0}.json", ::getpid());
  std::unique_ptr<engine::KeyValueStore> prefs;
  std::vector<int> entered;
  // SetUp resets neither this count nor the entered list, so both add up over a whole test.
  int leftEvent = 0;
  double openedAt = 0;
};

TEST_F(EventScreensTest, CardsAreLockedFromTheReachedCountExceptWhenEntering) {
  StartEvents();
  ASSERT_EQ(EventService::Instance().TimedEventState(), EventState::Ongoing);
  struct Case {
    ActivityRewardState state;
    const char* shot;
    std::vector<bool> locked;
    bool marks;  // ticks and locks shown
  };
  // With a reached count of 1, card 0 is open and cards 1 and 2 are locked in the preview. On
  // entering, the same count locks none and hides both marks.
  const Case cases[] = {{ActivityRewardState::RewardPreview, "tycoon_event_rewards_preview.png", {false, true, true}, true},
                        {ActivityRewardState::EnterEvent, "tycoon_event_rewards_enter.png", {false, false, false}, false}};
  for (const Case& c : cases) {
    ActivityRewardDialog* dialog = OpenRewards(c.state, 1);
    ASSERT_NE(dialog, nullptr);
    const auto cards = dialog->Cards();
    ASSERT_EQ(cards.size(), c.locked.size());
    for (std::size_t i = 0; i < cards.size(); ++i) {
      EXPECT_EQ(cards[i]->Locked(), c.locked[i]) << i;
      // A card shows the tick or the lock, not both, and neither when the state has no marks.
      EXPECT_EQ(Shown(cards[i]->_hookTrans), c.marks && !c.locked[i]) << i;
      EXPECT_EQ(Shown(cards[i]->_lockTrans), c.marks && c.locked[i]) << i;
    }
    EXPECT_EQ(cards[1]->sceneObject().name(), "Cola_100");
    EXPECT_EQ(cards[0]->_cardItemName->text, "Gold Coins");
    EXPECT_TRUE(Shown(dialog->_countDownTMP));
    EXPECT_EQ(Shown(dialog->_goButton), c.state == ActivityRewardState::EnterEvent);
    EXPECT_EQ(Shown(dialog->_gotItButton), c.state == ActivityRewardState::RewardPreview);
    EXPECT_GT(Shot(c.shot), 2000);
    if (c.state == ActivityRewardState::EnterEvent) {
      // The text tells what the claim pays; go asks for the event town of the event's theme.
      EXPECT_NE(dialog->_eventDescOnEnter->text.find("25%"), std::string::npos);
      EXPECT_NE(dialog->_eventDescOnEnter->text.find("500"), std::string::npos);
      dialog->_goButton->onClick.Invoke();
      // The list holds exactly one theme because the preview case, which runs first, doesn't click
      // go.
      EXPECT_EQ(entered, std::vector<int>{static_cast<int>(EventTheme::Donut)});
    }
    dialog->Close();
    // Lets the closed dialog finish before the next case opens the same id.
    engine::Application::RunFrames(20);
  }
}

TEST_F(EventScreensTest, TheClaimConvertsTheColaBeforeItsButtonWakesAndPaysOnce) {
  struct Case {
    int eventCola;
    const char* before;
    const char* after;
  };
  // The event cola converts at four to one, rounded down and capped at 500: 10 / 4 gives 2, while
  // 4000 / 4 gives 1000 and is cut to 500.
  for (const Case c : {Case{10, "x10", "x2"}, Case{4000, "x4000", "x500"}}) {
    SCOPED_TRACE(c.eventCola);
    // Signs in again with empty preferences for each case. The first TearDown pairs with the
    // framework's own SetUp, and the framework's TearDown ends the last case. The user object
    // itself is kept, which is why the payout is measured as a difference below.
    TearDown();
    SetUp();
    user.EventUserData()->SetCola(c.eventCola);
    user.LastTimeLimitedEventData()->SetReachedCashRequirementBreakpointCount(2);
    StartEvents("donut_0");
    ASSERT_EQ(EventService::Instance().TimedEventState(), EventState::ReadyToClaim);
    // Taken before the dialog opens, so the frames spent opening it count towards the times
    // checked below.
    openedAt = engine::Time::time();
    ActivityRewardDialog* dialog = Open<ActivityRewardDialog>(DialogId_ActivityRewardDialog, [&](ActivityRewardDialog& opened) {
      opened.SetUp(ActivityRewardState::Claim, *EventService::Instance().EventBreakpointRewardItems(), 2);
    });
    ASSERT_NE(dialog, nullptr);
    // The opening's frames ran for under a second: the event cola still shows.
    ASSERT_LT(engine::Time::time() - openedAt, ActivityRewardDialog::SwapColaAt);
    EXPECT_EQ(dialog->_rewardTMP->text, c.before);
    EXPECT_FALSE(dialog->_decentButton->interactable());
    // At 1.2 s the text has already changed to the converted amount, but the button still sleeps.
    // The swap and the waking are separate moments, so both are checked here.
    RunUntil(1.2f);
    EXPECT_EQ(dialog->_rewardTMP->text, c.after);
    EXPECT_FALSE(dialog->_decentButton->interactable()) << "asleep until 2.6 s";
    EXPECT_GT(Shot("tycoon_event_rewards_claim.png"), 2000);
    // The extra 0.1 s keeps the check clear of the exact frame on which the button wakes.
    RunUntil(ActivityRewardDialog::ClaimEnabledAt + 0.1f);
    ASSERT_TRUE(dialog->_decentButton->interactable());
    // Read just before the clicks, so the difference holds the claim alone.
    const int cola = user.PermanentUserData()->Cola();
    dialog->_decentButton->onClick.Invoke();
    dialog->_decentButton->onClick.Invoke();
    // The fixed 100 comes from the breakpoint rewards and the rest from the conversion: 100 + 2 =
    // 102 for 10 event cola, 100 + 500 = 600 for 4000. A second payout from the second click would
    // double it.
    EXPECT_EQ(user.PermanentUserData()->Cola() - cola, 100 + (c.eventCola / 4 > 500 ? 500 : c.eventCola / 4));
    EXPECT_TRUE(dialog->IsClosed());
  }
}

TEST_F(EventScreensTest, TheEventButtonFollowsTheStateTheTownAndTheScreen) {
  StartEvents();
  engine::Ref<EventEnterButton> button = EventEnterButton::Build(manager->sceneObject());
  engine::Application::RunFrames(2);
  struct Case {
    EventState state;
    UserData::Content town;
    bool shown;
    // At most one of these is true in a row, since the button shows a single state at a time. In
    // the last row the event town wins over Ongoing, so the way back shows instead of the ongoing
    // state.
    bool waiting, enterMain, claim, ongoing;
  };
  using C = UserData::Content;
  const Case cases[] = {
      {EventState::None, C::Permanent, false, false, false, false, false},
      {EventState::Waiting, C::Permanent, true, true, false, false, false},
      {EventState::Ongoing, C::Permanent, true, false, false, false, true},
      {EventState::ReadyToClaim, C::Permanent, true, false, false, true, false},
      {EventState::Ongoing, C::TimeLimitedEvent, true, false, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.state) * 10 + static_cast<int>(c.town));
    // The town is set before the update is invoked, because the button is checked straight after
    // the update with no frame in between.
    user.SetContentMode(c.town);
    EventService::Instance().OnTimedEventStateUpdate.Invoke(c.state);
    EXPECT_EQ(button->Shown(), c.shown);
    // The parts of a hidden button aren't checked, only that it is hidden.
    if (!c.shown) {
      continue;
    }
    EXPECT_EQ(Shown(button->_eventWaitingState), c.waiting);
    EXPECT_EQ(Shown(button->_enterMainState), c.enterMain);
    EXPECT_EQ(Shown(button->_claimState), c.claim);
    EXPECT_EQ(Shown(button->_eventOngoingState), c.ongoing);
  }
  // Off the map screen it hides, and shows again back on it.
  manager->onScreenTransitionFinished.Invoke(ScreenID::Map, ScreenID::Store);
  EXPECT_FALSE(button->Shown());
  manager->onScreenTransitionFinished.Invoke(ScreenID::Store, ScreenID::Map);
  EXPECT_TRUE(button->Shown());

  // Clicks by state: inside the event the way back, outside the coming-soon and the rewards.
  button->OnClick();
  // The loop's last case left the player in the event town, so this click asks about going back.
  // Reordering the cases would change what opens here.
  EXPECT_NE(manager->GetDialog<BackToMainDialog>(DialogId_BackToMainDialog), nullptr);
  manager->CloseAllDialogs();
  engine::Application::RunFrames(20);
  // Back in the permanent town, the same click follows the event's state: Waiting opens the
  // coming-soon dialog and Ongoing the rewards in their entering state.
  user.SetContentMode(UserData::Content::Permanent);
  EventService::Instance().OnTimedEventStateUpdate.Invoke(EventState::Waiting);
  button->OnClick();
  EXPECT_NE(manager->GetDialog<EventComingSoonDialog>(DialogId_EventComingSoonDialog), nullptr);
  manager->CloseAllDialogs();
  engine::Application::RunFrames(20);
  EventService::Instance().OnTimedEventStateUpdate.Invoke(EventState::Ongoing);
  button->OnClick();
  auto* rewards = manager->GetDialog<ActivityRewardDialog>(DialogId_ActivityRewardDialog);
  ASSERT_NE(rewards, nullptr);
  EXPECT_EQ(rewards->State(), ActivityRewardState::EnterEvent);
  engine::Application::RunFrames(20);
  EXPECT_GT(Shot("tycoon_event_button_ongoing.png"), 2000);
  manager->CloseAllDialogs();
  engine::Application::RunFrames(20);

  // The event ends while the player is inside: a toast without a close button leads home.
  user.SetContentMode(UserData::Content::TimeLimitedEvent);
  EventService::Instance().OnTimedEventStateUpdate.Invoke(EventState::ReadyToClaim);
  auto* toast = manager->GetDialog<ToastDialog>(DialogID_ToastDialog);
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(toast->_titleText->text, "TIME OUT");
  EXPECT_FALSE(toast->_closeBtn->sceneObject().activeSelf());
  toast->_confirmBtn->onClick.Invoke();
  // Exactly one, because the earlier way-back dialog was closed without its confirm button being
  // clicked.
  EXPECT_EQ(leftEvent, 1);
}

TEST_F(EventScreensTest, TheFirstClaimOffersTheRemindersOnceAndOnlyWhenTheyAreOff) {
  StartEvents("donut_0");
  ASSERT_EQ(EventService::Instance().TimedEventState(), EventState::ReadyToClaim);
  engine::Ref<EventEnterButton> button = EventEnterButton::Build(manager->sceneObject());
  engine::Application::RunFrames(2);
  struct Case {
    bool notificationsOn;
    bool firstOnDevice;
    bool prompt;
  };
  // The prompt needs both conditions, notifications off and the first claim on this device. The
  // other two rows each break one of them.
  const Case cases[] = {{false, true, true}, {false, false, false}, {true, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.notificationsOn * 10 + c.firstOnDevice);
    user.SettingSwicher()->SetNotificationOn(c.notificationsOn);
    PrefsHelper::Instance().SetIsFirstClaimEventNotify(c.firstOnDevice);
    button->OnClick();
    auto* rewards = manager->GetDialog<ActivityRewardDialog>(DialogId_ActivityRewardDialog);
    ASSERT_NE(rewards, nullptr);
    EXPECT_EQ(rewards->State(), ActivityRewardState::Claim);
    // Closes without claiming; the prompt is looked for after the rewards dialog has gone.
    rewards->Close();
    engine::Application::RunFrames(20);
    EXPECT_EQ(manager->GetDialog(DialogId_NotificationConfirmDialog) != nullptr, c.prompt);
    // The first-claim flag is used up even in the third case, where notifications are on and no
    // prompt appears.
    EXPECT_FALSE(PrefsHelper::Instance().IsFirstClaimEventNotify());
    manager->CloseAllDialogs();
    engine::Application::RunFrames(20);
  }
}

TEST_F(EventScreensTest, TheSmallDialogsTellTheEventAndAskBeforeLeaving) {
  StartEvents();
  auto* soon = Open<EventComingSoonDialog>(DialogId_EventComingSoonDialog);
  ASSERT_NE(soon, nullptr);
  // The expected text is read from the service, so the check follows whatever description the
  // server sends.
  EXPECT_EQ(soon->_eventDesc->text, *EventService::Instance().TimedEvent()->desc);
  EXPECT_GT(Shot("tycoon_event_coming_soon.png"), 2000);
  soon->_okButton->onClick.Invoke();
  engine::Application::RunFrames(20);

  auto* back = Open<BackToMainDialog>(DialogId_BackToMainDialog);
  ASSERT_NE(back, nullptr);
  EXPECT_GT(Shot("tycoon_event_back_to_main.png"), 2000);
  back->_confirmBtn->onClick.Invoke();
  back->_confirmBtn->onClick.Invoke();
  // The hook just counts, so both clicks register, unlike the claim button, which pays once for
  // two clicks.
  EXPECT_EQ(leftEvent, 2) << "each click starts the switch";
  back->_cancelBtn->onClick.Invoke();
  EXPECT_TRUE(back->IsClosed());
}

}  // namespace
}  // namespace game
