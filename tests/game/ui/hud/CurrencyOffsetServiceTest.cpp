/*
 * Tests the bookkeeping of currency offsets: amounts are filed under numbered groups, a currency's
 * offset is the sum of its groups, and clearing a group takes its amount out again. Adding and
 * clearing announce a currency, which the fixture records in events so that tests can check what
 * was raised and in which order. The service is tied to a UserData, whose CanAfford counts the
 * offsets and whose ascension event drops them without an announcement.
 */
#include "game/ui/hud/CurrencyOffsetService.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/core/SingletonRegistry.h"
#include "game/player/IPlayerConfig.h"

namespace game {
namespace {

using Currency = UserData::Currency;
// Passing this in place of an id asks the service for a new group.
constexpr int NewGroup = CurrencyOffset::NO_GROUP_ID;

class CurrencyOffsetServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fresh service starts its group counter at 0, which the expected ids rely on.
    SingletonRegistry::ResetAllForTests();
    UserData::Services() = {};
    service().Initialize(data);
    service().onCurrencyOffsetChanged.Add([this](Currency currency) { events.push_back(currency); });
  }
  void TearDown() override {
    UserData::Services() = {};
    // The service was initialised with data and holds a listener that captures the fixture, so it
    // is reset while both still exist.
    SingletonRegistry::ResetAllForTests();
  }
  static CurrencyOffsetService& service() { return CurrencyOffsetService::Instance(); }

  UserData data;
  std::vector<Currency> events;
};

TEST_F(CurrencyOffsetServiceTest, NewGroupsAreNumberedFromZeroAndWrapAfterTheLastId) {
  EXPECT_EQ(service().AddCurrencyOffset(Currency::Cash, -1, NewGroup), 0);
  EXPECT_EQ(service().AddCurrencyOffset(Currency::Cash, -1, NewGroup), 1);
  EXPECT_EQ(service().AddCurrencyOffset(Currency::Cash, -1, NewGroup), 2);
  // Ids 0 to 2 are released, so that id 0 is free when the counter comes round.
  service().ClearCurrencyOffset(Currency::Cash, {0, 1, 2});
  // The loop uses up ids 3 to MAX_GROUP_ID - 1, clearing each at once, so the next new group is
  // the one that wraps.
  for (int id = 3; id < CurrencyOffset::MAX_GROUP_ID; ++id) {
    service().ClearCurrencyOffset(service().AddCurrencyOffset(Currency::Cash, -1, NewGroup));
  }
  EXPECT_EQ(service().AddCurrencyOffset(Currency::Cash, -1, NewGroup), 0) << "after 65535 comes 0";
}

TEST_F(CurrencyOffsetServiceTest, CoinsAndColaAreCutTowardZeroCashStaysExact) {
  struct Case {
    Currency currency;
    double amount;
    double stored;
  };
  const Case cases[] = {{Currency::Coins, -20.7, -20}, {Currency::Cola, -20.7, -20}, {Currency::Cola, 5.9, 5},
                        {Currency::Cash, -20.7, -20.7}, {Currency::USD, -1.5, -1.5}};
  for (const Case& c : cases) {
    const int group = service().AddCurrencyOffset(c.currency, c.amount, NewGroup);
    EXPECT_DOUBLE_EQ(service().GetCurrencyOffset(c.currency), c.stored) << static_cast<int>(c.currency);
    service().ClearCurrencyOffset(group);
  }
}

TEST_F(CurrencyOffsetServiceTest, AddingToAGroupUsesTheGroupsCurrencyAndAnnouncesTheOnePassed) {
  const int cola = service().AddCurrencyOffset(Currency::Cola, -10, NewGroup);
  events.clear();
  // The group belongs to cola, so 5.9 is cut to 5 and -10 + 5 leaves -5, while cash stays at 0
  // although the event names cash.
  EXPECT_EQ(service().AddCurrencyOffset(Currency::Cash, 5.9, cola), cola);
  EXPECT_DOUBLE_EQ(service().GetCurrencyOffset(Currency::Cola), -5);
  EXPECT_DOUBLE_EQ(service().GetCurrencyOffset(Currency::Cash), 0);
  EXPECT_EQ(events, std::vector<Currency>{Currency::Cash});
  // An explicit id that is not open opens it without moving the counter.
  EXPECT_EQ(service().AddCurrencyOffset(Currency::Cash, -3, 500), 500);
  // The cola group took id 0, so the counter still gives 1 after the explicit 500.
  EXPECT_EQ(service().AddCurrencyOffset(Currency::Cash, -1, NewGroup), 1);
}

TEST_F(CurrencyOffsetServiceTest, TheOffsetOfACurrencySumsItsGroups) {
  service().AddCurrencyOffset(Currency::Cash, -100, NewGroup);
  service().AddCurrencyOffset(Currency::Coins, -5, NewGroup);
  service().AddCurrencyOffset(Currency::Cash, -50, NewGroup);
  EXPECT_DOUBLE_EQ(service().GetCurrencyOffset(Currency::Cash), -150);
  EXPECT_DOUBLE_EQ(service().GetCurrencyOffset(Currency::Coins), -5);
  EXPECT_DOUBLE_EQ(service().GetCurrencyOffset(Currency::Cola), 0);
}

TEST_F(CurrencyOffsetServiceTest, ClearingRaisesTheEventsTheCallersRedrawOn) {
  const int cash = service().AddCurrencyOffset(Currency::Cash, -100, NewGroup);
  events.clear();
  service().ClearCurrencyOffset(77);
  EXPECT_TRUE(events.empty()) << "an id that is not open raises nothing";
  service().ClearCurrencyOffset(Currency::Coins, {77, 78});
  EXPECT_EQ(events, std::vector<Currency>{Currency::Coins}) << "the list form raises once, also for none";
  events.clear();
  service().ClearCurrencyOffset(cash);
  EXPECT_EQ(events, std::vector<Currency>{Currency::Cash});
  EXPECT_DOUBLE_EQ(service().GetCurrencyOffset(Currency::Cash), 0);

  service().AddCurrencyOffset(Currency::Coins, -5, NewGroup);
  events.clear();
  service().ClearAllCurrencyOffset();
  // Coins alone had an open group, yet all five values are announced, None first.
  EXPECT_EQ(events, (std::vector<Currency>{Currency::None, Currency::Cash, Currency::Coins, Currency::Cola,
                                           Currency::USD}));
  EXPECT_DOUBLE_EQ(service().GetCurrencyOffset(Currency::Coins), 0);
  // Ids 0 and 1 went to the cash and coins groups above.
  EXPECT_EQ(service().AddCurrencyOffset(Currency::Cash, -1, NewGroup), 2) << "the counter keeps its value";
}

TEST_F(CurrencyOffsetServiceTest, TheSeasonMoveRestartsIdsSilentlyButNeverReusesOnesStillHeld) {
  const int early = service().AddCurrencyOffset(Currency::Cash, -100, NewGroup);
  service().AddCurrencyOffset(Currency::Cash, -5, NewGroup);
  events.clear();
  data.OnAscensionStarted.Invoke();
  EXPECT_TRUE(events.empty());
  EXPECT_DOUBLE_EQ(service().GetCurrencyOffset(Currency::Cash), 0);

  const int fresh = service().AddCurrencyOffset(Currency::Cash, -40, NewGroup);
  EXPECT_EQ(fresh, 2) << "ids 0 and 1 may still be held by flights launched before the move";
  service().ClearCurrencyOffset(early);  // that flight lands late
  EXPECT_DOUBLE_EQ(service().GetCurrencyOffset(Currency::Cash), -40) << "the late clear left the new group";
  // The late clear released id 0, so it can be opened again as an explicit id.
  EXPECT_EQ(service().AddCurrencyOffset(Currency::Cash, -1, early), early) << "a released id is free again";
}

TEST_F(CurrencyOffsetServiceTest, TheWalletCannotSpendWhatIsStillInFlight) {
  // 10500 in cash less 1000 in flight leaves 9500 to spend, so 9500 is affordable and 9600 is not.
  data.AddCash(10500);
  service().AddCurrencyOffset(Currency::Cash, -1000, NewGroup);
  struct Case {
    double amount;
    bool affordable;
  };
  for (const Case c : {Case{9600, false}, Case{9500, true}}) {
    EXPECT_EQ(data.CanAfford(Currency::Cash, c.amount), c.affordable) << c.amount;
  }
}

}  // namespace
}  // namespace game
