// The HUD's single buttons and the bottom menu's red dots, over the map as the player meets them.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/app/DeviceClock.h"
#include "engine/app/Time.h"
#include "engine/render/PixelImage.h"
#include "engine/scene/SceneQueries.h"
#include "engine/storage/KeyValueStore.h"
#include "game/core/FormatUtils.h"
#include "game/core/TimerService.h"
#include "game/services/EventBus.h"
#include "game/services/bonus/DoubleCashService.h"
#include "game/services/feedback/FeedbackService.h"
#include "game/services/reddot/RedNotificationService.h"
#include "game/ui/ScreenFlow.h"
#include "game/ui/ToastDialog.h"
#include "game/ui/hud/HudBottomView.h"
#include "game/ui/hud/HudDialogHooks.h"
#include "game/ui/hud/HudManager.h"
#include "game/ui/hud/SettingButton.h"
#include "game/ui/hud/SpecialDealButton.h"
#include "game/ui/hud/StoreButton.h"
#include "game/ui/hud/VideoButton.h"
#include "tests/game/screens/FlowTestFixture.h"

namespace game {
namespace {

// A free box whose state the test sets by hand, so that the red dot and the bubble can be switched
// on and off at a chosen moment.
class ScriptedFreeBox : public IClaimableFreeBox {
 public:
  bool CanClaim() override { return claimable; }
  engine::Event<bool>& OnFreeBoxAvailableStateChanged() override { return changed; }
  // The state is stored before the event is raised, so a listener that asks CanClaim from its
  // handler gets the new answer.
  void Become(bool available) {
    claimable = available;
    changed.Invoke(available);
  }

  // The box starts claimable, so an unlocked free box shows its dot from the first frame without a
  // call to Become.
  bool claimable = true;
  engine::Event<bool> changed;
};

// Of the pixels of a quarter-size shot in the square around a reference point (y down), the
// share the test holds for.
template <class Test>
double ShareAround(const engine::PixelImage& shot, int referenceX, int referenceY, int half, Test test) {
  // The centre is given in reference pixels and divided by 4, but half counts pixels of the shot.
  // For (925, 1705) and half 2 the square is x 229 to 233 and y 424 to 428, 25 pixels in all.
  // Nothing clamps the square, so callers choose points whose square lies inside the shot.
  int hits = 0;
  int sampled = 0;
  for (int y = referenceY / 4 - half; y <= referenceY / 4 + half; ++y) {
    for (int x = referenceX / 4 - half; x <= referenceX / 4 + half; ++x) {
      hits += test(shot.GetPixel(x, y)) ? 1 : 0;
      ++sampled;
    }
  }
  // The cast comes before the division, as two ints would give 0 for each share below 1.
  return static_cast<double>(hits) / sampled;
}
// Green and blue must both be low, so white or yellow pixels do not count as the dot.
bool Red(const engine::Color& c) { return c.r > 0.7f && c.g < 0.35f && c.b < 0.35f; }
// The shot is cleared to black, so a sum above 0.3 means that something was drawn there.
bool Drawn(const engine::Color& c) { return c.r + c.g + c.b > 0.3f; }
// Blue must stay under 70% of red, which rules out white and grey, where the channels are equal.
bool Yellow(const engine::Color& c) { return c.r > 0.4f && c.g > 0.35f && c.b < c.r * 0.7f; }

// Where the template puts them on the 1080 x 1920 screen (y down).
constexpr int StoreRedDotX = 925, StoreRedDotY = 1705;
// With half 8 the test samples 17 x 17 shot pixels around this point, about 68 reference pixels
// each way.
constexpr int BubbleX = 840, BubbleY = 1620;
// Left of the video icon, where only its glow reaches.
constexpr int VideoGlowX = 110 - 85, VideoGlowY = 480;

// The HUD over the map with the game clock on a scene object and a free box that can be opened.
class HudButtonsTest : public testing::FlowTest<ScreenFlow> {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    timer = engine::SceneObject::Create("TimerService")->AddComponent<TimerService>().Get();
    // Code that takes its clock from the economy context gets the same timer that the tests sync.
    EconomyContext::Current().timer = timer;
    // The source is a lambda that returns the fixture's box, so the service and the test share one
    // object.
    RedNotificationService::Instance().SetFreeBoxSource([this] { return box; });
    FeedbackService::Instance().SetStore(&prefs);
  }
  void TearDown() override {
    // The hooks are static and the tests' lambdas capture locals by reference, so they are dropped
    // before another test can call them.
    HudDialogHooks::Current() = HudDialogHooks{};
    // The service was given a pointer to the member prefs, which ends with the fixture.
    FeedbackService::Instance().SetStore(nullptr);
    FlowTest::TearDown();
    // The path is fixed, so a file left behind would be opened by the next test of this fixture.
    std::filesystem::remove(prefsFile);
  }
  // The red dots computed, then the HUD built.
  void ShowHud() {
    // A test that needs a feature flag, a saved value or a hook from the start sets it before
    // calling ShowHud.
    RedNotificationService::Instance().Initialize();
    BuildScreens();
    engine::Application::StepFrame();
    ASSERT_TRUE(HudManager::Instance());
  }
  // The reference points into the scene, so ShowHud must have run first.
  template <class T>
  static T& Find() {
    engine::Ref<T> found = engine::FindInScenes<T>(true);
    EXPECT_TRUE(found);
    return *found;
  }
  // The cast is not checked: the menu has to keep a StoreButton at StoreIndex.
  StoreButton& Store() const {
    return static_cast<StoreButton&>(*HudManager::Instance()->GetHudBottomView()->_menuButtons[HudBottomView::StoreIndex]);
  }
  // Both overloads count a null reference as not shown, and activeInHierarchy also takes in the
  // parents, so a child under a hidden object is not shown either.
  static bool Shown(const engine::Ref<engine::Image>& image) { return image && image->sceneObject().activeInHierarchy(); }
  static bool Shown(const engine::Ref<engine::SceneObject>& object) { return object && object->activeInHierarchy(); }

  TimerService* timer = nullptr;
  std::shared_ptr<ScriptedFreeBox> box = std::make_shared<ScriptedFreeBox>();
  // Declared before prefs, which is built from it; members are initialised in the order of
  // declaration.
  std::filesystem::path prefsFile = std::filesystem::temp_directory_path() / "hud_buttons_prefs.json";
  engine::KeyValueStore prefs{prefsFile};
};

TEST_F(HudButtonsTest, TheStoreButtonsDotAndFreeBoxBubbleFollowTheFreeBoxAndShowTheBubbleOnlyOnTheMap) {
  user.FeatureSwitcher()->SetIsStoreGalleryUnlocked(true);
  user.FeatureSwitcher()->SetIsFreeBoxUnlocked(true);
  ShowHud();
  StoreButton& store = Store();
  EXPECT_TRUE(Shown(store._notificationImage));
  EXPECT_TRUE(Shown(store.freeboxNotify));
  engine::Application::RunFrames(5);
  const engine::PixelImage shot = Screenshot("tycoon_hud_store_red_dot.png");
  // Of 25 pixels more than 20 must be red, which leaves room for the dot's soft edge.
  EXPECT_GT(ShareAround(shot, StoreRedDotX, StoreRedDotY, 2, Red), 0.8);
  EXPECT_GT(ShareAround(shot, BubbleX, BubbleY, 8, Drawn), 0.8);

  manager->ShowScreen(ScreenID::Character, true);
  EXPECT_FALSE(Shown(store.freeboxNotify)) << "off the map";
  EXPECT_TRUE(Shown(store._notificationImage));
  manager->ShowScreen(ScreenID::Map, true);
  EXPECT_TRUE(Shown(store.freeboxNotify));

  // The bubble leads to the store.
  store.freeboxClickArea->onClick.Invoke();
  EXPECT_EQ(manager->currentScreenID, ScreenID::Store);
  // Back on the map, since the bubble is hidden on other screens and the checks below would not
  // show the effect of the box.
  manager->ShowScreen(ScreenID::Map, true);

  box->Become(false);
  EXPECT_FALSE(Shown(store._notificationImage));
  EXPECT_FALSE(Shown(store.freeboxNotify));
  box->Become(true);
  EXPECT_TRUE(Shown(store._notificationImage));
  EXPECT_TRUE(Shown(store.freeboxNotify));
}

TEST_F(HudButtonsTest, ALockedStoreKeepsItsDotAndBubbleOffUntilItUnlocks) {
  user.FeatureSwitcher()->SetIsFreeBoxUnlocked(true);
  ShowHud();
  StoreButton& store = Store();
  EXPECT_TRUE(store.IsLocked());
  EXPECT_FALSE(Shown(store._notificationImage));
  EXPECT_FALSE(Shown(store.freeboxNotify));
  // The box was claimable already, so this just raises the event again; a locked button must not
  // react to it.
  box->Become(true);
  EXPECT_FALSE(Shown(store._notificationImage)) << "a locked button leaves its dot as it is";

  // The flag is set before the event is raised, so that a handler reading the flag finds the store
  // open.
  user.FeatureSwitcher()->SetIsStoreGalleryUnlocked(true);
  EventBus::Instance().HandleNewEventUnlocked(EventType::STORE_GALLERY_UNLOCKED);
  EXPECT_FALSE(store.IsLocked());
  EXPECT_TRUE(Shown(store._notificationImage)) << "refreshed at the unlock";
  EXPECT_TRUE(Shown(store.freeboxNotify));
}

TEST_F(HudButtonsTest, ALockedFreeBoxShowsNoDotUntilItUnlocks) {
  user.FeatureSwitcher()->SetIsStoreGalleryUnlocked(true);
  ShowHud();
  // A locked free box is not followed: no dot either, until it unlocks.
  EXPECT_FALSE(Shown(Store()._notificationImage));
  EXPECT_FALSE(Shown(Store().freeboxNotify));
  // Unlocking takes both steps here, the flag first and then the event that makes the buttons look
  // again.
  user.FeatureSwitcher()->SetIsFreeBoxUnlocked(true);
  EventBus::Instance().HandleNewEventUnlocked(EventType::STORE_FREE_BOX_UNLOCKED);
  EXPECT_TRUE(Shown(Store()._notificationImage));
  EXPECT_TRUE(Shown(Store().freeboxNotify));
}

TEST_F(HudButtonsTest, TheSettingButtonsDotShowsAnUnreadAnswerAndIsCheckedAgainWhenTheOptionsClose) {
  // Saved before ShowHud, so the unread mark is there when the button first checks it.
  prefs.SetInt(FeedbackService::FEEDBACK_RED_POINT_SAVE_KEY, 1);
  int setUps = 0;
  HudDialogHooks::Current().SetUpOptionsDialog = [&](DialogBase&) { ++setUps; };
  ShowHud();
  SettingButton& setting = Find<SettingButton>();
  EXPECT_TRUE(Shown(setting._notificationImage));
  setting._Button->onClick.Invoke();
  DialogBase* options = manager->GetDialog(DialogID_OptionsDialog);
  ASSERT_NE(options, nullptr);
  EXPECT_EQ(setUps, 1);
  // Clearing the mark does not reach the button by itself; the dot goes once the dialog has
  // closed, which the frames below allow for.
  FeedbackService::Instance().ClearRedPoint();
  EXPECT_TRUE(Shown(setting._notificationImage)) << "until the options close";
  options->Close();
  engine::Application::RunFrames(10);
  EXPECT_FALSE(Shown(setting._notificationImage));
}

TEST_F(HudButtonsTest, TheVideoButtonOffersDoubleCashAndCountsDownWhileItRuns) {
  ShowHud();
  VideoButton& video = Find<VideoButton>();
  EXPECT_EQ(video._Time->text, VideoButton::OfferText);
  EXPECT_TRUE(Shown(video._light));
  engine::Application::RunFrames(5);
  // The square is 3 x 3 pixels around x 6, y 120 of the shot, so at least 8 of the 9 must be
  // yellow.
  EXPECT_GT(ShareAround(Screenshot("tycoon_hud_video_offer.png"), VideoGlowX, VideoGlowY, 1, Yellow), 0.8);

  std::function<void()> onRewarded;
  // The hook keeps the reward callback, so the test can grant the reward at its own moment without
  // playing a video.
  HudDialogHooks::Current().SetUpDoubleCashDialog = [&](DialogBase&, std::function<void()> granted) { onRewarded = granted; };
  video._Button->onClick.Invoke();
  ASSERT_NE(manager->GetDialog(DialogID_DoubleCashDialog), nullptr);
  ASSERT_TRUE(onRewarded);
  timer->RefreshServerTime(FormatUtils::GetTimestamp());  // a clock the server agrees with
  onRewarded();
  EXPECT_TRUE(DoubleCashService::Instance().EnableCashBonus());
  EXPECT_TRUE(video.IsActive());
  EXPECT_FALSE(Shown(video._light));
  // The countdown text is compared after a frame, which gives the button the chance to write the
  // remaining time.
  engine::Application::StepFrame();
  EXPECT_EQ(video._Time->text, FormatUtils::TimeSpanToString(DoubleCashService::Instance().RemainTimeSpan()));
  EXPECT_NE(video._Time->text, VideoButton::OfferText);
  // The dialogs are closed before the shot, so that it shows the HUD itself and a missing glow is
  // not just a covered one.
  manager->CloseAllDialogs();
  engine::Application::RunFrames(10);
  // The share is exactly 0 when none of the nine pixels passes, so comparing a double for equality
  // works here.
  EXPECT_EQ(ShareAround(Screenshot("tycoon_hud_video_running.png"), VideoGlowX, VideoGlowY, 1, Yellow), 0) << "no glow";

  // Ending the bonus must restore the offer at once: no frame runs before the checks.
  DoubleCashService::Instance().DisableDoubleCashBonus();
  EXPECT_EQ(video._Time->text, VideoButton::OfferText);
  EXPECT_TRUE(Shown(video._light));
}

TEST_F(HudButtonsTest, AVideoRewardWithAClockTheServerCannotConfirmShowsTheErrorAndGrantsNothing) {
  ShowHud();
  // No sync with the server can be made: the clock cannot be trusted.
  VideoButton::HandleWatchVideo();
  // Unlike the test above, the timer was never given a server time, so the reward is refused and a
  // toast explains it.
  EXPECT_FALSE(DoubleCashService::Instance().EnableCashBonus());
  auto* toast = manager->GetDialog<ToastDialog>();
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(toast->_titleText->text, "ERROR");
  EXPECT_EQ(toast->_messageText->text, "Error contacting the server. Double Cash doesn't take effect.");
}

TEST_F(HudButtonsTest, TheSpecialDealButtonHidesWithoutADeal) {
  ShowHud();
  SpecialDealButton& deal = Find<SpecialDealButton>();
  EXPECT_FALSE(deal.DealOn());
  // The component itself is still found; what is hidden is its _renderRoot.
  EXPECT_FALSE(Shown(deal._renderRoot));
}

// TimeLeftText is static and takes both times as arguments, so this needs no fixture and no
// running clock.
TEST(SpecialDealButtonTime, TheCountdownNeverShowsANegativeTime) {
  const DateTime now = DateTime::FromCivil(2026, 3, 1, 12, 0, 0);
  // Leading zero units are left out, but a zero between others stays: 1 h 5 s gives "1h0m5s" and
  // 42 s gives "42s". Negative spans stop at "0s".
  const struct {
    TimeSpan left;
    const char* shown;
  } cases[] = {
      {TimeSpan::FromHours(1) + TimeSpan::FromSeconds(5), "1h0m5s"},
      {TimeSpan::FromSeconds(42), "42s"},
      {TimeSpan::Zero(), "0s"},
      {-TimeSpan::FromSeconds(1), "0s"},
      {-TimeSpan::FromHours(30), "0s"},  // paid for and not yet claimed, long after its offer time
  };
  for (const auto& c : cases) {
    // The end time is built as now + left, so a negative span means an offer that ended before
    // now.
    EXPECT_EQ(SpecialDealButton::TimeLeftText(now + c.left, now), c.shown) << c.shown;
  }
}

}  // namespace
}  // namespace game
