/*
 * Checks the texts a store card derives from its item and what claiming it does to the user's
 * currencies. Time skips and cola packs are paid from the user's coins and take effect within
 * Claim, while a coin pack goes to the platform store and is settled on a later frame. A recorder
 * in place of the loot animation notes what flies after each claim, so a refused or cancelled
 * purchase shows as a missing entry.
 */
#include "game/screens/store/StoreCardViewModel.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/economy/BusinessService.h"
#include "tests/game/screens/store/StoreFixture.h"

namespace game {
namespace {

TimeSkipConsumable Skip(int hours, int coins = 30) {
  TimeSkipConsumable skip;
  skip.skip_hours = hours;
  skip.need_coins = coins;
  return skip;
}
ColaConsumable Cola(int tier, int colas = 10, int coins = 20) {
  ColaConsumable cola;
  cola.type = tier;
  cola.reward_colas = colas;
  cola.need_coins = coins;
  return cola;
}
CoinIAP Coins(int tier, double price = 0.99) {
  CoinIAP coins;
  coins.type = tier;
  coins.price = price;
  coins.reward_coins = 100;
  return coins;
}
StoreCardViewModel Card(StoreCardViewModel::StoreItem item) { return StoreCardViewModel(std::move(item), {}); }

class StoreCardViewModelTest : public testing::StoreFixture {
 protected:
  // One recorded call of the loot animation; the start position is left out because no test
  // compares it.
  struct Fly {
    UserData::Currency currency;
    double amount;
    float delay;
  };
  void SetUp() override {
    StoreFixture::SetUp();
    StartTimedServices();
    user->SetCoins(1000);
    // The animation hook is static and shared by the cards, and this lambda captures the fixture.
    // TearDown therefore clears it before the fixture goes away.
    StoreCardViewModel::SetLootAnimation(
        [this](UserData::Currency currency, double amount, engine::Vector3, float delay) {
          flies.push_back({currency, amount, delay});
        });
  }
  void TearDown() override {
    StoreCardViewModel::SetLootAnimation(nullptr);
    StoreFixture::TearDown();
  }

  std::vector<Fly> flies;
};

TEST_F(StoreCardViewModelTest, TitlesOfThePacksByTier) {
  struct Case {
    StoreCardViewModel::StoreItem item;
    const char* title;
  };
  // The titles are compared letter by letter, the spelling of coin tier 4 included. A tier without
  // a name of its own, such as 0 or 7 for coins and 4 for cola, yields " Pack" with its leading
  // space.
  const Case cases[] = {
      {Coins(1), "Tiny Pack"},   {Coins(2), "Small Pack"}, {Coins(3), "Medium Pack"}, {Coins(4), "Dencent Pack"},
      {Coins(5), "Large Pack"},  {Coins(6), "Super Pack"}, {Coins(7), " Pack"},       {Coins(0), " Pack"},
      {Cola(1), "Small Pack"},   {Cola(2), "Decent Pack"}, {Cola(3), "Large Pack"},   {Cola(4), " Pack"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Card(c.item).Title(), c.title);
  }
}

TEST_F(StoreCardViewModelTest, TimeSkipTitlesAndDurations) {
  struct Case {
    int hours;
    const char* title;
    const char* duration;
  };
  // From 24 hours on, the count is in whole days, rounded down: 36 / 24 gives 1, so 36 hours read
  // the same as 24. Only the plural titles end in an exclamation mark.
  const Case cases[] = {
      {1, "Skip 1 Hour", "1 Hour Later..."},   {4, "Skip 4 Hours!", "4 Hours Later..."},
      {24, "Skip 1 Day", "1 Day Later..."},    {36, "Skip 1 Day", "1 Day Later..."},
      {72, "Skip 3 Days!", "3 Days Later..."},
  };
  for (const Case& c : cases) {
    const StoreCardViewModel card = Card(Skip(c.hours));
    EXPECT_EQ(card.Title(), c.title);
    EXPECT_EQ(card.TimeDesc(), c.duration);
  }
  EXPECT_EQ(Card(Cola(1)).TimeDesc(), "");
}

TEST_F(StoreCardViewModelTest, CostsDetailsAndTips) {
  EXPECT_EQ(Card(Coins(1, 0.99)).Cost(), "US $0.99");
  EXPECT_EQ(Card(Coins(1, 4)).Cost(), "US $4");
  // Prices keep at most two decimals and drop trailing zeros: 19.999 rounds to 20.00 and prints as
  // 20.
  EXPECT_EQ(Card(Coins(1, 19.999)).Cost(), "US $20");
  EXPECT_EQ(Card(Cola(1, 10, 25)).Cost(), "<sprite=2> 25");
  EXPECT_EQ(Card(Skip(4, 30)).Cost(), "<sprite=2> 30");
  EXPECT_EQ(Card(Cola(1, 12)).ExtraDetail(), "x12");
  EXPECT_EQ(Card(Coins(1)).ExtraDetail(), "x100");
  // The text of a skip is "x0" rather than empty, so a view has to ask HasExtraDetail before
  // showing it.
  EXPECT_EQ(Card(Skip(4)).ExtraDetail(), "x0");
  EXPECT_FALSE(Card(Skip(4)).HasExtraDetail());
  EXPECT_TRUE(Card(Cola(1)).HasExtraDetail());
  EXPECT_EQ(Card(Cola(1, 12)).PurchaseTip(), "<sprite=4></size><color=#292929>12</color>");
  EXPECT_EQ(Card(Coins(1)).PurchaseTip(), "");
  EXPECT_FLOAT_EQ(Card(Skip(4)).IconScale(), 0.5f);
  EXPECT_FLOAT_EQ(Card(Coins(1)).IconScale(), 1.0f);
}

TEST_F(StoreCardViewModelTest, ATimeSkipWorthNothingCannotBeBought) {
  ASSERT_EQ(BusinessService::Instance().BusinessesPerSecondRevenue(), 0);
  StoreCardViewModel skip = Card(Skip(2));
  // 1000 coins cover the price of 30, so CanAfford holds. CanBuy also looks at the worth, which is
  // 0 per second times 7200 seconds, and refuses.
  EXPECT_TRUE(skip.CanAfford());
  EXPECT_FALSE(skip.CanBuy());
  EXPECT_FALSE(skip.Claim());
  EXPECT_EQ(user->Coins(), 1000) << "no coins spent for no cash";
  EXPECT_TRUE(flies.empty());
}

TEST_F(StoreCardViewModelTest, ATimeSkipFliesItsCashFromTheOrigin) {
  // The revenue has to be above zero before the card is used, or the skip would be worth nothing
  // as in the test above.
  EarnWhileAway();
  StoreCardViewModel skip = Card(Skip(2));
  // Two hours of the current revenue: a rate of 5 per second would give 5 * 2 * 3600 = 36000.
  const double expected = BusinessService::Instance().BusinessesPerSecondRevenue() * 2 * 3600;
  EXPECT_DOUBLE_EQ(skip.Amount(), expected);
  ASSERT_TRUE(skip.CanBuy());
  ASSERT_TRUE(skip.Claim());
  EXPECT_EQ(user->Coins(), 970);
  ASSERT_EQ(flies.size(), 1u);
  EXPECT_EQ(flies[0].currency, UserData::Currency::Cash);
  EXPECT_DOUBLE_EQ(flies[0].amount, expected);
  EXPECT_FLOAT_EQ(flies[0].delay, 0.0f);
}

TEST_F(StoreCardViewModelTest, ColaForCoinsWhenAffordable) {
  // At 600 the pack fits into 1000 coins just once. The 400 left after the first claim make the
  // second one fail, and it must neither take coins nor fly cola.
  StoreCardViewModel cola = Card(Cola(1, 10, 600));
  ASSERT_TRUE(cola.CanAfford());
  ASSERT_TRUE(cola.Claim());
  EXPECT_EQ(user->Coins(), 400);
  EXPECT_FALSE(cola.CanAfford());
  EXPECT_FALSE(cola.Claim());
  EXPECT_EQ(user->Coins(), 400);
  ASSERT_EQ(flies.size(), 1u);
  EXPECT_EQ(flies[0].currency, UserData::Currency::Cola);
  EXPECT_FLOAT_EQ(flies[0].delay, 0.2f);
}

TEST_F(StoreCardViewModelTest, ADoubleTapOnACoinPackBuysOnce) {
  StartStore();
  // The pack is taken from the remote configuration that the started store works with, and copied
  // so that its reward can be compared later.
  const CoinIAP pack = remote.bonus_config->buy_coins.front();
  StoreCardViewModel card = Card(pack);
  EXPECT_TRUE(card.CanAfford());
  EXPECT_TRUE(card.Claim());
  EXPECT_TRUE(card.IsPurchasePending());
  EXPECT_FALSE(card.Claim()) << "the second tap meets the pending purchase";
  // The store's answer arrives with this step. Until then the purchase is pending, no coins are
  // credited and further claims are refused.
  Run(FrameStep);
  EXPECT_FALSE(card.IsPurchasePending());
  EXPECT_EQ(user->Coins(), 1000 + pack.reward_coins);
  ASSERT_EQ(flies.size(), 1u);
  EXPECT_EQ(flies[0].currency, UserData::Currency::Coins);

  // Claim returns true for a purchase that was started, not for one that succeeded. The cancelled
  // one therefore still reports true, and only the unchanged coins and flies reveal the outcome.
  platform::StoreStandIn::Instance().SetOutcome(platform::StoreStandIn::Outcome::Cancel);
  EXPECT_TRUE(card.Claim());
  Run(FrameStep);
  EXPECT_EQ(user->Coins(), 1000 + pack.reward_coins);
  EXPECT_EQ(flies.size(), 1u) << "a cancelled purchase flies nothing";
  EXPECT_TRUE(card.Claim()) << "and may be tried again";
}

}  // namespace
}  // namespace game
