/*
 * Exercises the player's balances, cards, town switch and ascension with the surrounding game
 * replaced by fakes. The fixture plugs callbacks into the process-wide services and listeners into
 * the player's events, and these append short strings to one shared log. Tests set up balances or
 * cards, call the player, and then compare the log to prove the order of steps and the balances to
 * prove the result. Because services and configuration are global, set-up and tear-down have to
 * bracket each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "game/player/IPlayerConfig.h"
#include "game/player/UpgradebleTypeMethod.h"
#include "game/player/UserData.h"

namespace {

using game::DateTime;
using game::IUpgradeable;
using game::UpgradeableType;
using game::UserData;
using Currency = UserData::Currency;
using Content = UserData::Content;

// An item whose state the tests set directly through public fields. It applies no game rules of
// its own, so a refusal seen in a test comes from the player's code or from a switch the test has
// set.
class FakeCard : public IUpgradeable {
 public:
  FakeCard(UpgradeableType type, std::int32_t id) : type_(type), id_(id) {}
  std::optional<game::UpgradeCost> GetUpgradeCosts() override { return cost; }
  // Having a next level is derived from the cost, so clearing the cost turns the item into one
  // that cannot be upgraded further.
  bool HasNextLevel() override { return cost.has_value(); }
  std::int32_t GetCurrentLevel() override { return level; }
  UpgradeableType GetUpgradeableType() override { return type_; }
  std::int32_t GetNumberOfOwnedCards() override { return cards; }
  // Any change is accepted, even one that takes the count below zero.
  bool ChangeNumberOfOwnedCards(std::int32_t amount) override {
    cards += amount;
    return true;
  }
  // Neither cost nor cards are looked at; the switch alone decides, so event tests need no price.
  bool Upgrade() override {
    if (!upgradeAllowed) return false;
    ++level;
    return true;
  }
  bool IsUnlocked() override { return level > 0; }
  // Unlocking raises the level from 0 to 1 and fails from then on, which is how a repeated unlock
  // can be tested.
  bool Unlock() override {
    if (level > 0) return false;
    level = 1;
    return true;
  }
  game::ItemRarity GetItemRarity() override { return game::ItemRarity::Rare; }
  std::int32_t GetUpgradeableId() override { return id_; }

  std::int32_t level = 0;
  std::int32_t cards = 0;
  bool upgradeAllowed = true;
  std::optional<game::UpgradeCost> cost;

 private:
  UpgradeableType type_;
  std::int32_t id_;
};

class FakeConfig : public game::IPlayerConfig {
 public:
  std::int32_t LastSeasonIndex() override { return 10; }
  void HandleContentChanged() override { calls->push_back("config"); }
  // The call receives no season number, so the log shows the one the test has put into
  // loadedSeason.
  void LoadSeasonData() override { calls->push_back("season " + std::to_string(loadedSeason)); }
  double StartingCash() override { return startingCash; }
  // A flat 2.5 coins per card, whatever the rarity or type, keeps the expected prices easy to work
  // out.
  float MissingCardEqualsCoinAmount(game::ItemRarity, std::int32_t count, UpgradeableType) override {
    return 2.5f * static_cast<float>(count);
  }
  // Dividing by three gives fractions on purpose, so that rounding of the total becomes visible.
  float MissingColaEqualsCoinAmount(std::int32_t count) override { return static_cast<float>(count) / 3.0f; }

  // Borrowed from the fixture. It must be set before HandleContentChanged or LoadSeasonData runs,
  // as both use it without a null check.
  std::vector<std::string>* calls = nullptr;
  double startingCash = 0;
  std::int32_t loadedSeason = 0;
};

class UserDataWallet : public ::testing::Test {
 protected:
  void SetUp() override {
    // Start from empty services, so that a hook runs only if the fixture or the test itself has
    // installed it.
    UserData::Services() = {};
    config_.calls = &calls_;
    game::IPlayerConfig::SetCurrent(&config_);
    auto& services = UserData::Services();
    // Reading a currency with no entry creates one with 0, so tests that set no offset run without
    // one.
    services.currencyOffset = [this](std::int32_t currency) { return offsets_[currency]; };
    // Type and id must both match; ids alone are not unique across types. The pointer returned
    // leads into the fixture's vector, and null means there is no such item.
    services.findUpgradeable = [this](UpgradeableType type, std::int32_t id) -> IUpgradeable* {
      for (auto& card : cards_) {
        if (card.GetUpgradeableType() == type && card.GetUpgradeableId() == id) return &card;
      }
      return nullptr;
    };
    services.onCashObtained = [this](double amount) { calls_.push_back("goal cash " + std::to_string(int(amount))); };
    services.onColaObtained = [this](std::int32_t amount) { calls_.push_back("goal cola " + std::to_string(amount)); };
    // The balance at the time of the call is logged as well, which shows whether the hook runs
    // before or after the cola is taken.
    services.onColaSpend = [this](std::int32_t amount) {
      calls_.push_back("goal spend " + std::to_string(amount) + " of " + std::to_string(data_.Cola()));
    };
    services.onCardObtained = [this](std::int32_t amount) { calls_.push_back("goal cards " + std::to_string(amount)); };
    data_.OnCashChanged.Add([this](double cash) { calls_.push_back("cash " + std::to_string(int(cash))); });
    data_.OnColaChanged.Add([this](std::int32_t cola) { calls_.push_back("cola " + std::to_string(cola)); });
    data_.OnCoinsChanged.Add([this](std::int32_t coins) { calls_.push_back("coins " + std::to_string(coins)); });
  }
  // The callbacks hold the fixture's address and the configuration is one of its members, so both
  // globals have to be cleared before the fixture is destroyed.
  void TearDown() override {
    UserData::Services() = {};
    game::IPlayerConfig::SetCurrent(nullptr);
  }

  // The reference stays valid while no more than eight cards are added to the fixture.
  FakeCard& Card(UpgradeableType type, std::int32_t id) { return cards_.emplace_back(type, id); }

  UserData data_;
  FakeConfig config_;
  std::map<std::int32_t, double> offsets_;
  // Room for eight is reserved up front because tests and the lookup hold references and pointers
  // to elements. A ninth card would move the vector's contents and leave them dangling.
  std::vector<FakeCard> cards_ = [] {
    std::vector<FakeCard> cards;
    cards.reserve(8);
    return cards;
  }();
  std::vector<std::string> calls_;
};

TEST_F(UserDataWallet, CanAffordCountsTheDisplayOffset) {
  data_.PermanentUserData()->SetCash(100);
  offsets_[1] = -30;
  EXPECT_TRUE(data_.CanAfford(Currency::Cash, 70));
  EXPECT_FALSE(data_.CanAfford(Currency::Cash, 71));
  data_.SetCoins(10);
  offsets_[2] = -4;
  EXPECT_TRUE(data_.CanAfford(Currency::Coins, 6));
  EXPECT_TRUE(data_.CanAfford(Currency::Coins, 6.5)) << "6.5 is 6 as a whole number";
  EXPECT_FALSE(data_.CanAfford(Currency::Coins, 7));
  data_.PermanentUserData()->SetCola(3);
  EXPECT_TRUE(data_.CanAfford(Currency::Cola, 3));
  EXPECT_FALSE(data_.CanAfford(Currency::Cola, 3.6));
  for (const Currency other : {Currency::None, Currency::USD, static_cast<Currency>(9)}) {
    EXPECT_FALSE(data_.CanAfford(other, 0));
  }
}

TEST_F(UserDataWallet, AnAmountThatIsNotAFiniteNumberIsNeverAffordableNorCredited) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const auto town = data_.PermanentUserData();
  // The balances are as high as they can go, so a refusal below is due to the amount and not to a
  // lack of funds.
  town->SetCash(inf);
  data_.SetCoins(std::numeric_limits<std::int32_t>::max());
  town->SetCola(std::numeric_limits<std::int32_t>::max());
  EXPECT_TRUE(data_.CanAfford(Currency::Cash, 1e300));
  for (const double amount : {inf, -inf, nan}) {
    for (const Currency currency : {Currency::Cash, Currency::Coins, Currency::Cola}) {
      EXPECT_FALSE(data_.CanAfford(currency, amount)) << amount << " of currency " << static_cast<int>(currency);
    }
  }
  // Infinite cash less an infinite price would be NaN for good.
  data_.SpendCash(inf);
  EXPECT_EQ(data_.Cash(), inf);
  town->SetCash(100);
  town->SetCola(5);
  data_.SetCoins(5);
  // From here on the log must stay empty, so whatever the set-up wrote is discarded.
  calls_.clear();
  // Minus infinity is tried as well, since spending it would otherwise add to the balance.
  for (const double amount : {inf, -inf, nan}) {
    data_.AddCash(amount);
    data_.SpendCash(amount);
    for (const Currency currency : {Currency::Cash, Currency::Coins, Currency::Cola}) {
      data_.AddCurrency(currency, amount);
      data_.SpendCurrency(currency, amount);
    }
  }
  EXPECT_EQ(data_.Cash(), 100);
  EXPECT_EQ(data_.Coins(), 5);
  EXPECT_EQ(data_.Cola(), 5);
  EXPECT_TRUE(calls_.empty()) << "no goal hook and no cash event for a refused amount";
}

// Whole-number balances are clamped at both ends instead of wrapping round. Negative amounts are
// allowed, so adding can hit the lower end and spending the upper one.
TEST_F(UserDataWallet, WholeNumberBalancesStopAtTheEndsOfTheirRange) {
  constexpr std::int32_t Most = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t Least = std::numeric_limits<std::int32_t>::min();
  data_.AddCola(Most);
  data_.AddCola(Most);
  EXPECT_EQ(data_.Cola(), Most);
  // The lowest value has no positive counterpart in 32 bits, so spending it cannot be done by
  // negating it and adding.
  data_.SpendCola(Least);
  EXPECT_EQ(data_.Cola(), Most);
  data_.PermanentUserData()->SetCola(0);
  data_.AddCola(Least);
  data_.AddCola(Least);
  EXPECT_EQ(data_.Cola(), Least);
  data_.AddCoins(Most);
  data_.AddCoins(1);
  EXPECT_EQ(data_.Coins(), Most);
  data_.SetCoins(Least);
  data_.SpendCoins(1);
  EXPECT_EQ(data_.Coins(), Least);
}

TEST_F(UserDataWallet, EventTownCashAlsoCountsTheLifetimeScore) {
  data_.AddCash(50);
  EXPECT_EQ(data_.PermanentUserData()->Cash(), 50);
  EXPECT_EQ(data_.PermanentUserData()->HistoryObtainedCash(), 0);
  data_.SetContentMode(Content::TimeLimitedEvent);
  // Entering the event town may pay out starting cash, so the check works from the balance found
  // after the switch.
  const double start = data_.Cash();
  data_.AddCash(50);
  EXPECT_EQ(data_.Cash(), start + 50);
  EXPECT_EQ(data_.EventUserData()->HistoryObtainedCash(), 50);
  EXPECT_EQ(data_.PermanentUserData()->Cash(), 50);
}

// Halves go to the even neighbour: 2.5 adds 2 and 3.5 adds 4, which makes 6. Rounding halves up
// would give 7. Values beyond the 32-bit range end at its limit, as 1e30 does.
TEST_F(UserDataWallet, WholeNumbersRoundHalvesToEven) {
  data_.AddCurrency(Currency::Coins, 2.5);
  EXPECT_EQ(data_.Coins(), 2);
  data_.AddCurrency(Currency::Coins, 3.5);
  EXPECT_EQ(data_.Coins(), 6);
  data_.AddCurrency(Currency::Cola, 1.4);
  EXPECT_EQ(data_.Cola(), 1);
  data_.AddCurrency(Currency::USD, 5);
  data_.SpendCurrency(Currency::None, 5);
  EXPECT_EQ(UserData::ToWholeNumber(-2.5), -2);
  EXPECT_EQ(UserData::ToWholeNumber(1e30), 2147483647);
}

// Goal hooks are given the amount, balance events the new balance: after 10 cash, spending 4 logs
// "cash 6". On a gain the hook comes before the event as well.
TEST_F(UserDataWallet, GoalHooksAndEventsInOrder) {
  data_.AddCash(10);
  data_.SpendCash(4);
  data_.AddCola(5);
  data_.SpendCola(2);
  data_.AddCoins(3);
  data_.SpendCoins(1);
  EXPECT_EQ(calls_, (std::vector<std::string>{"goal cash 10", "cash 10", "cash 6", "goal cola 5", "cola 5",
                                              "goal spend 2 of 5", "cola 3", "coins 3", "coins 2"}))
      << "spending cola tells the goals first; spending cash and coins tells no one";
}

// The kind of a prop decides what its id means. For a currency it is the currency's number, so id
// 3 goes to cola; for a card prop it is the id of the business or character. A card id that
// matches no item is ignored when adding.
TEST_F(UserDataWallet, PropsOfEachKind) {
  FakeCard& business = Card(UpgradeableType::Business, 101);
  FakeCard& character = Card(UpgradeableType::Character, 7);
  const auto prop = [](game::PropType type, std::int32_t id, double amount) {
    auto info = std::make_shared<game::PropInfo>();
    info->SetPropType(type);
    info->SetPropId(id);
    info->SetPropAmount(amount);
    return info;
  };
  data_.AddProp(*prop(game::PropType::Currency, 3, 12));
  data_.AddProp(*prop(game::PropType::BusinessCard, 101, 4));
  data_.AddProp(*prop(game::PropType::CharacterCard, 7, 2));
  data_.AddProp(*prop(game::PropType::Character, 7, 2));
  data_.AddProp(*prop(game::PropType::BusinessCard, 999, 2));
  EXPECT_EQ(data_.Cola(), 12);
  EXPECT_EQ(business.cards, 4);
  EXPECT_EQ(character.cards, 2) << "a Character prop adds nothing";

  EXPECT_FALSE(data_.CanAfford(*prop(game::PropType::BusinessCard, 101, 4))) << "locked";
  // Owning four cards was not enough while the level was 0. Once unlocked, the count decides: 4
  // passes and 5 does not.
  business.level = 1;
  EXPECT_TRUE(data_.CanAfford(*prop(game::PropType::BusinessCard, 101, 4)));
  EXPECT_FALSE(data_.CanAfford(*prop(game::PropType::BusinessCard, 101, 5)));
  // An amount of 0 does not help when the item is unknown or the kind cannot be spent.
  EXPECT_FALSE(data_.CanAfford(*prop(game::PropType::BusinessCard, 999, 0)));
  EXPECT_FALSE(data_.CanAfford(*prop(game::PropType::Skin, 1, 0)));
  EXPECT_TRUE(data_.CanAfford(*prop(game::PropType::Currency, 3, 12)));

  data_.SpendProp(*prop(game::PropType::BusinessCard, 101, 3));
  data_.SpendProp(*prop(game::PropType::Currency, 3, 2));
  EXPECT_EQ(business.cards, 1);
  EXPECT_EQ(data_.Cola(), 10);
  EXPECT_EQ(game::UpgradebleTypeMethod::ToPropType(UpgradeableType::Character), game::PropType::CharacterCard);
  EXPECT_EQ(game::UpgradebleTypeMethod::ToPropType(static_cast<UpgradeableType>(0)), game::PropType::None);
}

// Each event has to fire once per change that took place. The second unlock finds the item already
// open, the second upgrade is switched off, and two calls name an item that does not exist; none
// of these may be counted. The level ends at 2 from one unlock and one upgrade, and the cards at 3
// - 1 = 2.
TEST_F(UserDataWallet, CardEventsOnlyOnSuccess) {
  FakeCard& card = Card(UpgradeableType::Character, 7);
  int unlocked = 0, upgraded = 0, changed = 0;
  data_.OnUpgradeableUnlocked.Add([&](IUpgradeable&) { ++unlocked; });
  data_.OnUpgradeableUpgraded.Add([&](IUpgradeable&) { ++upgraded; });
  data_.OnUpgradeableCardChanged.Add([&](IUpgradeable& item) {
    ++changed;
    EXPECT_EQ(&item, &card);
  });
  data_.UnlockUpgradeable(UpgradeableType::Character, 7);
  data_.UnlockUpgradeable(UpgradeableType::Character, 7);
  data_.UnlockUpgradeable(UpgradeableType::Character, 8);
  data_.UpgradeUpgradeable(UpgradeableType::Character, 7);
  card.upgradeAllowed = false;
  data_.UpgradeUpgradeable(UpgradeableType::Character, 7);
  data_.AddCard(UpgradeableType::Character, 7, 3);
  data_.SpendCard(UpgradeableType::Character, 7, 1);
  data_.SpendCard(UpgradeableType::Business, 7, 1);
  EXPECT_EQ(unlocked, 1);
  EXPECT_EQ(upgraded, 1);
  EXPECT_EQ(changed, 2);
  EXPECT_EQ(card.cards, 2);
  EXPECT_EQ(card.level, 2);
}

// An item without a cost has no answer at all, which differs from an answer that says no.
TEST_F(UserDataWallet, UpgradeCheckPricesWhatIsMissing) {
  FakeCard& card = Card(UpgradeableType::Business, 101);
  EXPECT_EQ(data_.CanAffordUpgrade(card), std::nullopt);
  card.cost = game::UpgradeCost{10, 7, 500.0};
  card.cards = 4;
  data_.PermanentUserData()->SetCola(2);
  offsets_[3] = -100;  // the display offset plays no part here
  auto info = data_.CanAffordUpgrade(card);
  ASSERT_TRUE(info.has_value());
  EXPECT_FALSE(info->CanAffordUpgradeByMaterial);
  EXPECT_EQ(info->MissingCard, 6);
  EXPECT_EQ(info->MissingCola, 5);
  EXPECT_EQ(info->MissingEqualsCoinsAmount, 17) << "6 x 2.5 + 5 / 3 = 16.67, rounded up";

  // A surplus counts as nothing missing, not as a negative amount that would lower the price.
  card.cards = 12;
  data_.PermanentUserData()->SetCola(9);
  info = data_.CanAffordUpgrade(card);
  EXPECT_TRUE(info->CanAffordUpgradeByMaterial);
  EXPECT_EQ(info->MissingCard, 0);
  EXPECT_EQ(info->MissingCola, 0);
  EXPECT_EQ(info->MissingEqualsCoinsAmount, 0);

  // Ten cards less a count of -2147483648 does not fit in 32 bits, so the missing number stops at
  // the maximum, and so does the price in coins.
  card.cards = -2147483647 - 1;  // overspent
  info = data_.CanAffordUpgrade(card);
  EXPECT_EQ(info->MissingCard, 2147483647);
  EXPECT_EQ(info->MissingEqualsCoinsAmount, 2147483647);
}

// The order is part of the contract: configuration first, then the goal mode and the three content
// hooks, then the listeners, and businesses resume last. Listeners therefore run once the content
// hooks are through.
TEST_F(UserDataWallet, TownSwitchRunsItsStepsInOrder) {
  auto& services = UserData::Services();
  const DateTime now = DateTime::FromCivil(2026, 12, 26, 11, 0, 0);
  services.utcNow = [&] { return now; };
  services.changeGoalAssociateMode = [&](std::int32_t mode) { calls_.push_back("goal mode " + std::to_string(mode)); };
  services.businessContentChanged = [&] { calls_.push_back("businesses"); };
  services.charactersContentChanged = [&] { calls_.push_back("characters"); };
  services.goalsContentChanged = [&] { calls_.push_back("goals"); };
  services.resumeBusiness = [&] { calls_.push_back("resume"); };
  data_.OnContentChanged.Add([&] { calls_.push_back("changed"); });
  config_.startingCash = 750;

  data_.SetContentMode(Content::TimeLimitedEvent);
  // No cash entry appears, so the starting cash is credited without raising the cash event.
  EXPECT_EQ(calls_, (std::vector<std::string>{"config", "goal mode 1", "businesses", "characters", "goals", "changed",
                                              "resume"}));
  // The time goes to the town being left, not to the one entered.
  EXPECT_EQ(data_.PermanentUserData()->LastActiveTime(), now) << "the town left";
  EXPECT_EQ(data_.Cash(), 750);
  EXPECT_FALSE(data_.EventUserData()->IsFirstStart());

  data_.AddCash(50);
  data_.SetContentMode(Content::Permanent);
  EXPECT_EQ(data_.EventUserData()->LastActiveTime(), now);
  // A different amount is set to expose a second payment: 750 + 50 stays 800, because the first
  // visit has already cleared IsFirstStart.
  config_.startingCash = 999;
  data_.SetContentMode(Content::TimeLimitedEvent);
  EXPECT_EQ(data_.Cash(), 800) << "the starting cash comes once";
  EXPECT_EQ(data_.ContentMode(), Content::TimeLimitedEvent);
}

// The permanent town answers 0 even though the hook is installed and would say 1; the hook's value
// shows only in the event town.
TEST_F(UserDataWallet, ContentThemeOfEachTown) {
  UserData::Services().themeOfRecentlyEngagedEvent = [] { return 1; };
  EXPECT_EQ(data_.CurrentContentTheme(), 0);
  data_.SetContentMode(Content::TimeLimitedEvent);
  EXPECT_EQ(data_.CurrentContentTheme(), 1);
}

// Progress of the season goes, card levels stay. Listeners are told before anything is reset and
// again at the very end, with the season data loaded ahead of the resets and unlocks. Writing cash
// straight into the town raises no event, so the log begins with "started".
TEST_F(UserDataWallet, AscensionResetsTheSeasonOfTheCurrentTown) {
  auto town = data_.PermanentUserData();
  auto card = std::make_shared<game::GalleryBusinessData>();
  card->SetBusinessLevel(4);
  town->GalleryBusinessesData()->push_back(card);
  town->EasyGoalData()->SetGoalID(-1);
  town->SetCash(123456);
  auto& services = UserData::Services();
  services.businessResetOnAscension = [&] { calls_.push_back("businesses"); };
  services.refreshActiveGoalSubItems = [&] { calls_.push_back("goals"); };
  services.enterNextSeason = [&](std::int32_t season) { calls_.push_back("unlocks " + std::to_string(season)); };
  data_.OnAscensionStarted.Add([&] { calls_.push_back("started"); });
  data_.OnAscensionFinished.Add([&] { calls_.push_back("finished"); });
  config_.startingCash = 40;
  // Feeds the log entry only; the season that the town and the unlock hook receive comes from the
  // argument of ResetOnAscension.
  config_.loadedSeason = 3;

  data_.ResetOnAscension(3);
  EXPECT_EQ(calls_, (std::vector<std::string>{"started", "season 3", "businesses", "goals", "unlocks 3", "finished"}));
  EXPECT_EQ(town->ActiveSeasonIndex(), 3);
  EXPECT_EQ(town->Cash(), 40);
  EXPECT_EQ(town->EasyGoalData()->GoalID(), 0);
  EXPECT_EQ(town->GalleryBusinessesData()->at(0)->BusinessLevel(), 4);
  EXPECT_FALSE(town->IsCompletedCurrentSeason());
}

}  // namespace
