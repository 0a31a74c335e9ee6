/*
 * Drives the game's screens with the HUD over the map and checks its currency bars, loot flights,
 * reward sequences and buttons. A bar shows the saved balance plus the open offsets of
 * CurrencyOffsetService: the balance is raised first, a negative offset hides the gain, and
 * clearing that offset when the icons land lets the bar catch up. The fixture builds the screens
 * and takes the HUD; the tests then step frames by hand, thirty to the second, and read bar
 * labels, offsets, object states or a rendered picture.
 */
#include "game/ui/hud/HudManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiSystem.h"
#include "game/core/FormatUtils.h"
#include "game/services/EventBus.h"
#include "game/ui/ScreenFlow.h"
#include "game/ui/ToastDialog.h"
#include "game/ui/hud/CoinBar.h"
#include "game/ui/hud/ColaBar.h"
#include "game/ui/hud/CurrencyOffsetService.h"
#include "game/ui/hud/FriendButton.h"
#include "game/ui/hud/LeaderBoardButton.h"
#include "game/ui/hud/MoneyBar.h"
#include "game/ui/hud/SettingButton.h"
#include "game/ui/UIConfigService.h"
#include "game/ui/loot/BusinessCardLootItemDisplay.h"
#include "game/ui/loot/CharacterCardLootItemDisplay.h"
#include "game/ui/loot/LootHudManager.h"
#include "game/ui/settings/BusinessIconConfig.h"
#include "tests/game/screens/FlowTestFixture.h"

namespace game {
namespace {

using Currency = UserData::Currency;

// The screens, with the HUD over the map, for a player with 10,000 cash, 120 coins and 30 cola.
class HudManagerTest : public testing::FlowTest<ScreenFlow> {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    // The offset service gets this test's user, and the balances are filled in, before the screens
    // are built, so the bars come up with the starting amounts.
    CurrencyOffsetService::Instance().Initialize(user);
    user.AddCash(10000);
    user.SetCoins(120);
    user.AddCola(30);
    BuildScreens();
    engine::Application::StepFrame();
    hud = HudManager::Instance();
    ASSERT_TRUE(hud);
  }

  // Reads the label the player sees, so one check covers the balance, the offsets and the
  // formatting together.
  std::string Shown(Currency currency) const { return hud->BarOf(currency)->_numberText->text; }
  static std::string Money(double cash) { return FormatUtils::MoneyToString(cash, 2); }
  // Frames until the flag is set, at most ten seconds of them.
  static int StepUntil(const bool& flag) {
    // The flag is taken by reference because a landing callback sets it inside StepFrame. A flag
    // already set costs no frame; one that never comes gives 300, so the caller has to check the
    // flag or the count.
    int frames = 0;
    for (; !flag && frames < 300; ++frames) {
      engine::Application::StepFrame();
    }
    return frames;
  }
  // The amount's type goes with the reward: cash is passed as a double, coins and cola as 32-bit
  // integers. For currency items the ids used here are 1 for cash, 2 for coins and 3 for cola.
  static RewardItem Item(PropType type, int id, RewardItem::Amount amount) {
    RewardItem item;
    item.PropType = type;
    item.RewardId = id;
    item.RewardAmount = amount;
    return item;
  }
  // Takes a positive amount and stores it negated, so 20 coins make the bar show 20 less. The
  // returned group id is what PlayRewardAnimOrder needs to clear that offset.
  static int OpenGroup(Currency currency, double amount) {
    return CurrencyOffsetService::Instance().AddCurrencyOffset(currency, -amount, CurrencyOffset::NO_GROUP_ID);
  }

  // Taken in SetUp; after the HUD has been destroyed it must be fetched again.
  engine::Ref<HudManager> hud;
};

TEST_F(HudManagerTest, TheBarsShowTheSavedBalancesLessWhatIsInFlight) {
  EXPECT_EQ(Shown(Currency::Cash), Money(10000));
  EXPECT_EQ(Shown(Currency::Coins), "120");
  EXPECT_EQ(Shown(Currency::Cola), "30");
  OpenGroup(Currency::Coins, 20);
  // The fraction shows where the cut happens: the offset 20.7 counts as 20, and 30 - 20 = 10,
  // whereas cutting the result 9.3 would show 9.
  OpenGroup(Currency::Cola, 20.7);
  EXPECT_EQ(Shown(Currency::Coins), "100");
  EXPECT_EQ(Shown(Currency::Cola), "10") << "cut toward zero";
}

TEST_F(HudManagerTest, TheCashBarKeepsTheOldBalanceUntilTheLastIconLands) {
  // The saved balance is already 11,500 when the flight starts; the 1,500 held back by the flight
  // keeps the bar at 10,000.
  user.AddCash(1500);
  bool landed = false;
  hud->PlayLootCurrencyAnimation(Currency::Cash, 1500, {0, 0, 0}, [&landed] { landed = true; }, true, 0);
  engine::Application::RunFrames(5);
  EXPECT_EQ(Shown(Currency::Cash), Money(10000));
  EXPECT_FALSE(user.CanAfford(Currency::Cash, 10001)) << "what flies cannot be spent";
  const int frames = StepUntil(landed);
  // 120 frames are four seconds. A callback that never ran would give 300 and fail here.
  EXPECT_LT(frames, 120) << "a flight lasts at most the burst, the stay and three seconds";
  EXPECT_EQ(Shown(Currency::Cash), Money(11500));
}

TEST_F(HudManagerTest, OverlappingFlightsEachHoldTheirOwnAmount) {
  user.AddCoins(50);
  bool first = false;
  bool second = false;
  hud->PlayLootCurrencyAnimation(Currency::Coins, 30, {0, 0, 0}, [&first] { first = true; }, true, 0);
  // Coins stand at 170 with 30 and 20 held back, hence 120. The first landing frees just its own
  // 30 and gives 150, the second frees the other 20; one shared offset would release both
  // together.
  hud->PlayLootCurrencyAnimation(Currency::Coins, 20, {0, 0, 0}, [&second] { second = true; }, true, 0.5f);
  EXPECT_EQ(Shown(Currency::Coins), "120");
  StepUntil(first);
  EXPECT_FALSE(second);
  EXPECT_EQ(Shown(Currency::Coins), "150");
  StepUntil(second);
  EXPECT_EQ(Shown(Currency::Coins), "170");
}

TEST_F(HudManagerTest, AnOrderedSequencePlaysItemsOneAfterAnotherAndClearsEachGroupAtItsEnd) {
  RewardInfo reward;
  // Items and groups run in parallel: the group at an index belongs to the item at that index, so
  // both lists must keep the same order.
  reward.RewardItems = {Item(PropType::Currency, 1, 500.0), Item(PropType::Currency, 3, std::int32_t{5})};
  user.AddCash(500);
  user.AddCola(5);
  const std::vector<int> groups = {OpenGroup(Currency::Cash, 500), OpenGroup(Currency::Cola, 5)};
  hud->PlayRewardAnimOrder(&reward, groups, engine::Vector3{0, 0, 0});
  auto& offsets = CurrencyOffsetService::Instance();
  int frames = 0;
  // The cola check also runs after the very frame that clears the cash, so both may not clear in
  // one frame. The frame limit ends the loop if the sequence hangs, and the balance check below
  // then fails.
  while (offsets.GetCurrencyOffset(Currency::Cash) != 0 && frames++ < 300) {
    engine::Application::StepFrame();
    EXPECT_DOUBLE_EQ(offsets.GetCurrencyOffset(Currency::Cola), -5) << "the cola waits for the cash to land";
  }
  EXPECT_EQ(Shown(Currency::Cash), Money(10500));
  for (frames = 0; offsets.GetCurrencyOffset(Currency::Cola) != 0 && frames < 300; ++frames) {
    engine::Application::StepFrame();
  }
  EXPECT_EQ(Shown(Currency::Cola), "35");
}

// However a sequence ends, it leaves no offset open: not run, stopped, or its HUD destroyed.
TEST_F(HudManagerTest, ASequenceThatEndsEarlyClearsTheOffsetsItWasHanded) {
  RewardInfo reward;
  reward.RewardItems = {Item(PropType::Currency, 1, 500.0), Item(PropType::Currency, 2, std::int32_t{7})};
  auto& offsets = CurrencyOffsetService::Instance();
  // The unary plus turns each captureless lambda into a plain function pointer. Without it the two
  // would have different types and the list's type could not be deduced.
  const auto endings = {
      +[](HudManager& manager) { manager.StopRewardAnim(); },
      +[](HudManager& manager) { engine::Destroy(engine::Ref<engine::SceneObject>(&manager.sceneObject())); },
  };
  // The destroying case comes last, because the HUD has to be brought up again before another
  // sequence can play.
  for (auto end : endings) {
    hud = HudManager::Instance();
    hud->PlayRewardAnimOrder(&reward, {OpenGroup(Currency::Cash, 500), OpenGroup(Currency::Coins, 7)}, engine::Vector3{});
    // Three frames are a tenth of a second, too short for a flight to land, so a zero offset
    // afterwards comes from the ending itself.
    engine::Application::RunFrames(3);
    end(*hud);
    engine::Application::StepFrame();
    EXPECT_EQ(offsets.GetCurrencyOffset(Currency::Cash), 0);
    EXPECT_EQ(offsets.GetCurrencyOffset(Currency::Coins), 0);
  }
  hud = {};
  HudManager::OnContentChange();
  manager->AfterScreensInited();
  hud = HudManager::Instance();
  ASSERT_TRUE(hud);
  hud->sceneObject().SetActive(false);
  // No frame is stepped before the check, so the group has to be cleared within this call.
  hud->PlayRewardAnimOrder(&reward, {OpenGroup(Currency::Cash, 500)}, engine::Vector3{});
  EXPECT_EQ(offsets.GetCurrencyOffset(Currency::Cash), 0) << "a hidden HUD runs no sequence";
}

TEST_F(HudManagerTest, CardsFlyAsOneCardWithItsCount) {
  auto config = UIConfigService::Instance().BusinessIconConfig();
  ASSERT_TRUE(config && !config->_businessIconSprites.empty());
  // Taking an entry from the loaded config gives an id that has a colour and a picture to compare
  // with.
  const BusinessIconAsset& business = config->_businessIconSprites.front();
  bool businessLanded = false;
  bool characterLanded = false;
  hud->PlayLootBusinessCardAnimation(business._businessId, 3, {0, 0, 0}, [&businessLanded] { businessLanded = true; });
  hud->PlayLootCharacterCardAnimation(1, 2, {0, 0, 0}, [&characterLanded] { characterLanded = true; });
  // The cards are looked up before a frame has run, so they must be in the loot layer with their
  // texts set by the time the two calls return.
  engine::SceneObject& layer = LootHudManager::Instance()->sceneObject();
  engine::Ref<BusinessCardLootItemDisplay> businessCard = layer.GetComponentInChildren<BusinessCardLootItemDisplay>();
  engine::Ref<CharacterCardLootItemDisplay> characterCard = layer.GetComponentInChildren<CharacterCardLootItemDisplay>();
  ASSERT_TRUE(businessCard && characterCard);
  EXPECT_EQ(businessCard->_numText->text, "3");
  EXPECT_EQ(businessCard->_spriteBg->color, business.BgColor());
  EXPECT_EQ(businessCard->_spriteImage->sprite, business.BusinessIconSprite());
  EXPECT_EQ(characterCard->_numText->text, "x2");
  StepUntil(businessLanded);
  // The order of landing does not matter: this wait ends at once if the character card is already
  // in.
  StepUntil(characterLanded);
  EXPECT_TRUE(businessLanded && characterLanded) << "they land in the gallery buttons";
}

// A picture of the HUD with a burst of cash in flight from the middle of the screen.
TEST_F(HudManagerTest, ABurstOfCashShowsInFlightOverTheScreen) {
  engine::RenderSettings settings;
  settings.width = 540;
  settings.height = 960;
  settings.headless = true;
  std::unique_ptr<engine::Renderer> renderer = engine::Renderer::Create(settings);
  const auto shot = [&renderer](const char* name) {
    engine::UiSystem::Render(*renderer, engine::Color::black());
    engine::PixelImage image = renderer->Capture();
    image.SavePng((std::filesystem::temp_directory_path() / name).string());
    return image;
  };
  // Banknote green in the middle of the screen, where the burst springs out.
  const auto greenInMiddle = [](const engine::PixelImage& image) {
    int green = 0;
    // Samples every second pixel of a 300 by 300 square around the centre (270, 480), which makes
    // 150 x 150 = 22,500 samples.
    for (int y = 330; y < 630; y += 2) {
      for (int x = 120; x < 420; x += 2) {
        const engine::Color c = image.GetPixel(x, y);
        // Green has to lead both red and blue by 0.15, so white, grey and yellow pixels are not
        // counted however bright they are.
        green += c.g > 0.4f && c.g > c.r + 0.15f && c.g > c.b + 0.15f ? 1 : 0;
      }
    }
    return green;
  };
  // The empty picture has to count zero first; otherwise green from the map or the HUD could pass
  // for banknotes in the second picture.
  EXPECT_EQ(greenInMiddle(shot("hud_before_burst.png")), 0);
  user.AddCash(5000);
  const engine::Vector3 middle = engine::Transform::Of(hud->sceneObject())->position();
  hud->PlayLootCurrencyAnimation(Currency::Cash, 5000, middle, nullptr, true, 0);
  engine::Application::RunFrames(8);  // the burst has sprung out and hangs
  EXPECT_GT(greenInMiddle(shot("hud_burst_in_flight.png")), 200);
  EXPECT_EQ(Shown(Currency::Cash), Money(10000));
}

TEST_F(HudManagerTest, TheMainTownShowsTheFriendsBoardButtonAndNotTheEventLeaderboard) {
  engine::SceneObject& root = hud->sceneObject();
  // The lookups pass true to take in inactive objects, which the last line depends on: the
  // leaderboard button is switched off, yet must be found.
  EXPECT_TRUE(root.GetComponentInChildren<SettingButton>(true)->sceneObject().activeSelf());
  EXPECT_TRUE(root.GetComponentInChildren<FriendButton>(true)->sceneObject().activeSelf());
  EXPECT_FALSE(root.GetComponentInChildren<LeaderBoardButton>(true)->sceneObject().activeSelf());
}

TEST_F(HudManagerTest, TheHudHidesWhileAFullScreenDialogIsOpen) {
  ToastDialog* dialog = manager->ShowDialogSync<ToastDialog>(DialogID_ToastDialog, false, true);
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(hud->sceneObject().activeSelf());
  dialog->Close();
  // The HUD is hidden as soon as the dialog call returns, but closing gets a second of frames
  // before the HUD is expected back.
  engine::Application::RunFrames(30);
  EXPECT_TRUE(hud->sceneObject().activeSelf());
}

TEST_F(HudManagerTest, TheStoreShortcutsAppearWhenTheStoreUnlocks) {
  engine::Ref<CoinBar> coins = hud->_coinBar;
  EXPECT_FALSE(coins->_button->sceneObject().activeSelf());
  EXPECT_FALSE(coins->_clickArea->interactable());
  // Each round switches the HUD off and on again. A click handler added on each showing and not
  // removed would pile up, and the tap below would count more than once.
  for (int i = 0; i < 3; ++i) {
    hud->sceneObject().SetActive(false);
    hud->sceneObject().SetActive(true);
  }
  // The saved flag is set before the event goes out, so a listener that reads it finds the store
  // unlocked.
  user.FeatureSwitcher()->SetIsStoreGalleryUnlocked(true);
  EventBus::Instance().HandleNewEventUnlocked(EventType::STORE_GALLERY_UNLOCKED);
  EXPECT_TRUE(coins->_button->sceneObject().activeSelf());
  EXPECT_TRUE(coins->_clickArea->interactable());
  int opened = 0;
  // Counts just the transitions that end at the store, so other screen changes do not disturb the
  // result.
  manager->onScreenTransitionFinished.Add([&opened](ScreenID, ScreenID to) { opened += to == ScreenID::Store ? 1 : 0; });
  coins->_clickArea->onClick.Invoke();
  EXPECT_EQ(opened, 1) << "hidden and shown three times, one tap opens the store once";
}

}  // namespace
}  // namespace game
