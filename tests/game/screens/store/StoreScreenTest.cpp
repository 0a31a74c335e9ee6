/*
 * Checks the store screen's own logic on a hand-built object with just the box section: which rows
 * show, which box a row is bound to, what a scroll does without a target and when a card is
 * bought. The timed services supply the boxes and the user's balances, and CheckBox carries the
 * unlock switches over to the rows. The sections for cards are absent on purpose, which the scroll
 * test makes use of.
 */
#include "game/screens/store/StoreScreen.h"

#include <gtest/gtest.h>

#include "engine/scene/ObjectLifetime.h"
#include "game/screens/store/PayStoreBoxItemView.h"
#include "tests/game/services/TimedServicesFixture.h"

namespace game {
namespace {

class StoreScreenTest : public testing::TimedServicesFixture {
 protected:
  void SetUp() override {
    TimedServicesFixture::SetUp();
    StartTimedServices();
  }
  // A fresh screen with its box section: the subtitle and three unbound rows.
  engine::Ref<StoreScreen> BuildScreen() {
    root = engine::SceneObject::Create("StoreScreen");
    engine::Ref<StoreScreen> screen = root->AddComponent<StoreScreen>();
    screen->StoreBoxTitle = engine::SceneObject::Create("Buy Boxes", root);
    // Makes a pay row and registers its object as the scroll anchor of the key. The free row is of
    // the same type here, which is enough for visibility and scrolling.
    const auto row = [&](const char* name, const char* key) {
      engine::Ref<engine::SceneObject> object = engine::SceneObject::Create(name, root);
      screen->SetAnchor(key, object);
      return engine::Ref<StoreBoxItemView>(object->AddComponent<PayStoreBoxItemView>());
    };
    screen->legendaryStoreItem = row("legendaryStoreItem", StoreScreen::key_legendarybox);
    screen->goldStoreItem = row("goldStoreItem", StoreScreen::key_goldbox);
    screen->freeStoreItem = row("freeStoreItem", StoreScreen::key_freebox);
    return screen;
  }
  void TearDown() override {
    // The root is empty when a test built no screen or has already destroyed it.
    if (root) {
      engine::DestroyNow(root);
    }
    TimedServicesFixture::TearDown();
  }

  engine::Ref<engine::SceneObject> root;
};

TEST_F(StoreScreenTest, ABoxRowIsShownOnceItsFeatureIsUnlockedAndTheSubtitleWithAnyRow) {
  struct Case {
    bool legendary, gold, free;
  };
  const Case cases[] = {
      {false, true, true}, {false, false, false}, {true, true, true}, {false, false, true}, {true, false, false},
  };
  // The switches belong to the user and carry over from case to case, so each case sets all three
  // and gets a new screen.
  for (const Case& c : cases) {
    const auto features = user->FeatureSwitcher();
    features->SetIsLegendaryBoxUnlocked(c.legendary);
    features->SetIsGoldBoxUnlocked(c.gold);
    features->SetIsFreeBoxUnlocked(c.free);
    engine::Ref<StoreScreen> screen = BuildScreen();
    screen->CheckBox();
    SCOPED_TRACE(::testing::Message() << c.legendary << c.gold << c.free);
    EXPECT_EQ(screen->legendaryStoreItem->sceneObject().activeSelf(), c.legendary);
    EXPECT_EQ(screen->goldStoreItem->sceneObject().activeSelf(), c.gold);
    EXPECT_EQ(screen->freeStoreItem->sceneObject().activeSelf(), c.free);
    // The subtitle follows the rows: with only the free box unlocked it shows, and with none it is
    // hidden.
    EXPECT_EQ(screen->StoreBoxTitle->activeSelf(), c.legendary || c.gold || c.free);
    engine::DestroyNow(root);
    // The reference is emptied so that TearDown does not destroy the same object a second time.
    root = {};
  }
}

TEST_F(StoreScreenTest, ARowStaysBoundToItsBox) {
  user->FeatureSwitcher()->SetIsGoldBoxUnlocked(true);
  engine::Ref<StoreScreen> screen = BuildScreen();
  screen->CheckBox();
  CommonStoreBox* bound = screen->goldStoreItem->Box();
  ASSERT_EQ(bound, ShopService::Instance().CreateGoldBoxIfNotExist());
  // A second check of the same box must leave the row on the same pointer.
  screen->CheckBox();
  EXPECT_EQ(screen->goldStoreItem->Box(), bound);
}

TEST_F(StoreScreenTest, AScrollToAMissingOrHiddenSectionRunsItsCallbackAtOnce) {
  engine::Ref<StoreScreen> screen = BuildScreen();
  screen->CheckBox();  // every box locked: the rows are hidden
  int called = 0;
  // The hand-built screen has no time skip or cola section, and its box rows are hidden. Callers
  // wait for the callback, so each of the five scrolls has to run it even though there is nowhere
  // to go.
  screen->ScrollToTimeSkip([&] { ++called; });
  screen->ScrollToCola([&] { ++called; });
  screen->ScrollToFreeBox([&] { ++called; });
  screen->ScrollToGoldBox([&] { ++called; });
  screen->ScrollToPayBox([&] { ++called; });
  // No frame has run since the calls, so a callback that came late would be missing from the
  // count.
  EXPECT_EQ(called, 5);
  // The coin section is missing as well; this call has no callback and only has to return.
  screen->ScrollToCoin();
}

TEST_F(StoreScreenTest, ACardIsBoughtOnlyWhenTheCoinsCoverItAndItIsWorthSomething) {
  engine::Ref<StoreScreen> screen = BuildScreen();
  ColaConsumable colas;
  colas.reward_colas = 10;
  colas.need_coins = 50;
  StoreCardViewModel cola(colas, {});
  TimeSkipConsumable skip;
  skip.skip_hours = 2;
  skip.need_coins = 10;
  StoreCardViewModel worthless(skip, {});
  // One coin below the price of 50, so neither balance may move.
  user->SetCoins(49);
  const int startCola = user->Cola();
  screen->OnPurchaseStoreCard(cola);
  EXPECT_EQ(user->Cola(), startCola);
  EXPECT_EQ(user->Coins(), 49);
  // 60 - 50 leaves 10, which is exactly the price of the skip bought next. Its refusal can then
  // only come from its worth, as no business earns anything.
  user->SetCoins(60);
  screen->OnPurchaseStoreCard(cola);
  EXPECT_EQ(user->Cola(), startCola + 10);
  EXPECT_EQ(user->Coins(), 10);
  screen->OnPurchaseStoreCard(worthless);
  EXPECT_EQ(user->Coins(), 10) << "no coins for a skip that earns nothing";
}

}  // namespace
}  // namespace game
