#include <gtest/gtest.h>

#include <optional>

#include "game/app/GameManager.h"
#include "game/economy/BusinessService.h"
#include "game/online/backend/LumoConfigCache.h"
#include "game/online/purchase/IAPHelper.h"
#include "game/services/EventBus.h"
#include "game/services/deal/SpecialDealService.h"
#include "game/services/shop/ShopService.h"
#include "game/services/trade/TradeService.h"
#include "platform/analytics/AnalyticsStandIn.h"
#include "platform/purchase/StoreStandIn.h"
#include "tests/game/app/BootedGame.h"

namespace {

using tests::BootedGame;

// The booted game against the devserver: the store's boxes, time skip and a coin pack bought
// through the store stand-in, with its purchase check answered by the devserver.
class GameManagerShopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::StoreStandIn::Instance().Reset();
    ASSERT_TRUE(game.Boot());
  }
  void TearDown() override { platform::StoreStandIn::Instance().Reset(); }
  static game::UserData& User() { return *BootedGame::Manager().UserData(); }
  static game::DateTime Now() { return BootedGame::Manager().Timer().UtcNow(); }

  // Shares its name with the namespace; game:: still finds the namespace, because lookup before ::
  // ignores objects. It is built before SetUp and destroyed after TearDown.
  BootedGame game;
};

TEST_F(GameManagerShopTest, BoxTimeSkipAndACoinPackMoveTogether) {
  game::UserData& user = User();
  user.SetCoins(500);
  user.CurrentUserVariedData()->SetCash(1e15);
  const auto features = user.FeatureSwitcher();
  features->SetIsGoldBoxUnlocked(true);
  features->SetIsStoreExchangeGalleryUnlocked(true);
  // An automated business that earns by itself, and a built one waiting for its cycle.
  game::BusinessService& businesses = game::BusinessService::Instance();
  game::Business& automated = *businesses.FindBusinessInMapById(1);
  ASSERT_TRUE(automated.Build());
  // The character belonging to the business is unlocked first, then the automation that relies on
  // it.
  user.UnlockUpgradeable(game::UpgradeableType::Character, automated.GetAutoCollectInfo().AutoCollectCharacterId());
  automated.UnlockAutoCollect();
  // Left without automation, so its finished cycle stays as waiting cash, which the time skip is
  // later checked against.
  game::Business& manual = *businesses.FindBusinessInMapById(2);
  ASSERT_TRUE(manual.Build());
  features->SetIsMapTradeUnlocked(true);
  game::EventBus::Instance().HandleNewEventUnlocked(game::EventType::MAP_TRADE_UNLOCKED);
  game::TradeService& trade = game::TradeService::Instance();
  ASSERT_TRUE(trade.TradeAvailable());

  // A gold box bought and claimed once: its coins are charged once.
  game::ShopService& shop = game::ShopService::Instance();
  game::GoldBox* gold = shop.CreateGoldBoxIfNotExist();
  ASSERT_NE(gold, nullptr);
  ASSERT_TRUE(shop.PurchaseStoreBox(*gold));
  // The box is bought but not yet claimed, so a second purchase is refused and costs nothing.
  EXPECT_FALSE(shop.PurchaseStoreBox(*gold));
  int opened = 0;
  // The claim is called twice on purpose; the coin balance below must show the price taken once
  // and nothing else.
  ASSERT_TRUE(shop.TryClaimLumoBox(*gold, [&](const std::shared_ptr<game::RewardInfo>&, std::function<void()> claim) {
    claim();
    claim();
    ++opened;
  }));
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(gold->CanClaim());
  EXPECT_EQ(user.Coins(), 500 - game::GoldBox::CoinsCost);

  // Two hours skipped: cash, businesses, the gallery and the trade move together.
  game::StoreExchangeGallery& gallery = *shop.CreateExchangeGalleryIfNotExist();
  int galleryRefreshed = 0;
  gallery.OnStoreGalleryRefreshed.Add([&] { ++galleryRefreshed; });
  // Sends the trader away, so that being available again later can only come from the skipped
  // time.
  trade.FuckOff();
  ASSERT_FALSE(trade.TradeAvailable());
  BootedGame::StepFrames(30);
  const double perSecond = businesses.BusinessesPerSecondRevenue();
  ASSERT_GT(perSecond, 0);
  // No frame runs between this reading and the purchase, so the automated business cannot add
  // income that would spoil the exact comparison.
  const double cash = user.Cash();
  const game::DateTime manualStart = manual.ProductionStartingTime();
  game::TimeSkipConsumable skip;
  skip.need_coins = 30;
  skip.skip_hours = 2;
  const int coins = user.Coins();
  ASSERT_TRUE(shop.BuyTimeSkipProp(skip));
  EXPECT_EQ(user.Coins(), coins - 30);
  // Two hours are 2 * 3600 = 7200 seconds of the revenue measured above.
  EXPECT_DOUBLE_EQ(user.Cash(), cash + perSecond * 2 * 3600);
  // The skip moves the start of the cycle back instead of moving the clock, so the business sees
  // two more hours gone by.
  EXPECT_EQ(manual.ProductionStartingTime(), manualStart - game::TimeSpan::FromHours(2));
  // The services notice the moved times only when frames run.
  BootedGame::StepFrames(2);
  EXPECT_EQ(galleryRefreshed, 1);
  // The tolerance of 0.01 hours is 36 seconds, room for the time that passes during the test.
  EXPECT_NEAR(gallery.RemainTimeSpan().TotalHours(), 2, 0.01);
  EXPECT_TRUE(trade.TradeAvailable()) << "the trader is back";
  EXPECT_TRUE(manual.IsCashWaiting()) << "its cycle ended in the skipped hours";

  // A coin pack through the store: credited on the store's answer, then checked by the devserver.
  ASSERT_TRUE(game::IAPHelper::Instance().IsInitialized());
  // Held as a copy, so the later checks do not depend on the configuration staying as it is.
  const game::CoinIAP pack = game::LumoConfigCache::Instance().RemoteConfig().bonus_config->buy_coins.front();
  // Emptied so that a payment line from earlier cannot satisfy the check below.
  platform::AnalyticsStandIn::Instance().Journal().Clear();
  // Empty means no answer yet, which keeps waiting apart from a purchase that failed.
  std::optional<bool> bought;
  const int before = user.Coins();
  shop.PurchaseCoins(pack, [&](bool success) { bought = success; });
  ASSERT_TRUE(BootedGame::StepUntil([&] { return bought.has_value(); }));
  EXPECT_TRUE(*bought);
  EXPECT_EQ(user.Coins(), before + pack.reward_coins);
  // The coins are credited before the devserver has confirmed the purchase, so the confirmation is
  // polled for separately, by its journal line with this product id.
  const auto checked = [&] {
    for (const std::string& line : platform::AnalyticsStandIn::Instance().Journal().Lines()) {
      if (line.starts_with("Pay ") && line.find("item=" + pack.product_id) != std::string::npos) {
        return true;
      }
    }
    return false;
  };
  EXPECT_TRUE(BootedGame::StepUntil(checked)) << "the devserver answered the purchase check";
}

TEST_F(GameManagerShopTest, ASpecialDealOfTheDevserversOffersIsBoughtAndClaimed) {
  game::UserData& user = User();
  user.CurrentUserVariedData()->SetCash(1e15);
  // The first season's deal 11 comes when business 3 reaches 25 customers.
  game::Business& business = *game::BusinessService::Instance().FindBusinessInMapById(3);
  ASSERT_TRUE(business.Build());
  // AddCustomers takes a difference, so the current count is subtracted: with 1 customer after
  // building, 24 are added to reach 25.
  business.AddCustomers(25 - business.CustomerCount(), 0);
  game::SpecialDealService& deals = game::SpecialDealService::Instance();
  const auto deal = deals.CurActiveSpecialDealItem();
  ASSERT_NE(deal, nullptr);
  EXPECT_EQ(deal->SpecialDealData()->SpecialDealID(), 11);
  std::optional<bool> bought;
  deals.PurchaseSpecialDeal(deal, [&](bool success) { bought = success; });
  ASSERT_TRUE(BootedGame::StepUntil([&] { return bought.has_value(); }));
  ASSERT_TRUE(*bought);
  // Read between purchase and claim, so the rise below comes from the claim and not from the
  // payment.
  const int coins = user.Coins();
  deals.ClaimSpecialDeal(deal, [](const std::shared_ptr<game::RewardInfo>&, std::function<void()> claim) { claim(); });
  EXPECT_GT(user.Coins(), coins);
  // Claiming ends the deal, and no other one takes its place at once.
  EXPECT_EQ(deals.CurActiveSpecialDealItem(), nullptr);
}

}  // namespace
