/*
 * Covers the free box: its countdown since the last opening, the cola added for waiting and for
 * friends, the preview and the claim. The tests write an opening time into the current town's
 * store data and have the shop rebuild the box from it, so the box is examined as it would be
 * after loading. Countdowns then end by running the fixture's clock. Random rewards are compared
 * with a plain award drawn from the same seed, which leaves the bonus as the difference.
 */
#include "game/services/shop/FreeBox.h"

#include <gtest/gtest.h>

#include <set>

#include "game/core/RandomSource.h"
#include "game/services/RewardUtils.h"
#include "tests/game/services/TimedServicesFixture.h"

namespace game {
namespace {

class FreeBoxTest : public testing::TimedServicesFixture {
 protected:
  void SetUp() override {
    TimedServicesFixture::SetUp();
    user->FeatureSwitcher()->SetIsFreeBoxUnlocked(true);
    StartTimedServices();
  }
  std::shared_ptr<StoreData> Store() { return user->CurrentUserVariedData()->StoreData(); }
  FreeBox& OpenedAgo(TimeSpan ago) {
    // MinValue stands for a box that was never opened and is stored as such instead of being
    // subtracted from the clock. Store() belongs to the current town, so a town has to be entered
    // before this call.
    Store()->SetFreeBoxLastOpenTime(ago == TimeSpan::MinValue() ? DateTime::MinValue() : Now() - ago);
    ShopService::Instance().ResetOnContentChanged();  // the next access builds it anew
    FreeBox* box = ShopService::Instance().CreateFreeBoxIfNotExist();
    EXPECT_NE(box, nullptr);
    // The reference lasts until the next reset of the shop, which includes the next call of this
    // helper.
    return *box;
  }
  // Cola of the box's reward and of the plain normal award drawn from the same seed.
  std::pair<int, int> ColaWithAndWithoutBonus(FreeBox& box, std::uint64_t seed) {
    RandomSource::Shared().Seed(seed);
    const auto plain = RewardUtils::GetRewardInfoByAwardIdList(box.BoxConfig().NormalAward(), LumoBoxType::StoreFree);
    // Seeded again so that the box draws the same award as the plain call did. This relies on the
    // box drawing its award before it uses random numbers for the bonus.
    RandomSource::Shared().Seed(seed);
    const auto reward = box.RewardInfo();
    return {Cola(*reward), Cola(*plain)};
  }
  static int Cola(const RewardInfo& reward) {
    for (const RewardItem& item : reward.RewardItems) {
      if (item.IsColaReward()) {
        return item.AmountAsInt();
      }
    }
    // Marks a reward without cola; the caller's check that the plain amount is at least 1 catches
    // it.
    return -1;
  }
};

TEST_F(FreeBoxTest, CountdownFromTheLastOpening) {
  struct Case {
    const char* name;
    bool eventTown;
    TimeSpan ago;  // MinValue: never opened
    bool claimable;
    TimeSpan remaining;
  };
  // The main town waits 240 minutes and the event town 120, so 239 minutes leave 1 and 90 minutes
  // leave 30. At exactly 4 hours the remaining time is Zero, while a box that is past its time or
  // was never opened reports MinValue.
  const Case cases[] = {
      {"never opened", false, TimeSpan::MinValue(), true, TimeSpan::MinValue()},
      {"3 h 59 min ago", false, TimeSpan::FromMinutes(239), false, TimeSpan::FromMinutes(1)},
      {"exactly 4 h ago: a task due at once", false, TimeSpan::FromHours(4), true, TimeSpan::Zero()},
      {"5 h ago", false, TimeSpan::FromHours(5), true, TimeSpan::MinValue()},
      {"event town, 1 h 30 min ago", true, TimeSpan::FromMinutes(90), false, TimeSpan::FromMinutes(30)},
      {"event town, 2 h 1 min ago", true, TimeSpan::FromMinutes(121), true, TimeSpan::MinValue()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.eventTown) {
      EnterEventTown();
    }
    FreeBox& box = OpenedAgo(c.ago);
    EXPECT_EQ(box.MaxTimeSpan(), TimeSpan::FromHours(c.eventTown ? 2 : 4));
    EXPECT_EQ(box.CanClaim(), c.claimable);
    EXPECT_EQ(box.RemainTimeSpan(), c.remaining);
    if (c.eventTown) {
      // Back to the main town, where the next case expects to start.
      EnterMainTown();
    }
  }
}

TEST_F(FreeBoxTest, WaitingBoxRaisesOneAvailabilityEventWhenItsCountdownEnds) {
  FreeBox& box = OpenedAgo(TimeSpan::FromMinutes(239));
  std::vector<bool> raised;
  box.OnFreeBoxAvailableStateChanged.Add([&](bool available) { raised.push_back(available); });
  // One minute was left, so 61 seconds pass its end by a second.
  Run(TimeSpan::FromSeconds(61));
  EXPECT_EQ(raised, std::vector<bool>{true});
  EXPECT_TRUE(box.CanClaim());
  // A longer run shows that the finished countdown does not raise the event again.
  Run(TimeSpan::FromMinutes(5));
  EXPECT_EQ(raised.size(), 1u);
}

TEST_F(FreeBoxTest, WaitingBonusInTheMainTownOnlyAndFriendsInBoth) {
  struct Case {
    const char* name;
    bool eventTown;
    TimeSpan ago;
    int friends;
    int extraHours;  // the cola bonus is extraHours x (8..11) + friends
  };
  // Waiting counts in whole hours after the 4-hour countdown: 10.5 h gives 6.5, so 6, and 3 days
  // give 68, cut to 20. Friends add a flat amount in either town, even to a box that was never
  // opened.
  const Case cases[] = {
      {"10.5 h ago, no friends", false, TimeSpan::FromHours(10.5), 0, 6},
      {"3 days ago: at most 20 hours count", false, TimeSpan::FromDays(3), 0, 20},
      {"never opened", false, TimeSpan::MinValue(), 0, 0},
      {"event town, 10 h ago", true, TimeSpan::FromHours(10), 0, 0},
      {"7 saved friends, never opened", false, TimeSpan::MinValue(), 7, 0},
      {"7 saved friends, event town", true, TimeSpan::FromHours(3), 7, 0},
      {"7 saved friends, 10.5 h ago", false, TimeSpan::FromHours(10.5), 7, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.eventTown) {
      EnterEventTown();
    }
    PrefsHelper::Instance().SetFacebookFriendsCount(c.friends);
    FreeBox& box = OpenedAgo(c.ago);
    std::set<int> perHour;
    // The seeds are fixed, so the outcome repeats from run to run; forty of them are enough here
    // to meet each of the four hourly rates.
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
      const auto [withBonus, plain] = ColaWithAndWithoutBonus(box, seed);
      ASSERT_GE(plain, 1);
      // Taking off the plain award and the friends leaves the waiting bonus alone, for example 48
      // for 6 hours at 8 cola.
      const int waiting = withBonus - plain - c.friends;
      if (c.extraHours == 0) {
        ASSERT_EQ(waiting, 0);
      } else {
        // Must divide evenly, or the rate worked out below would be rounded and hide a wrong
        // bonus.
        ASSERT_EQ(waiting % c.extraHours, 0) << waiting;
        perHour.insert(waiting / c.extraHours);
      }
    }
    if (c.extraHours > 0) {
      // Comparing the whole set checks two things: no rate lies outside 8 to 11, and none of the
      // four is missing.
      EXPECT_EQ(perHour, (std::set<int>{8, 9, 10, 11}));  // 10 cola after 10.5 h: 58, 64, 70 or 76
    }
    if (c.eventTown) {
      EnterMainTown();
    }
  }
}

TEST_F(FreeBoxTest, PreviewShowsTheLargestWaitingBonusInTheMainTownOnly) {
  FreeBox& main = OpenedAgo(TimeSpan::MinValue());
  const auto plain = RewardUtils::GetChanceOfGettingInfoByAwardIdList(main.BoxConfig().NormalAward());
  ASSERT_TRUE(plain);
  // The box was never opened, so a real draw would add no waiting bonus, yet the preview adds its
  // fixed 240. The main box is checked before the event box is built, because building that one
  // resets the shop and ends this reference.
  EXPECT_EQ(main.ChanceOfGettingInfo()->MaxNumOfColas, plain->MaxNumOfColas + 240);
  EnterEventTown();
  FreeBox& event = OpenedAgo(TimeSpan::MinValue());
  const auto eventPlain = RewardUtils::GetChanceOfGettingInfoByAwardIdList(event.BoxConfig().NormalAward());
  EXPECT_EQ(event.ChanceOfGettingInfo()->MaxNumOfColas, eventPlain->MaxNumOfColas);
}

TEST_F(FreeBoxTest, ClaimStampsTheOpeningAndStartsTheCountdownAgain) {
  FreeBox& box = OpenedAgo(TimeSpan::MinValue());
  std::vector<bool> raised;
  box.OnFreeBoxAvailableStateChanged.Add([&](bool available) { raised.push_back(available); });
  box.Claim();
  // The fixture's clock moves only when a test runs it, so the times can be compared exactly.
  EXPECT_EQ(Store()->FreeBoxLastOpenTime(), Now());
  // The claim itself announces that the box is no longer available, with no frame in between.
  EXPECT_EQ(raised, std::vector<bool>{false});
  EXPECT_EQ(box.RemainTimeSpan(), TimeSpan::FromHours(4));
  EXPECT_EQ(box.NextAvailableOpenTime(), Now() + TimeSpan::FromHours(4));
  Run(TimeSpan::FromHours(4) + FrameStep);
  EXPECT_EQ(raised, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace game
