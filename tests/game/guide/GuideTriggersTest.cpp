/*
 * Builds one guide trigger at a time, sets its condition fields and asks CanTrigger about a
 * context, which is a variant holding one event record or std::monostate for none. A table covers
 * the matching record, the wrong value and the wrong record type for the event triggers, and the
 * triggers that read the user's state instead. The fixture points the shared EconomyContext at its
 * own user with 100 cash, so the cash and goal triggers have something to read. The event town
 * trigger gets a test of its own because it needs a service hook and a content mode.
 */
#include "game/guide/GuideTriggers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/economy/EconomyContext.h"
#include "game/player/UserData.h"
#include "tests/game/core/GameFixture.h"

namespace game {
namespace {

class GuideTriggersTest : public testing::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // The context is shared by the whole process, so it is reset before the user is put in, and
    // values from an earlier test cannot reach this one.
    EconomyContext::Current() = EconomyContext{};
    EconomyContext::Current().userData = &user;
    // The cash cases in the table lean on this sum: a threshold of 100 is just met, 101 is just
    // missed.
    user.CurrentUserVariedData()->SetCash(100);
  }
  void TearDown() override {
    // The context holds a raw pointer to the fixture's user, which dies with the fixture, so the
    // pointer has to go first.
    EconomyContext::Current() = EconomyContext{};
    // Drops the hook that the event town test installs; the services are static and would keep it
    // for the next test.
    UserData::Services() = PlayerServiceHooks{};
    GameFixture::TearDown();
  }
  UserData user;
};

// Runs the setter while the concrete type is still known, so a generic lambda can reach fields
// that GuideTriggerBase does not have. Only afterwards is the trigger handed out as a pointer to
// the base.
template <class T, class F>
std::unique_ptr<GuideTriggerBase> Make(F set) {
  auto trigger = std::make_unique<T>();
  set(*trigger);
  return trigger;
}

TEST_F(GuideTriggersTest, EachTriggerFiresOnlyForItsOwnRecordWithItsValue) {
  // Holds its trigger in a unique_ptr, so a case can be moved but not copied; the add helper below
  // moves both name and trigger in.
  struct Case {
    std::string name;
    std::unique_ptr<GuideTriggerBase> trigger;
    GuideTriggerContext context;
    bool fires;
  };
  std::vector<Case> cases;
  const auto add = [&](std::string name, std::unique_ptr<GuideTriggerBase> trigger, GuideTriggerContext context, bool fires) {
    cases.push_back({std::move(name), std::move(trigger), context, fires});
  };
  const auto boss = [] { return Make<GuideTriggerBossFightStart>([](auto& t) { t._seasonIndex = 2; }); };
  add("boss fight of its season", boss(), GuideTriggerBossFightContextData{2}, true);
  add("boss fight of another season", boss(), GuideTriggerBossFightContextData{3}, false);
  add("boss fight without context", boss(), std::monostate{}, false);
  // The number 2 matches the trigger's season, but it sits in another record type. The type held
  // by the variant has to match as well as the value.
  add("boss fight with a screen record of the same value", boss(), GuideTriggerScreenBuildCompletedContextData{2}, false);
  const auto built = [](int id) { return Make<GuideTriggerBusinessBuildEffectPlayFinished>([id](auto& t) { t._businessId = id; }); };
  add("build effect of its business", built(4), GuideTriggerBusinessBuildEffectPlayFinishedContextData{4}, true);
  // Trigger and record agree on -1 here and the answer is still false, so comparing the two ids is
  // not enough: -1 counts as no business.
  add("build effect of -1 never fires", built(-1), GuideTriggerBusinessBuildEffectPlayFinishedContextData{-1}, false);
  add("build effect with a production record", built(4), GuideTriggerBusinessProductionCompletedContextData{4}, false);
  const auto produced = [](int id) { return Make<GuideTriggerBusinessProductionCompleted>([id](auto& t) { t._businessId = id; }); };
  add("production of its business", produced(4), GuideTriggerBusinessProductionCompletedContextData{4}, true);
  add("production of -1 never fires", produced(-1), GuideTriggerBusinessProductionCompletedContextData{-1}, false);
  // This trigger takes its number from the user's cash and not from the context, and reaching the
  // threshold exactly is enough.
  const auto cash = [](double n) { return Make<GuideTriggerCollectionCashNum>([n](auto& t) { t._collectionCashNum = n; }); };
  add("cash reached, no context", cash(100), std::monostate{}, true);
  add("cash not reached", cash(101), std::monostate{}, false);
  // The user's 100 is well past the threshold of 1, so the record alone makes this false: the cash
  // trigger answers only when there is no context.
  add("cash reached but with a context", cash(1), GuideTriggerDialogClosedContextData{21}, false);
  const auto closed = [] { return Make<GuideTriggerDialogClose>([](auto& t) { t._dialogId = DialogID_NewGoal; }); };
  add("its dialog closed", closed(), GuideTriggerDialogClosedContextData{DialogID_NewGoal}, true);
  add("another dialog closed", closed(), GuideTriggerDialogClosedContextData{DialogID_GuideDialog}, false);
  const auto unlocked = [] {
    return Make<GuideTriggerEventUnlocked>([](auto& t) { t._unlockEventType = EventType::STORE_FREE_BOX_UNLOCKED; });
  };
  add("its feature unlocked", unlocked(), GuideTriggerEventUnlockedContextData{EventType::STORE_FREE_BOX_UNLOCKED}, true);
  add("another feature unlocked", unlocked(), GuideTriggerEventUnlockedContextData{EventType::STORE_GOLD_BOX_UNLOCKED}, false);
  const auto completed = [] { return Make<GuideTriggerGoalCompletedDialogClosed>([](auto& t) { t._goalId = 7; }); };
  add("its goal's complete dialog", completed(), GuideTriggerGoalCompletedDialogClosedContextData{7}, true);
  // Both goal dialogs report a goal id, and 7 is the right one; only the record type keeps the two
  // triggers apart.
  add("the new-goal dialog of its goal", completed(), GuideTriggerNewGoalDialogClosedContextData{7}, false);
  const auto fresh = [] { return Make<GuideTriggerNewGoalDiaogClosed>([](auto& t) { t._goalId = 7; }); };
  add("its goal's new-goal dialog", fresh(), GuideTriggerNewGoalDialogClosedContextData{7}, true);
  add("another goal's new-goal dialog", fresh(), GuideTriggerNewGoalDialogClosedContextData{8}, false);
  add("goal ready without an active goal", Make<GuideTriggerGoalReady>([](auto& t) { t._goalId = 7; }), std::monostate{}, false);
  add("boss goal with a context", std::make_unique<GuideTriggerReachedBossGoal>(), GuideTriggerDialogClosedContextData{21}, false);
  const auto screens = [] { return Make<GuideTriggerScreenBuildCompleted>([](auto& t) { t._seasonIndex = 1; }); };
  add("screens of its season", screens(), GuideTriggerScreenBuildCompletedContextData{1}, true);
  add("screens of another season", screens(), GuideTriggerScreenBuildCompletedContextData{2}, false);
  // False because the fixture leaves the town unchanged; the next test switches to the event town
  // and gets true from the same trigger.
  add("event town not current", std::make_unique<GuideTriggerEnterEvent>(), std::monostate{}, false);
  // A failed EXPECT lets the loop go on, so one run reports all wrong rows, each by its name.
  for (const Case& c : cases) {
    EXPECT_EQ(c.trigger->CanTrigger(c.context), c.fires) << c.name;
  }
}

TEST_F(GuideTriggersTest, EnteringTheEventTownFiresWithAnyContext) {
  // Both parts are set before asking: a hook that names a theme for the event, and the user's
  // content mode. TearDown removes the hook again.
  UserData::Services().themeOfRecentlyEngagedEvent = [] { return 1; };
  user.SetContentMode(UserData::Content::TimeLimitedEvent);
  const GuideTriggerEnterEvent trigger;
  // No record, a dialog record and a boss fight record all give true, since this trigger looks at
  // the current town and ignores what the context holds.
  EXPECT_TRUE(trigger.CanTrigger(std::monostate{}));
  EXPECT_TRUE(trigger.CanTrigger(GuideTriggerDialogClosedContextData{DialogID_GuideDialog}));
  EXPECT_TRUE(trigger.CanTrigger(GuideTriggerBossFightContextData{1}));
}

}  // namespace
}  // namespace game
