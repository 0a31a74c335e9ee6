/*
 * Exercises the goal service over the shipped content: how goals of each type count, become
 * claimable, pay out and give way to the next. A saved slot per list (easy, medium, hard) holds
 * the active goal's id, and RefreshActiveGoalSubItems builds the live goals from those slots, so
 * tests write an id, refresh, act on the player and then claim. Further tests cover rebuilds from
 * inside a goal's own events, feature unlocks, the boss goal count, and lists that borrow from
 * each other once their own goals run out.
 */
#include "game/services/GoalService.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "engine/resources/AssetPaths.h"
#include "game/core/RandomSource.h"
#include "game/economy/BusinessService.h"
#include "game/economy/CharacterService.h"
#include "game/services/BossFightMode.h"
#include "game/services/EventBus.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/game/services/ShippedGameFixture.h"

namespace game {
namespace {

// The helpers are public so that the actions in the case table, which are plain lambdas outside
// the class, can call them on the running test.
class GoalServiceTest : public testing::ShippedGameFixture {
 protected:
  void SetUp() override {
    ShippedGameFixture::SetUp();
    RandomSource::Shared().Seed(3);
    SetCash(1e15);
    GoalService::Instance().Initialize();
  }

 public:
  // For the table's actions.
  using EconomyFixture::MapBusiness;
  using EconomyFixture::user;
  GoalService& Goals() { return GoalService::Instance(); }
  std::shared_ptr<GoalData> Slot(GoalLib lib) { return user->CurrentUserVariedData()->GetGoalDataByLib(lib); }
  // Writes the id into the saved slot and rebuilds the live goals from it. A later refresh can
  // replace the returned goal, so fetch it again after one instead of keeping the reference.
  GoalSubItem& Activate(GoalLib lib, int goalId) {
    Slot(lib)->SetGoalID(goalId);
    Goals().RefreshActiveGoalSubItems();
    return *Goals().GetGoalSubItemByLib(lib);
  }
  // The customer number is a total and not an addition: Build(1, 50) followed by Build(1, 200)
  // adds 150. A business that is already built is not built again.
  void Build(int id, int customers = 1) {
    Business& business = MapBusiness(id);
    if (!business.IsBuilt()) {
      ASSERT_TRUE(business.Build());
    }
    business.AddCustomers(customers - business.CustomerCount(), 0);
  }
  void SetCardLevel(int id, int level) {
    BusinessService::Instance().FindBusinessInGalleryById(id)->GalleryBusinessData()->SetBusinessLevel(level);
  }
  // Claims the way a view does: the claim runs at once, and a second tap runs it again.
  void ClaimTwice(GoalSubItem& item) {
    // The reward callback only stores the action, so both runs happen after TryClaimGoal has
    // returned. The second run must change nothing.
    std::function<void()> claim;
    EXPECT_TRUE(Goals().TryClaimGoal(item, [&](const std::shared_ptr<RewardInfo>&, std::function<void()> action) {
      claim = std::move(action);
    }));
    // Calling an empty std::function throws, so a claim that was refused ends the helper here.
    ASSERT_TRUE(claim);
    claim();
    claim();
  }
};

// One row of the table: the target is read right after activation, the progress after the action
// has run. A row whose progress stays below its target also checks that the goal cannot be
// claimed.
struct GoalCase {
  GoalLib lib;
  int goalId;
  GoalType type;
  double target;
  std::function<void(GoalServiceTest&)> act;
  double progress;
};

TEST_F(GoalServiceTest, EachGoalTypeParsesCountsAndClaimsOnce) {
  const GoalCase cases[] = {
      {GoalLib::Easy, 101, GoalType::BusinessBuild, 1, [](GoalServiceTest& t) { t.Build(2); }, 1},
      {GoalLib::Easy, 102, GoalType::TheBusinessCustomerRequirement, 10, [](GoalServiceTest& t) { t.Build(1, 10); }, 10},
      {GoalLib::Easy, 103, GoalType::BusinessCollection, 15,
       [](GoalServiceTest& t) {
         t.Goals().OnBusinessCollection(t.MapBusiness(1));  // another business: no count
         for (int i = 0; i < 15; ++i) {
           t.Goals().OnBusinessCollection(t.MapBusiness(2));
         }
       },
       15},
      {GoalLib::Easy, 104, GoalType::PropPurchase, 1,
       [](GoalServiceTest& t) {
         // Box 2 does not count for a goal that asks for box 1, so two purchases give a progress
         // of 1.
         t.Goals().OnBuyProp(2);
         t.Goals().OnBuyProp(1);
       },
       1},
      {GoalLib::Easy, 106, GoalType::BusinessAutoCollection, 1,
       [](GoalServiceTest& t) {
         // The business has to be built and its character unlocked before auto collection can be
         // unlocked.
         t.Build(1);
         t.user->UnlockUpgradeable(UpgradeableType::Character,
                                   t.MapBusiness(1).GetAutoCollectInfo().AutoCollectCharacterId());
         t.MapBusiness(1).UnlockAutoCollect();
       },
       1},
      {GoalLib::Easy, 107, GoalType::CardCollection, 6,
       [](GoalServiceTest& t) { t.user->AddCard(UpgradeableType::Business, 1, 6); }, 6},
      {GoalLib::Easy, 109, GoalType::ColaCollection, 30, [](GoalServiceTest& t) { t.user->AddCola(30); }, 30},
      {GoalLib::Medium, 110, GoalType::TotalCustomerRequirement, 40,
       [](GoalServiceTest& t) {
         t.Build(1, 30);
         t.Build(2, 10);
       },
       40},
      {GoalLib::Medium, 111, GoalType::TheBusinessUpgradeRequirement, 2,
       [](GoalServiceTest& t) { t.SetCardLevel(1, 2); }, 2},
      {GoalLib::Medium, 113, GoalType::BusinessesCustomerRequirement, 3,
       [](GoalServiceTest& t) {
         // The goal asks for three businesses with 25 customers each. The third stops at 24, so
         // progress is 2 of 3 and this row stays unclaimable.
         t.Build(1, 25);
         t.Build(2, 25);
         t.Build(3, 24);  // one short
       },
       2},
      {GoalLib::Medium, 114, GoalType::MilestoneTotalRequirement, 8,
       [](GoalServiceTest& t) {
         for (int i = 0; i < 8; ++i) {
           t.Goals().OnMilestoneFinished();
         }
       },
       8},
      {GoalLib::Medium, 116, GoalType::ColaSpend, 10,
       [](GoalServiceTest& t) {
         // Only spending counts: 20 cola come in, 10 go out, and progress is 10.
         t.user->AddCola(20);
         t.user->SpendCola(10);
       },
       10},
      {GoalLib::Medium, 117, GoalType::BusinessUpgradeTimes, 2,
       [](GoalServiceTest& t) {
         IUpgradeable& card = *BusinessService::Instance().FindBusinessInGalleryById(1);
         IUpgradeable& character = *CharacterService::Instance().FindCharacterById(1);
         // The character upgrade in the middle belongs to another goal type, so three upgrades
         // count as 2.
         t.Goals().OnUpgradeableUpgraded(card);
         t.Goals().OnUpgradeableUpgraded(character);
         t.Goals().OnUpgradeableUpgraded(card);
       },
       2},
      // No business built: the money target is 0 and is not kept.
      {GoalLib::Medium, 118, GoalType::MoneyCollection, 0, [](GoalServiceTest& t) { t.user->AddCash(5); }, 5},
      {GoalLib::Hard, 121, GoalType::CharacterUpgradeTimes, 2,
       [](GoalServiceTest& t) {
         IUpgradeable& character = *CharacterService::Instance().FindCharacterById(1);
         t.Goals().OnUpgradeableUpgraded(character);
         t.Goals().OnUpgradeableUpgraded(character);
       },
       2},
      {GoalLib::Hard, 122, GoalType::TheCharacterUpgradeRequirement, 2,
       [](GoalServiceTest&) { CharacterService::Instance().FindCharacterById(101)->CharacterData()->SetCharacterLevel(2); },
       2},
      {GoalLib::Hard, 123, GoalType::BusinessesUpgradeRequirement, 2,
       [](GoalServiceTest& t) {
         t.Build(1);
         t.Build(2);
         // Levels 2 and 3 both meet the requirement; a business above it counts once, the same as
         // one that just reaches it.
         t.SetCardLevel(1, 2);
         t.SetCardLevel(2, 3);
       },
       2},
      {GoalLib::Hard, 127, GoalType::MoneyCollection, 1e9, [](GoalServiceTest& t) { t.user->AddCash(2e9); }, 2e9},
  };
  for (const GoalCase& c : cases) {
    SCOPED_TRACE(c.goalId);
    // The framework has already run SetUp for the first row. The others tear down and set up by
    // hand to get a new player, and the framework's own TearDown closes the last one.
    if (&c != &cases[0]) {
      TearDown();
      SetUp();
    }
    GoalSubItem& item = Activate(c.lib, c.goalId);
    ASSERT_EQ(item.GoalItemConfig().GoalType(), c.type);
    EXPECT_DOUBLE_EQ(item.MaxProgress(), c.target);
    c.act(*this);
    EXPECT_DOUBLE_EQ(item.CurrentProgress(), c.progress);
    const bool claimable = c.progress >= c.target;
    EXPECT_EQ(item.CanClaimGoal(), claimable);
    if (!claimable) {
      continue;
    }
    const int before = user->CurrentUserVariedData()->ReachedGoalCount();
    ClaimTwice(item);
    // The claim ran twice, so a count of before + 2 would mean that the goal was paid twice.
    EXPECT_EQ(user->CurrentUserVariedData()->ReachedGoalCount(), before + 1);
    EXPECT_NE(Slot(c.lib)->GoalID(), c.goalId);
  }
}

TEST_F(GoalServiceTest, StateEventsFollowProgressAndOtherBusinessesOnlyReTest) {
  GoalSubItem& item = Activate(GoalLib::Easy, 103);
  std::vector<GoalSubItemState> states;
  item.OnGoalStateChanged.Add([&](GoalSubItem&, GoalSubItemState state) { states.push_back(state); });
  Goals().OnBusinessCollection(MapBusiness(1));
  EXPECT_DOUBLE_EQ(item.CurrentProgress(), 0);
  // A collection from another business leaves progress at 0 but still re-tests the goal, which
  // raises one state event.
  ASSERT_EQ(states.size(), 1u);
  // One short of the target of 15, so the next collection from business 2 is the one that makes it
  // claimable.
  item.GoalData()->SetProgressForSpecialtyGoal(14);
  Goals().OnBusinessCollection(MapBusiness(2));
  EXPECT_EQ(states.back(), GoalSubItemState::ReadyToClaim);
  EXPECT_EQ(Goals().GetGoalSubItem(99999), nullptr);
  EXPECT_EQ(Goals().GetGoalSubItem(103), &item);
}

// A handler of a goal's own event rebuilds the goals: the walk or the claim under way touches no
// freed goal; it goes on with the goals over the same saved slots (a plain rebuild) and ends
// when the lists got other slots (a season move, a town switch); a claim's reward is credited.
struct GoalRebuild {
  const char* name;
  std::function<void(UserData&)> run;
  // True when the rebuild keeps the player's GoalData objects, false when the lists get new ones.
  // The tests choose their expected values by it.
  bool sameSlots;
};

class GoalsRebuiltInAGoalEvent : public GoalServiceTest, public ::testing::WithParamInterface<GoalRebuild> {
 protected:
  // Runs the rebuild once, from the first raise of the event.
  template <class... Args>
  void RebuildOnce(engine::Event<Args...>& event) {
    // The flag lives inside the handler and is set before the rebuild runs, since the rebuild can
    // raise the same event again and would otherwise recurse.
    event.Add([this, done = false](Args...) mutable {
      if (!done) {
        done = true;
        GetParam().run(*user);
      }
    });
  }
};

TEST_P(GoalsRebuiltInAGoalEvent, DuringAProgressWalk) {
  Activate(GoalLib::Easy, 103);    // collections of business 2
  Activate(GoalLib::Medium, 117);  // business card upgrades
  Activate(GoalLib::Hard, 121);    // character upgrades
  GoalSubItem* first = Goals().GetGoalSubItemByLib(GoalLib::Easy);
  // Holding the old slot keeps it readable after the player has been given other slots, so both
  // the old and the current one can be checked.
  const auto medium = Slot(GoalLib::Medium);
  RebuildOnce(first->OnGoalStateChanged);
  // Every goal is re-tested, the easy one first.
  Goals().OnUpgradeableUpgraded(*BusinessService::Instance().FindBusinessInGalleryById(1));
  // With the same slots the walk goes on and counts the upgrade exactly once. With other slots it
  // stops, and neither the old nor the new slot gets the count.
  EXPECT_EQ(medium->ProgressForSpecialtyGoal(), GetParam().sameSlots ? 1 : 0);
  EXPECT_EQ(Slot(GoalLib::Medium)->ProgressForSpecialtyGoal(), GetParam().sameSlots ? 1 : 0);
  for (GoalSubItem* item : Goals().ActiveGoalSubItems()) {
    // Reading the config of every active goal shows that the list was left with usable goals after
    // the rebuild.
    EXPECT_GT(item->GoalItemConfig().GoalID(), 0);
  }
}

TEST_P(GoalsRebuiltInAGoalEvent, DuringAClaim) {
  // Covers each of the three events raised during a claim, since a rebuild in any of them replaces
  // the goal while its claim is still running.
  for (const char* step : {"finished", "next goal", "state"}) {
    SCOPED_TRACE(step);
    GoalSubItem& item = Activate(GoalLib::Easy, 107);  // 6 cards
    user->AddCard(UpgradeableType::Business, 1, 6);
    ASSERT_TRUE(item.CanClaimGoal());
    const auto slot = Slot(GoalLib::Easy);
    // Compared as std::string because == on two const char* would compare addresses.
    if (step == std::string("finished")) {
      RebuildOnce(item.OnTheGoalFinished);
    } else if (step == std::string("next goal")) {
      RebuildOnce(item.OnNextGoalActived);
    } else {
      RebuildOnce(item.OnGoalStateChanged);
    }
    // The reward may be coins, cola or cards, so the three amounts are added up before and after
    // the claim and only the sum has to change.
    const int coins = user->Coins();
    const int cola = user->Cola();
    const int cards = BusinessService::Instance().FindBusinessInGalleryById(1)->GetNumberOfOwnedCards();
    ClaimTwice(item);
    if (GetParam().sameSlots) {
      // The claim finished its work on the kept slot: it moved on from goal 107 and the claimed
      // mark was cleared for the next goal.
      EXPECT_NE(slot->GoalID(), 107);
      EXPECT_FALSE(slot->HasClaimed());
      EXPECT_NE(Goals().GetGoalSubItemByLib(GoalLib::Easy)->GoalItemConfig().GoalID(), 107);
    }
    // The reward of goal 107 was credited.
    EXPECT_NE(user->Coins() + user->Cola() +
                  BusinessService::Instance().FindBusinessInGalleryById(1)->GetNumberOfOwnedCards(),
              coins + cola + cards);
    if (!GetParam().sameSlots) {
      return;  // one step is enough once the town or season changed
    }
  }
}

// The last argument turns each name into part of the test's name, so names must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    , GoalsRebuiltInAGoalEvent,
    ::testing::Values(GoalRebuild{"Rebuild", [](UserData&) { GoalService::Instance().RefreshActiveGoalSubItems(); }, true},
                      GoalRebuild{"SeasonMove", [](UserData& user) { user.ResetOnAscension(2); }, false},
                      GoalRebuild{"TownSwitch",
                                  [](UserData& user) { user.SetContentMode(UserData::Content::TimeLimitedEvent); },
                                  false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GoalServiceTest, AMoneyTargetStaysFixedOnceComputed) {
  Build(1, 50);
  GoalSubItem& item = Activate(GoalLib::Medium, 118);
  const double target = item.MaxProgress();
  EXPECT_GT(target, 0);
  // More customers would lead to a higher money target if it were computed again. The refresh must
  // take the stored value instead.
  Build(1, 200);
  Goals().RefreshActiveGoalSubItems();
  EXPECT_DOUBLE_EQ(Goals().GetGoalSubItemByLib(GoalLib::Medium)->MaxProgress(), target);
}

TEST_F(GoalServiceTest, TheLastGoalOfTheLastListFinishesItOnce) {
  GoalSubItem& item = Activate(GoalLib::Hard, 127);
  // An id of -1 marks a finished list. With both other lists finished, hard has nothing to borrow
  // and its last claim really ends it.
  Slot(GoalLib::Easy)->SetGoalID(-1);
  Slot(GoalLib::Medium)->SetGoalID(-1);
  Goals().RefreshActiveGoalSubItems();
  // Fetched again because the refresh above may have replaced the goal returned by Activate.
  GoalSubItem* hard = Goals().GetGoalSubItemByLib(GoalLib::Hard);
  ASSERT_NE(hard, nullptr);
  (void)item;
  int finished = 0;
  Goals().OnAllGoalsOfTheLibFinished.Add([&](GoalLib lib) {
    EXPECT_EQ(lib, GoalLib::Hard);
    ++finished;
  });
  user->AddCash(2e9);
  ClaimTwice(*hard);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(Slot(GoalLib::Hard)->GoalID(), -1);
  EXPECT_TRUE(Goals().ActiveGoalSubItems().empty());
  // The finished goal can still be looked up until the next refresh, which then leaves the list
  // without one.
  EXPECT_TRUE(Goals().GetGoalSubItemByLib(GoalLib::Hard)->IsSubGoalFinished());
  Goals().RefreshActiveGoalSubItems();
  EXPECT_EQ(Goals().GetGoalSubItemByLib(GoalLib::Hard), nullptr);
}

TEST_F(GoalServiceTest, TheBossGoalIsReachedAtTheRequiredCountAndAfter) {
  auto& mode = dynamic_cast<BossFightMode&>(Goals().GoalAssociateMode());
  int breakpoints = 0;
  int reached = 0;
  mode.OnBossFightBreakpointReached.Add([&] { ++breakpoints; });
  mode.OnReachedBossGoal.Add([&] { ++reached; });
  // Starts two short. If 10 were required, the three completions would bring the count to 9, 10
  // and 11: all three raise the breakpoint event, and the last two the boss goal event.
  mode.SetReachedGoalCount(mode.RequireReachGoalCount() - 2);
  mode.OnCompleteGoal();
  EXPECT_EQ(reached, 0);
  EXPECT_FALSE(mode.IsReachedBossGoal());
  mode.OnCompleteGoal();
  mode.OnCompleteGoal();
  EXPECT_EQ(breakpoints, 3);
  EXPECT_EQ(reached, 2);
  EXPECT_TRUE(mode.IsReachedBossGoal());
}

TEST_F(GoalServiceTest, SeasonsAndGoalsUnlockFeaturesOnce) {
  std::vector<EventType> unlocked;
  EventBus::Instance().OnNewEventUnlocked.Add([&](EventType type) { unlocked.push_back(type); });
  EventBus::Instance().OnEnterNextSeason(2);
  EXPECT_EQ(unlocked, std::vector<EventType>{EventType::STORE_EXCHANGE_GALLERY_UNLOCKED});
  unlocked.clear();
  // Jumps from season 2 straight to 6: the features due by then unlock together in a fixed order,
  // and the gallery from season 2 is not announced again.
  EventBus::Instance().OnEnterNextSeason(6);
  EXPECT_EQ(unlocked, (std::vector<EventType>{EventType::FREE_BONUS_UNLOCKED, EventType::MAP_TRADE_UNLOCKED,
                                              EventType::TIME_LIMITED_EVENT_UNLOCKED}));
  unlocked.clear();
  // Goal 104 opens store box 1 (the free box); 112 automates business 2 while the gallery is shut.
  Activate(GoalLib::Easy, 104);
  Activate(GoalLib::Medium, 112);
  EXPECT_EQ(unlocked, (std::vector<EventType>{EventType::STORE_FREE_BOX_UNLOCKED,
                                              EventType::CHARACTER_GALLERY_UNLOCKED}));
  // Activating goal 112 opened just the character gallery. Auto collect depends on the gallery
  // being open, so it follows at the next refresh.
  EXPECT_FALSE(user->FeatureSwitcher()->IsAutoCollectUnlocked());
  unlocked.clear();
  Goals().RefreshActiveGoalSubItems();
  EXPECT_EQ(unlocked, std::vector<EventType>{EventType::AUTO_COLLECT_UNLOCKED});
}

TEST_F(GoalServiceTest, AGoldBoxGoalOpensTheStoreAndTheGoldBoxAndItsClaimTheLegendaryBox) {
  // Season 2's goal 204 asks for store box 2, the gold box.
  ASSERT_EQ(DataManager::Instance().LoadSeasonData(false, 2), std::nullopt);
  std::vector<EventType> unlocked;
  EventBus::Instance().OnNewEventUnlocked.Add([&](EventType type) { unlocked.push_back(type); });
  GoalSubItem& item = Activate(GoalLib::Easy, 204);
  ASSERT_EQ(item.GoalItemConfig().GoalType(), GoalType::PropPurchase);
  // The store comes before the box in it. The goal needs both, so activating it opens both, while
  // the legendary box waits for the claim.
  EXPECT_EQ(unlocked, (std::vector<EventType>{EventType::STORE_GALLERY_UNLOCKED, EventType::STORE_GOLD_BOX_UNLOCKED}));
  unlocked.clear();
  Goals().OnBuyProp(2);
  ClaimTwice(item);
  EXPECT_EQ(unlocked, std::vector<EventType>{EventType::STORE_LEGENDARY_BOX_UNLOCKED});
  EXPECT_TRUE(user->FeatureSwitcher()->IsLegendaryBoxUnlocked());
}

// A season whose medium list matches the borrowing example: goals of types 1, 1, 1, 8, 8, 8,
// 13, 8, the active one at index 3; easy and hard hold one goal each.
TEST_F(GoalServiceTest, AGoalsRewardIsDrawnOnceForTheSlotTheDialogAndTheClaim) {
  GoalSubItem& goal = Activate(GoalLib::Easy, 101);
  const std::shared_ptr<RewardInfo> shown = Goals().GetGoalReward(goal);
  ASSERT_TRUE(shown);
  EXPECT_EQ(Goals().GetGoalReward(goal), shown);
  std::shared_ptr<RewardInfo> claimed;
  // The claim action is ignored on purpose: the reward passed to the dialog must already be the
  // object drawn earlier, before anything is credited.
  Goals().TryClaimGoal(goal, [&](const std::shared_ptr<RewardInfo>& reward, std::function<void()>) { claimed = reward; });
  EXPECT_EQ(claimed, shown);
  GoalSubItem& next = Activate(GoalLib::Easy, 102);
  EXPECT_NE(Goals().GetGoalReward(next), shown);
}

// Runs on a private copy of the assets with rewritten goal lists for season 1, so the lists' order
// and types are known. Medium ids are 20 plus the index, which makes index 6 goal 26.
class GoalBorrowingTest : public GoalServiceTest {
 protected:
  void SetUp() override {
    const std::filesystem::path shipped = engine::AssetPaths::Root();
    std::filesystem::copy(shipped, folder.path(), std::filesystem::copy_options::recursive);
    const auto season = folder.path() / "Resources/GameData/Season/1/SeasonConfig.json";
    nlohmann::json config = nlohmann::json::parse(std::ifstream(season));
    const auto goal = [](int id, int lib, int type, const char* parameter) {
      return nlohmann::json{{"_goalID", id}, {"_goalLib", lib}, {"_goalType", type}, {"_parameter", parameter},
                            {"_goalReward", "2"}, {"_boxType", 1}};
    };
    auto& goals = config["_goalConfig"];
    goals["EasyGoalItemsConfig"] = nlohmann::json::array({goal(1, 1, 13, "1")});
    goals["MediumGoalItemsConfig"] = nlohmann::json::array(
        {goal(20, 2, 1, "1"), goal(21, 2, 1, "2"), goal(22, 2, 1, "3"), goal(23, 2, 8, "1#5"), goal(24, 2, 8, "1#6"),
         goal(25, 2, 8, "1#7"), goal(26, 2, 13, "9"), goal(27, 2, 8, "1#8")});
    goals["HardGoalItemsConfig"] = nlohmann::json::array({goal(40, 3, 13, "1")});
    // The temporary stream is closed at the end of this statement, so the file is complete on disk
    // before the root changes and the base SetUp loads it.
    std::ofstream(season) << config.dump();
    engine::AssetPaths::SetRoot(folder.path());
    GoalServiceTest::SetUp();
  }
  void TearDown() override {
    GoalServiceTest::TearDown();
    // The asset root is shared by the whole process. It is put back after the base TearDown, which
    // may still use the copied files.
    engine::AssetPaths::SetRoot({});
  }
  // Medium at index 3 (type 8); easy claims its only goal and borrows index 6, the first of
  // another type.
  void EasyBorrowsFromMedium() {
    // From index 3 the search passes 24 and 25, which share type 8 with the active goal, and stops
    // at 26, the first of type 13.
    Activate(GoalLib::Medium, 23);
    user->AddCard(UpgradeableType::Character, 1, 1);
    ClaimTwice(*Goals().GetGoalSubItemByLib(GoalLib::Easy));
    ASSERT_EQ(Slot(GoalLib::Easy)->GoalID(), 26);
  }
  // Claims medium's goals one after another: the goal ids its slot holds after each claim.
  std::vector<int> MediumGoalsUntilFinished() {
    std::vector<int> ids;
    // The same goal object serves the whole loop, since a claim moves it on to the next goal in
    // place. The limit of 10 ends the loop if a list never finishes.
    GoalSubItem* item = Goals().GetGoalSubItemByLib(GoalLib::Medium);
    while (item && !item->IsSubGoalFinished() && ids.size() < 10) {
      user->AddCash(item->MaxProgress());
      EXPECT_TRUE(item->CanClaimGoal()) << item->GoalItemConfig().GoalID();
      ClaimTwice(*item);
      ids.push_back(Slot(GoalLib::Medium)->GoalID());
    }
    return ids;
  }
  TempFolder folder;
};

TEST_F(GoalBorrowingTest, ARunOutListBorrowsTheNextGoalOfAnotherTypeAndTheLenderSkipsIt) {
  EasyBorrowsFromMedium();
  EXPECT_TRUE(Goals().GetGoalSubItemByLib(GoalLib::Easy)->IsCrossedGoal());
  // The lender records the index of the goal it lent, not its id; its own progress resumes from
  // this offset.
  EXPECT_EQ(Slot(GoalLib::Medium)->CrossedGoalOffset(), 6);

  Restart();
  EXPECT_TRUE(Goals().GetGoalSubItemByLib(GoalLib::Easy)->IsCrossedGoal());
  // Medium goes from 23 directly to 27, past the lent index 6, and then finishes. The offset has
  // to survive the restart for this to hold.
  EXPECT_EQ(MediumGoalsUntilFinished(), (std::vector<int>{27, -1}));
}

TEST_F(GoalBorrowingTest, AClaimedBorrowedGoalIsNotOfferedAgainAfterARestart) {
  EasyBorrowsFromMedium();
  // Nothing of another type is left to borrow: easy is done, and no active goal remembers 26.
  user->AddCard(UpgradeableType::Character, 1, 9);
  // Goal 26 asks for 9 cards, added just above. After this claim only medium's saved offset still
  // tells that 26 was handed out.
  ClaimTwice(*Goals().GetGoalSubItemByLib(GoalLib::Easy));
  ASSERT_EQ(Slot(GoalLib::Easy)->GoalID(), -1);

  Restart();
  EXPECT_EQ(Goals().GetGoalSubItemByLib(GoalLib::Easy), nullptr);
  EXPECT_EQ(Goals().GetGoalSubItem(26), nullptr);
  EXPECT_EQ(MediumGoalsUntilFinished(), (std::vector<int>{27, -1}));
}

TEST_F(GoalBorrowingTest, ASaveWithoutTheOffsetsFallsBackOnTheActiveBorrowedGoal) {
  EasyBorrowsFromMedium();
  nlohmann::json save = nlohmann::json::parse(UserData::Schema().ToText(*user));
  for (const char* slot : {"EasyGoalData", "MediumGoalData", "HardGoalData"}) {
    // Expecting one erased key proves that the save did contain the offset; a changed key name
    // would otherwise let the test pass without removing anything.
    ASSERT_EQ(save["PermanentUserData"][slot].erase("CrossedGoalOffset"), 1u);
  }

  RestartFrom(save.dump());
  // With the key gone, the offset is worked out from the borrowed goal still active in easy: 26
  // sits at index 6 of medium's list.
  EXPECT_EQ(Slot(GoalLib::Medium)->CrossedGoalOffset(), 6);
  EXPECT_EQ(MediumGoalsUntilFinished(), (std::vector<int>{27, -1}));
}

}  // namespace
}  // namespace game
