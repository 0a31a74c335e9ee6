/*
 * Tests the gallery where cola is exchanged for cards: prices, the choice of offers, refreshes and
 * what is saved. Offers live in the current town's store data together with their next refresh
 * time. RefreshGalleryState keeps the saved offers while that time lies ahead and draws new ones
 * once it has passed, and the tests steer it by writing the time. Exchanges go by card object, so
 * a card passed to ExchangeCard must be the one the gallery holds.
 */
#include "game/services/shop/StoreExchangeGallery.h"

#include <gtest/gtest.h>

#include "engine/core/StringFormat.h"
#include "game/core/RandomSource.h"
#include "tests/game/services/TimedServicesFixture.h"

namespace game {
namespace {

using Result = StoreExchangeGallery::ExchangeResult;

class StoreExchangeGalleryTest : public testing::TimedServicesFixture {
 protected:
  void SetUp() override {
    TimedServicesFixture::SetUp();
    // Seeded before the services start, since drawing offers is random and may happen as soon as
    // the gallery is created.
    RandomSource::Shared().Seed(17);
    user->FeatureSwitcher()->SetIsStoreExchangeGalleryUnlocked(true);
    StartTimedServices();
    // More than the tests spend; the price table, the largest user, takes 255 cola in all.
    user->AddCola(1000);
  }
  // Fetched anew on each call, so it stays valid after a restart or a town switch. The feature
  // must be unlocked, as the result is dereferenced without a check.
  static StoreExchangeGallery& Gallery() { return *ShopService::Instance().CreateExchangeGalleryIfNotExist(); }
  std::shared_ptr<StoreGalleryData> Saved() { return user->CurrentUserVariedData()->StoreData()->StoreGalleryData(); }
  static std::shared_ptr<StoreGalleryPropItemData> Record(PropType type, int id, int exchanged = 0) {
    auto record = std::make_shared<StoreGalleryPropItemData>();
    record->SetPropType(type);
    record->SetPropId(id);
    record->SetExchangedTimes(exchanged);
    return record;
  }
  // Shows exactly these offers, saved as shown, refreshing in two hours.
  void Show(std::vector<std::shared_ptr<StoreGalleryPropItemData>> records) {
    Saved()->SetPropsInGallery(std::make_shared<std::vector<std::shared_ptr<StoreGalleryPropItemData>>>(std::move(records)));
    // A time in the future makes the refresh show the saved records; one already passed would
    // replace them with a new draw.
    Saved()->SetGalleryNextRefreshTime(Now() + TimeSpan::FromHours(2));
    Gallery().RefreshGalleryState();
  }
  // Type and id of each offer in display order, for comparing whole galleries without their
  // prices.
  static std::vector<std::pair<PropType, int>> Shown() {
    std::vector<std::pair<PropType, int>> shown;
    for (const auto& card : Gallery().StoreGalleryCardInfos()) {
      shown.emplace_back(card->StoreGalleryPropItemData()->PropType(), card->StoreGalleryPropItemData()->PropId());
    }
    return shown;
  }
};

TEST_F(StoreExchangeGalleryTest, PricesStartByCardAndRiseWithEachExchange) {
  struct Case {
    const char* name;
    PropType type;
    int id;
    std::vector<int> prices;  // empty: not offered
  };
  // Each kind has a starting price and a fixed step: a business card starts at 5 and rises by 1, a
  // Rare character at 15 by 3, the main special character at 50 by 5.
  const Case cases[] = {
      {"business card", PropType::BusinessCard, 1, {5, 6, 7}},
      {"Rare character", PropType::CharacterCard, 201, {15, 18, 21}},
      {"main special character", PropType::CharacterCard, 1, {50, 55, 60}},
      {"Common character", PropType::CharacterCard, 101, {5, 6, 7}},
      {"Legendary character", PropType::CharacterCard, 3, {}},
      {"Epic character", PropType::CharacterCard, 301, {}},
      {"currency", PropType::Currency, 3, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto record = Record(c.type, c.id);
    const auto price = StoreExchangeGallery::GetStoreGalleryConfig(*record);
    ASSERT_EQ(price.has_value(), !c.prices.empty());
    if (!price) {
      continue;
    }
    Show({record});
    ASSERT_EQ(Gallery().StoreGalleryCardInfos().size(), 1u);
    const StoreGalleryCardInfo& card = *Gallery().StoreGalleryCardInfos().front();
    for (const int expected : c.prices) {
      EXPECT_EQ(card.CurrentExchangeWithColaAmount(), expected);
      // The step is taken from the first two prices: for the Rare character 18 - 15 = 3, so a card
      // now at 18 announces 21.
      EXPECT_EQ(card.NextExchangeWithColaAmount(), expected + c.prices[1] - c.prices[0]);
      const int cola = user->Cola();
      ASSERT_EQ(Gallery().ExchangeCard(card), Result::Done);
      EXPECT_EQ(user->Cola(), cola - expected);
    }
    // The gallery counts in the very record the test passed in, so the three exchanges can be read
    // from it.
    EXPECT_EQ(record->ExchangedTimes(), 3);
    EXPECT_EQ(card.ToString(), engine::Format("Prop id {0},Prop type{1} ExchangedTimes3", c.id, static_cast<int>(c.type)));
  }
}

TEST_F(StoreExchangeGalleryTest, AnExchangeAddsOneCardAndCountsForTheGoals) {
  Show({Record(PropType::BusinessCard, 1)});
  const StoreGalleryCardInfo& card = *Gallery().StoreGalleryCardInfos().front();
  IUpgradeable* item = user->FindUpgradeable(UpgradeableType::Business, 1);
  ASSERT_NE(item, nullptr);
  const int cards = item->GetNumberOfOwnedCards();
  ASSERT_EQ(Gallery().ExchangeCard(card), Result::Done);
  EXPECT_EQ(item->GetNumberOfOwnedCards(), cards + 1);
  // After one exchange the price is 6, so this leaves 5 cola, one too few.
  user->CurrentUserVariedData()->SetCola(card.CurrentExchangeWithColaAmount() - 1);
  EXPECT_EQ(Gallery().ExchangeCard(card), Result::NotEnoughCola);
  EXPECT_EQ(item->GetNumberOfOwnedCards(), cards + 1);
  // It names the same prop as the offered card but is another object, and that is enough for a
  // refusal.
  StoreGalleryCardInfo foreign(Record(PropType::BusinessCard, 1), {5, 1});
  EXPECT_EQ(Gallery().ExchangeCard(foreign), Result::NotOffered);
}

TEST_F(StoreExchangeGalleryTest, TheMainTownOffersManagersFirstThenMapCardsThenTheMainCharacter) {
  SetCash(1e12);
  // A built business is what puts its card among the map offers; the list below contains no card
  // of any other business.
  ASSERT_TRUE(MapBusiness(1).Build());
  // No manager unlocked: business 1's card, then the main character.
  Saved()->SetGalleryNextRefreshTime(DateTime::MinValue());
  Gallery().RefreshGalleryState();
  EXPECT_EQ(Shown(), (std::vector<std::pair<PropType, int>>{{PropType::BusinessCard, 1}, {PropType::CharacterCard, 1}}));
  // The managers of businesses 1 and 2, and a Rare character that manages none.
  for (const int id : {101, 102, 201}) {
    user->UnlockUpgradeable(UpgradeableType::Character, id);
  }
  Saved()->SetGalleryNextRefreshTime(DateTime::MinValue());
  Gallery().RefreshGalleryState();
  const auto shown = Shown();
  ASSERT_EQ(shown.size(), 3u);
  // The two managers may come in either order, so they are counted over the first two places. With
  // business 1's card in third place the gallery is full, which leaves out both the main character
  // and character 201.
  EXPECT_EQ(std::count(shown.begin(), shown.begin() + 2, std::pair(PropType::CharacterCard, 101)) +
                std::count(shown.begin(), shown.begin() + 2, std::pair(PropType::CharacterCard, 102)),
            2);
  EXPECT_EQ(shown[2], std::pair(PropType::BusinessCard, 1));
  EXPECT_EQ(Saved()->GalleryNextRefreshTime(), Now() + TimeSpan::FromHours(2));
  EXPECT_EQ(Saved()->PropsInGallery()->size(), 3u);
}

TEST_F(StoreExchangeGalleryTest, ACardDrawnAgainKeepsItsObjectWithItsPriceFromTheStart) {
  Gallery();
  ASSERT_FALSE(Gallery().StoreGalleryCardInfos().empty());
  // Copying the pointers keeps the old cards alive, so a new card cannot take over an old address
  // and pass for the same object.
  const std::vector<std::shared_ptr<StoreGalleryCardInfo>> before = Gallery().StoreGalleryCardInfos();
  ASSERT_EQ(Gallery().ExchangeCard(*before.front()), Result::Done);
  int refreshed = 0;
  Gallery().OnStoreGalleryRefreshed.Add([&] { ++refreshed; });
  // Less than two hours left: a 2-hour skip refreshes at the next frame.
  Run(TimeSpan::FromMinutes(30));
  Gallery().SkipTime(2);
  Run(FrameStep);
  EXPECT_EQ(refreshed, 1);
  // The new period counts from now; what the skip went beyond the old deadline is not taken off
  // it.
  EXPECT_NEAR((Saved()->GalleryNextRefreshTime() - Now()).TotalHours(), 2, 0.01);
  for (const auto& card : Gallery().StoreGalleryCardInfos()) {
    if (card == before.front()) {
      // If the exchanged card is drawn again, its count is back to 0, and its price with it.
      EXPECT_EQ(card->StoreGalleryPropItemData()->ExchangedTimes(), 0);
    }
  }
  // Each drawn card that was shown before is the same object.
  for (const auto& card : Gallery().StoreGalleryCardInfos()) {
    for (const auto& old : before) {
      if (old->StoreGalleryPropItemData()->IsSameProp(*card->StoreGalleryPropItemData())) {
        EXPECT_EQ(old, card);
      }
    }
  }
  // A copy holds the same data as a card of the gallery but is not that card, so it cannot be
  // exchanged.
  const std::shared_ptr<StoreGalleryCardInfo> stale = std::make_shared<StoreGalleryCardInfo>(*before.back());
  EXPECT_EQ(Gallery().ExchangeCard(*stale), Result::NotOffered);
}

TEST_F(StoreExchangeGalleryTest, TheEventTownOffersCharactersOnly) {
  EnterEventTown();
  // The town is entered first, since unlocks go to the current town's data. With characters and
  // businesses all unlocked, the missing business cards are due to the town's rule and not to a
  // lack of candidates.
  for (Character* character : CharacterService::Instance().AllCharacters()) {
    user->UnlockUpgradeable(UpgradeableType::Character, character->CharacterConfig().Id());
  }
  for (GalleryBusiness* business : BusinessService::Instance().AllGalleryBusinesses()) {
    user->UnlockUpgradeable(UpgradeableType::Business, business->GetUpgradeableId());
  }
  Saved()->SetGalleryNextRefreshTime(DateTime::MinValue());
  Gallery().RefreshGalleryState();
  ASSERT_FALSE(Shown().empty());
  for (const auto& [type, id] : Shown()) {
    EXPECT_EQ(type, PropType::CharacterCard) << id;
  }
}

TEST_F(StoreExchangeGalleryTest, OffersAndExchangeCountsSurviveARestartAndFollowTheTown) {
  Gallery();
  const auto shown = Shown();
  ASSERT_FALSE(shown.empty());
  ASSERT_EQ(Gallery().ExchangeCard(*Gallery().StoreGalleryCardInfos().front()), Result::Done);
  // Read after one exchange, so the comparison below also shows that the count was saved and not
  // just the offers.
  const int price = Gallery().StoreGalleryCardInfos().front()->CurrentExchangeWithColaAmount();

  RestartThroughTheSave(TimeSpan::FromMinutes(30));
  EXPECT_EQ(Shown(), shown);
  EXPECT_EQ(Gallery().StoreGalleryCardInfos().front()->CurrentExchangeWithColaAmount(), price);
  // The offers were drawn for 120 minutes and 30 passed during the restart.
  EXPECT_NEAR(Gallery().RemainTimeSpan().TotalMinutes(), 90, 0.1);

  EnterEventTown();
  for (const auto& [type, id] : Shown()) {
    EXPECT_EQ(type, PropType::CharacterCard) << id;
  }
  EnterMainTown();
  // The event town's offers were kept apart, so the main town shows its earlier cards with their
  // raised price.
  EXPECT_EQ(Shown(), shown);
  EXPECT_EQ(Gallery().StoreGalleryCardInfos().front()->CurrentExchangeWithColaAmount(), price);
}

TEST_F(StoreExchangeGalleryTest, ASeasonChangeDrawsNewCards) {
  Gallery();
  ASSERT_EQ(Gallery().ExchangeCard(*Gallery().StoreGalleryCardInfos().front()), Result::Done);
  // The season is marked complete before the ascension that ends it.
  user->CurrentUserVariedData()->SetIsCompletedCurrentSeason(true);
  user->ResetOnAscension(2);
  // The new offers must reach the saved data as well as the screen, or a restart would bring back
  // other cards.
  EXPECT_EQ(Saved()->PropsInGallery()->size(), Gallery().StoreGalleryCardInfos().size());
  EXPECT_NEAR(Gallery().RemainTimeSpan().TotalHours(), 2, 0.01);
  for (const auto& card : Gallery().StoreGalleryCardInfos()) {
    // The exchange made before the ascension must not raise a price in the new season.
    EXPECT_EQ(card->StoreGalleryPropItemData()->ExchangedTimes(), 0);
  }
}

}  // namespace
}  // namespace game
