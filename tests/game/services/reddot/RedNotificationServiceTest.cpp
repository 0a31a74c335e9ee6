/*
 * Checks when the red badges for affordable upgrades and for the free box light up, go out and
 * announce a recomputation. The fixture fills a small configuration and hooks a scripted box to
 * the badge service; a test puts its cards, managers and cola into the saved data and then calls
 * StartBadges, which counts announcements from that point. The badge service and event bus are
 * shared instances, so the data has to be in place before the badges are initialised. The box is
 * handed over through a callback, so a test can replace it and have the next reset pick up the new
 * one.
 */
#include "game/services/reddot/RedNotificationService.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/player/IPlayerConfig.h"
#include "game/services/EventBus.h"
#include "tests/game/economy/EconomyFixture.h"

namespace game {
namespace {

using testing::EconomyFixture;
using testing::Perk;

// The flag and the event are independent: setting claimable raises nothing, and a test that wants
// an announcement invokes changed itself. This allows the two to disagree on purpose.
class ScriptedFreeBox : public IClaimableFreeBox {
 public:
  bool CanClaim() override { return claimable; }
  engine::Event<bool>& OnFreeBoxAvailableStateChanged() override { return changed; }

  bool claimable = false;
  engine::Event<bool> changed;
};

// Business 1 is on the map and business 2 is not; every next level costs 1 card and 10 cola,
// and each card item holds its card. Manager 100 boosts all businesses, 101 only business 2.
class RedNotificationServiceTest : public EconomyFixture {
 protected:
  void SetUp() override {
    EconomyFixture::SetUp();
    BusinessConfig card1 = testing::WorkedBusiness(1);
    BusinessConfig card2 = testing::WorkedBusiness(2);
    card1.upgradeBonuses = card2.upgradeBonuses = {Perk(BonusType::RevenueProfit, 2), Perk(BonusType::RevenueProfit, 3)};
    config.businesses = {card1, card2};
    config.season = {testing::WorkedSeasonEntry(1)};
    config.costs = {{1, 10, 0}};
    config.characters.clear();
    // The lambda captures the fixture and reads box at the time of the call. Capturing the pointer
    // by value would keep handing out the first box after a test has replaced it.
    RedNotificationService::Instance().SetFreeBoxSource([this] { return box; });
  }

  void OwnCard(int businessId) {
    auto record = std::make_shared<GalleryBusinessData>();
    record->SetBusinessID(businessId);
    record->SetBusinessLevel(1);
    // One card is exactly what the next level costs, so cola is the one thing still lacking.
    record->SetNumOfBusinessCard(1);
    user->CurrentUserVariedData()->GalleryBusinessesData()->push_back(record);
  }
  void OwnManager(int id, InfluenceType influence, int businessId) {
    config.characters.push_back(
        testing::Manager(id, influence, businessId, {Perk(BonusType::RevenueProfit, 2), Perk(BonusType::RevenueProfit, 3)}));
    auto record = std::make_shared<CharacterData>();
    record->SetCharacterID(id);
    record->SetCharacterLevel(1);
    record->SetNumOfCharacterCard(1);
    user->CurrentUserVariedData()->CharactersData()->push_back(record);
  }
  // The services started and the badge service initialised; counts its events from then on.
  RedNotificationService& StartBadges() {
    Start();
    RedNotificationService& badges = RedNotificationService::Instance();
    badges.Initialize();
    // Cleared here because the table test runs several cases on one fixture object. The handler is
    // added after Initialize, so nothing announced during initialisation is counted.
    changes = 0;
    badges.OnAffordableItemChanged().Add([this] { ++changes; });
    return badges;
  }
  void UnlockFreeBox() {
    // The flag is set before the event is raised, so that a handler run by the event already finds
    // the feature unlocked.
    user->FeatureSwitcher()->SetIsFreeBoxUnlocked(true);
    EventBus::Instance().HandleNewEventUnlocked(EventType::STORE_FREE_BOX_UNLOCKED);
  }

  std::shared_ptr<ScriptedFreeBox> box = std::make_shared<ScriptedFreeBox>();
  int changes = 0;
};

TEST_F(RedNotificationServiceTest, ColaGainedOrSpentRecomputesTheItemBadgesOfItemsOnTheMap) {
  struct Case {
    const char* name;
    int card;
    InfluenceType influence;
    int influenceBusiness;
    bool business;
    bool character;
  };
  const Case cases[] = {
      {"card and manager on the map", 1, InfluenceType::AllBusiness, 0, true, true},
      {"card of a business off the map", 2, InfluenceType::AllBusiness, 0, false, true},
      {"one-business manager of a business off the map", 1, InfluenceType::OneBusiness, 2, true, false},
      {"one-business manager of a business on the map", 1, InfluenceType::OneBusiness, 1, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh setup for each case; otherwise OwnCard and OwnManager would append their records to
    // those of the case before.
    TearDown();
    SetUp();
    OwnCard(c.card);
    OwnManager(100, c.influence, c.influenceBusiness);
    RedNotificationService& badges = StartBadges();
    EXPECT_FALSE(badges.HasAffordableBusinessUpgrades());
    EXPECT_FALSE(badges.HasAffordableCharacters());

    // Exactly the price of one level, so the badges turn on at equality and not above it.
    user->AddCola(10);
    EXPECT_EQ(badges.HasNotificationForBusinessUpgradeScreen(), c.business);
    EXPECT_EQ(badges.HasNotificationForCharacterScreen(), c.character);
    // One announcement for the business badge and one for the character badge. The count is 2 even
    // in the cases where one of them stays off, so it is the recomputation that is announced, not
    // a changed value.
    EXPECT_EQ(changes, 2);

    // Leaves 9 cola of the 10 needed, which turns both badges off again.
    user->SpendCola(1);
    EXPECT_FALSE(badges.HasAffordableBusinessUpgrades());
    EXPECT_FALSE(badges.HasAffordableCharacters());
  }
}

TEST_F(RedNotificationServiceTest, CashAloneRecomputesNothingAndACardChangeOnlyItsOwnBadge) {
  OwnCard(1);
  OwnManager(100, InfluenceType::AllBusiness, 0);
  // Written straight into the data before the start, so the first badge state has to come from
  // Initialize and not from a cola event.
  user->CurrentUserVariedData()->SetCola(10);
  RedNotificationService& badges = StartBadges();
  EXPECT_TRUE(badges.HasAffordableBusinessUpgrades());

  user->AddCash(1000);
  EXPECT_EQ(changes, 0);

  // Takes the one owned card, leaving 0 of the 1 needed. The manager still has its own card and
  // the 10 cola, so its badge stays on and a single announcement is made.
  user->SpendCard(UpgradeableType::Business, 1, 1);
  EXPECT_FALSE(badges.HasAffordableBusinessUpgrades());
  EXPECT_TRUE(badges.HasAffordableCharacters());
  EXPECT_EQ(changes, 1);
}

TEST_F(RedNotificationServiceTest, UnlockingTheFreeBoxLightsTheStoreBadgeWhenItCanBeOpened) {
  box->claimable = true;
  RedNotificationService& badges = StartBadges();
  EXPECT_FALSE(badges.HasNotificationForStoreScreen());  // locked: the box is not asked

  UnlockFreeBox();
  EXPECT_TRUE(badges.HasNotificationForStoreScreen());
  EXPECT_EQ(changes, 1) << "the unlock's recomputation is announced";
  // The scripted box would still answer true to CanClaim here, so the badge going out shows that
  // the value carried by the event is used.
  box->changed.Invoke(false);
  EXPECT_FALSE(badges.HasNotificationForStoreScreen());
  EXPECT_EQ(changes, 2);

  // The unlock handler went with the first unlock.
  EXPECT_EQ(EventBus::Instance().OnNewEventUnlocked.Count(), 0u);
}

TEST_F(RedNotificationServiceTest, EachResetKeepsOneSubscriptionPerBoxAndDropsTheReplacedBox) {
  user->FeatureSwitcher()->SetIsFreeBoxUnlocked(true);
  RedNotificationService& badges = StartBadges();
  for (int reset = 0; reset < 3; ++reset) {
    badges.ResetOnContentChanged();
  }
  // Initialize subscribes once and the three resets follow; without removing the old handler the
  // count would be 4.
  EXPECT_EQ(box->changed.Count(), 1u);

  // The next town's box: the first one is no longer listened to.
  const std::shared_ptr<ScriptedFreeBox> first = box;
  // The copy in first keeps the old box alive, so its handler count can still be read after the
  // reset.
  box = std::make_shared<ScriptedFreeBox>();
  box->claimable = true;
  badges.ResetOnContentChanged();
  EXPECT_EQ(first->changed.Count(), 0u);
  EXPECT_EQ(box->changed.Count(), 1u);
  EXPECT_TRUE(badges.HasNotificationForStoreScreen());

  // A box gone before the reset takes its subscription with it.
  box = std::make_shared<ScriptedFreeBox>();
  // The assignment released the test's reference to the second box before this reset, so the
  // service has to cope with a box it can no longer reach. The new box starts unclaimable, which
  // turns the badge off.
  badges.ResetOnContentChanged();
  EXPECT_EQ(box->changed.Count(), 1u);
  EXPECT_FALSE(badges.HasNotificationForStoreScreen());
}

TEST_F(RedNotificationServiceTest, AResetMovesTheItemCallbacksWithoutDoublingThem) {
  OwnCard(1);
  RedNotificationService& badges = StartBadges();
  badges.ResetOnContentChanged();
  // Drops whatever the reset announced, so that what follows counts the cola change alone.
  changes = 0;
  user->AddCola(10);
  // Again one for each item badge; callbacks registered twice would give 4.
  EXPECT_EQ(changes, 2);
  EXPECT_TRUE(badges.HasAffordableBusinessUpgrades());
}

}  // namespace
}  // namespace game
