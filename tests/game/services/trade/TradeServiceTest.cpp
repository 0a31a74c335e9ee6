/*
 * Drives the trade service through its cycle on simulated time: unlock, offer, deal or dismissal,
 * cooldown, next offer. The saved trade data mirrors that cycle: HoldOn while an offer is on show,
 * Cooldown after a deal, and the time of the next offer after FuckOff. Order matters in the
 * set-up, because the unlock draws an offer at once: tests that need a sure offer call UnlockCards
 * before Unlock. The last fixture covers an event town that has no map business, where no trader
 * can appear.
 */
#include "game/services/trade/TradeService.h"

#include <gtest/gtest.h>

#include "game/core/RandomSource.h"
#include "game/services/EventBus.h"
#include "tests/game/services/TimedServicesFixture.h"

namespace game {
namespace {

class TradeServiceTest : public testing::TimedServicesFixture {
 protected:
  void SetUp() override {
    TimedServicesFixture::SetUp();
    // The offers are drawn at random from a shared source, so a fixed seed, set before the
    // services start, makes each test draw the same sequence on every run.
    RandomSource::Shared().Seed(23);
    SetCash(1e15);
    StartTimedServices();
  }
  static TradeService& Trade() { return TradeService::Instance(); }
  std::shared_ptr<TradeData> Data() { return user->CurrentUserVariedData()->TradeData(); }
  // Every kind of prop can be filled: a business card, a manager and the main character.
  void UnlockCards() {
    // A failed ASSERT leaves only this helper, not the test that called it, so a failed Build
    // shows up again later as a missing offer.
    ASSERT_TRUE(MapBusiness(1).Build());
    user->UnlockUpgradeable(UpgradeableType::Character, 101);
  }
  void Unlock() {
    // The flag comes before the event, so a handler that reads the switch while the event is
    // raised already finds the trade unlocked.
    user->FeatureSwitcher()->SetIsMapTradeUnlocked(true);
    EventBus::Instance().HandleNewEventUnlocked(EventType::MAP_TRADE_UNLOCKED);
  }
  static TradeItemConfig Config(TradePropType with, double withAmount, TradePropType forType, double forAmount,
                                int weight = 1) {
    TradeItemConfig config;
    config._tradeWithPropType = with;
    config._tradeWithPropAmount = withAmount;
    config._tradeForPropType = forType;
    config._tradeForPropAmount = forAmount;
    config._weight = weight;
    return config;
  }
  // Pays whatever the offer asks.
  void Afford(const TradeInfo& info) {
    // The id of a currency prop is the currency itself, hence the cast. What is neither currency
    // nor business card is handed over as a character card. The exact price is added to what the
    // user already has, so the user can pay at least once.
    PropInfo& with = *info.TradeWithProp;
    if (with.PropType() == PropType::Currency) {
      user->AddCurrency(static_cast<UserData::Currency>(with.PropId()), with.PropAmount());
    } else {
      user->AddCard(with.PropType() == PropType::BusinessCard ? UpgradeableType::Business : UpgradeableType::Character,
                    with.PropId(), static_cast<int>(with.PropAmount()));
    }
  }
};

// A refresh while the feature is locked raises nothing and draws nothing. The unlock then raises
// exactly one update, with true, and the test calls no refresh after it.
TEST_F(TradeServiceTest, TheUnlockDrawsAnOfferAtOnceAndSavesIt) {
  UnlockCards();
  std::vector<bool> raised;
  Trade().OnTradeStateUpdate.Add([&](bool available) { raised.push_back(available); });
  Trade().RefreshTradeState();
  EXPECT_TRUE(raised.empty()) << "locked: nothing happens";
  Unlock();
  ASSERT_TRUE(Trade().TradeAvailable());
  EXPECT_EQ(raised, std::vector<bool>{true});
  const auto info = Trade().TradeInfo();
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(Data()->TradeState(), TradeState::HoldOn);
  EXPECT_EQ(Data()->HoldOnTradeForItem(), info->TradeForProp);
  // While an offer is held there is no next time to wait for, which the data expresses as the
  // minimum date.
  EXPECT_TRUE(Data()->NextTradeAvaiableTime().IsMin());
}

TEST_F(TradeServiceTest, FillingEachPairOfTradeKinds) {
  UnlockCards();
  // One row holds the configured pair and the kind and id expected on each side. The ids follow
  // from UnlockCards: character 101 and business 1 are the cards it makes available, and the main
  // character has id 1.
  struct Case {
    TradeItemConfig config;
    PropType given;
    int givenId;  // 0: any
    PropType received;
    int receivedId;
  };
  const Case cases[] = {
      {Config(TradePropType::CommonOrRareCharacterCard, 5, TradePropType::BusinessCard, 2), PropType::CharacterCard, 101,
       PropType::BusinessCard, 1},
      {Config(TradePropType::Cola, 30, TradePropType::Coins, 10), PropType::Currency, 3, PropType::Currency, 2},
      {Config(TradePropType::BusinessCard, 5, TradePropType::MainCharacterCard, 2), PropType::BusinessCard, 1,
       PropType::CharacterCard, 1},
  };
  for (const Case& c : cases) {
    // The config is passed in directly, which bypasses the weighted draw. Kinds and ids are
    // resolved by the service, while the amounts must come through unchanged, such as 30 of
    // currency 3 for 10 of currency 2.
    const auto info = Trade().GenerateNewTradeInfo(c.config);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->TradeWithProp->PropType(), c.given);
    EXPECT_EQ(info->TradeWithProp->PropId(), c.givenId);
    EXPECT_DOUBLE_EQ(info->TradeWithProp->PropAmount(), c.config.TradeWithPropAmount());
    EXPECT_EQ(info->TradeForProp->PropType(), c.received);
    EXPECT_EQ(info->TradeForProp->PropId(), c.receivedId);
    EXPECT_DOUBLE_EQ(info->TradeForProp->PropAmount(), c.config.TradeForPropAmount());
  }
  // Nothing to draw from.
  EXPECT_FALSE(TradeService::DrawTradeItemConfig({}));
  // A single entry of weight 0 makes the total weight 0, so there is nothing to pick, just as with
  // the empty list above.
  EXPECT_FALSE(TradeService::DrawTradeItemConfig({Config(TradePropType::Cola, 1, TradePropType::Coins, 1, 0)}));
  EXPECT_TRUE(Logged("the trade list is empty or weighs nothing"));
}

TEST_F(TradeServiceTest, ADrawThatCannotBeFilledWaitsForAFittingUnlock) {
  // No common or rare character and no business card yet: some draws cannot be filled.
  Unlock();
  // Each round dismisses the offer, moves the next one to the present and refreshes, which forces
  // a new draw. The loop ends at the first draw that cannot be filled; 50 rounds is the upper
  // limit, and the ASSERT below fails if each of them was filled.
  for (int attempt = 0; attempt < 50 && Trade().TradeAvailable(); ++attempt) {
    Trade().FuckOff();
    Data()->SetNextTradeAvaiableTime(Now());
    Trade().RefreshTradeState();
  }
  ASSERT_FALSE(Trade().TradeAvailable());
  // No refresh is called from here on, so the offer expected below has to come from the service
  // reacting to the unlocks.
  user->UnlockUpgradeable(UpgradeableType::Character, 101);
  ASSERT_TRUE(MapBusiness(1).Build());
  user->UnlockUpgradeable(UpgradeableType::Business, 1);
  EXPECT_TRUE(Trade().TradeAvailable());
  EXPECT_EQ(Data()->TradeState(), TradeState::HoldOn);
}

TEST_F(TradeServiceTest, AcceptPaysOnceAndCountsForTheGoals) {
  UnlockCards();
  Unlock();
  const auto info = Trade().TradeInfo();
  ASSERT_NE(info, nullptr);
  Afford(*info);
  ASSERT_TRUE(Trade().CanAffordTrade(info));
  // The copy has equal contents but is another object, so the service must compare the offer by
  // identity. A stale or duplicated offer therefore cannot be paid for.
  EXPECT_FALSE(Trade().CanAffordTrade(std::make_shared<TradeInfo>(*info))) << "not the offer on show";
  EXPECT_TRUE(Trade().MakeADeal(info));
  // The first deal ended the offer, so the same pointer is no longer the one on show and nothing
  // is traded again.
  EXPECT_FALSE(Trade().MakeADeal(info)) << "the second time";
  EXPECT_FALSE(Trade().TradeAvailable());
  EXPECT_EQ(Data()->TradeState(), TradeState::Cooldown);
}

TEST_F(TradeServiceTest, TheTraderReturnsAfterTheCooldownOfItsTown) {
  UnlockCards();
  Unlock();
  struct Case {
    bool eventTown;
    TimeSpan cooldown;
  };
  // The main town waits 7200 seconds and the event town 5. The main town runs first because the
  // second row switches towns and does not switch back.
  for (const Case& c : {Case{false, TimeSpan::FromSeconds(7200)}, Case{true, TimeSpan::FromSeconds(5)}}) {
    SCOPED_TRACE(c.eventTown ? "event town" : "main town");
    if (c.eventTown) {
      EnterEventTown();
      Business& first = *BusinessService::Instance().ActiveBusinessesInMap().front();
      ASSERT_TRUE(first.Build());
      // Tops the first business up to exactly 50 customers, whatever it had after being built,
      // which is what the event town's trader waits for.
      first.AddCustomers(50 - first.CustomerCount(), 0);
    }
    ASSERT_TRUE(Trade().TradeAvailable());
    Trade().FuckOff();
    EXPECT_FALSE(Trade().TradeAvailable());
    EXPECT_EQ(Data()->NextTradeAvaiableTime(), Now() + c.cooldown);
    // Stops one frame short of the end, where the trader must still be away. The two frames that
    // follow step over the end, so the check does not depend on which of them lands on it.
    Run(c.cooldown - FrameStep);
    EXPECT_FALSE(Trade().TradeAvailable());
    Run(FrameStep + FrameStep);
    EXPECT_TRUE(Trade().TradeAvailable());
  }
}

TEST_F(TradeServiceTest, TheEventTownsTraderWaitsForFiftyCustomersOnTheFirstBusiness) {
  Unlock();
  EnterEventTown();
  Business& first = *BusinessService::Instance().ActiveBusinessesInMap().front();
  ASSERT_TRUE(first.Build());
  // One customer short of the threshold: 49 now, and the single customer added further down makes
  // 50.
  first.AddCustomers(49 - first.CustomerCount(), 0);
  // Taken while the service is already waiting, so the count includes its handler. The refreshes
  // must leave it unchanged, and reaching 50 customers must lower it by one, as the handler is
  // removed once the wait is over.
  const std::size_t subscribers = first.OnCustomersAdded.Count();
  for (int i = 0; i < 3; ++i) {
    Trade().RefreshTradeState();
  }
  EXPECT_FALSE(Trade().TradeAvailable());
  EXPECT_EQ(first.OnCustomersAdded.Count(), subscribers) << "subscribed once however often it refreshes";
  first.AddCustomers(1, 0);
  EXPECT_TRUE(Trade().TradeAvailable());
  EXPECT_EQ(first.OnCustomersAdded.Count(), subscribers - 1);
}

TEST_F(TradeServiceTest, ATimeSkipShortensTheCooldown) {
  UnlockCards();
  Unlock();
  Trade().FuckOff();
  Run(TimeSpan::FromHours(1));
  // One of the two hours has passed and a skip of 3 more than covers the rest. The skip only moves
  // the time; the offer appears with the next frame.
  Trade().SkipTime(3);
  EXPECT_FALSE(Trade().TradeAvailable());
  Run(FrameStep);
  EXPECT_TRUE(Trade().TradeAvailable());
  // A cooldown without an end cannot be skipped.
  Data()->SetTradeState(TradeState::Cooldown);
  Data()->SetNextTradeAvaiableTime(DateTime::MinValue());
  Trade().SkipTime(1);
  EXPECT_TRUE(Logged("SkipTime while NextTradeAvaiableTime is MinValue!"));
}

TEST_F(TradeServiceTest, OfferAndCooldownSurviveARestartAndEachTownHasItsOwn) {
  UnlockCards();
  Unlock();
  // The kind and id are copied out, since the offer read after the restart is compared by its
  // contents.
  const int forId = Trade().TradeInfo()->TradeForProp->PropId();
  const PropType forType = Trade().TradeInfo()->TradeForProp->PropType();
  RestartThroughTheSave(TimeSpan::FromHours(5));
  ASSERT_TRUE(Trade().TradeAvailable());
  EXPECT_EQ(Trade().TradeInfo()->TradeForProp->PropId(), forId);
  EXPECT_EQ(Trade().TradeInfo()->TradeForProp->PropType(), forType);
  Trade().FuckOff();
  // Two hours of cooldown less the one spent away leaves one hour, within 0.01 hour or 36 seconds.
  RestartThroughTheSave(TimeSpan::FromHours(1));
  EXPECT_FALSE(Trade().TradeAvailable());
  EXPECT_NEAR((Data()->NextTradeAvaiableTime() - Now()).TotalHours(), 1, 0.01);
  EnterEventTown();
  EXPECT_EQ(user->EventUserData()->TradeData()->TradeState(), TradeState::Cooldown);
  EnterMainTown();
  Run(TimeSpan::FromHours(1) + FrameStep);
  EXPECT_TRUE(Trade().TradeAvailable());
}

TEST_F(TradeServiceTest, ASeasonChangeDrawsFromTheNewSeasonsRecord) {
  UnlockCards();
  Unlock();
  const auto before = Trade().TradeInfo();
  ASSERT_NE(before, nullptr);
  user->CurrentUserVariedData()->SetIsCompletedCurrentSeason(true);
  // The season change itself must replace the offer, as no refresh is called.
  user->ResetOnAscension(2);
  const auto after = Trade().TradeInfo();
  ASSERT_NE(after, nullptr);
  // The test still holds the old offer, so its address cannot be reused and a different pointer
  // means a new object.
  EXPECT_NE(after, before);
  EXPECT_EQ(Data()->TradeState(), TradeState::HoldOn);
  EXPECT_EQ(Data()->HoldOnTradeForItem(), after->TradeForProp);
  EXPECT_FALSE(Trade().MakeADeal(before));
}

// A town whose configuration has no map business.
class TradeServiceWithoutMapTest : public testing::EconomyFixture {};

TEST_F(TradeServiceWithoutMapTest, AnEventTownWithoutMapBusinessesHasNoTrader) {
  Start();
  user->FeatureSwitcher()->SetIsMapTradeUnlocked(true);
  // The content mode has to be set before Initialize, which looks for the event town's first
  // business. Finding none, it logs the fact and leaves the trader away.
  user->SetContentMode(UserData::Content::TimeLimitedEvent);
  ASSERT_TRUE(BusinessService::Instance().ActiveBusinessesInMap().empty());
  TradeService::Instance().Initialize();
  EXPECT_FALSE(TradeService::Instance().TradeAvailable());
  EXPECT_TRUE(Logged("the event town has no map business to wait for"));
}

}  // namespace
}  // namespace game
