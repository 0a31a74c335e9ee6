/*
 * Drives a progress row through changing counts and checks how many pips it shows, how many are on
 * and how many objects it keeps. CountedRow supplies the counts from plain fields, and the pip
 * template has just the two children that a Switcher toggles between. Nothing is read from the
 * economy: a test sets the fields and then calls UpdateProgress.
 */
#include "game/map/MapProgressView.h"

#include <gtest/gtest.h>

#include "engine/templates/Templates.h"
#include "game/ui/ViewBuilder.h"
#include "tests/game/map/MapFixture.h"

namespace game {
namespace {

using testing::MapFixture;

constexpr const char* PipPath = "Tests/Map/Pip";

// A row whose counts the test sets.
class CountedRow : public MapProgressView {
 public:
  int total = 0;
  int acquired = 0;
  int completions = 0;
  int totalIndicatorNumber() override { return total; }
  int acquiredIndicatorNumber() override { return acquired; }
  // Counts the calls, so the test can see that each update reports its end exactly once.
  void OnUpgradeProgressComplete(bool) override { ++completions; }
};

class MapProgressViewTest : public MapFixture {
 protected:
  void SetUp() override {
    MapFixture::SetUp();
    engine::Templates::Register(PipPath, [](engine::SceneObject& root) {
      engine::Ref<Switcher> pip = root.AddComponent<Switcher>();
      pip->_on = ViewBuilder::Child(root, "On", {0, 0}, {0, 0});
      pip->_off = ViewBuilder::Child(root, "Off", {0, 0}, {0, 0});
    });
    // The row is put together by hand, so its prefab path and pip parent must be set before the
    // first UpdateProgress.
    engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("Row");
    row = object->AddComponent<CountedRow>();
    row->_progressIndicatorPrefab._path = PipPath;
    row->_indicatorParent = ViewBuilder::Child(*object, "Pips", {0, 0}, {0, 0});
  }
  // Which pips are on, of the active ones.
  std::vector<bool> Pips() const {
    std::vector<bool> on;
    for (std::size_t i = 0; i < row->_indicatorParent->childCount(); ++i) {
      const engine::Ref<engine::SceneObject> pip = row->_indicatorParent->GetChild(i);
      // Hidden pips are skipped, so the length of the result is the number of pips shown, while
      // childCount also counts the hidden ones.
      if (pip->activeSelf()) {
        on.push_back(pip->GetComponent<Switcher>()->IsOn());
      }
    }
    return on;
  }

  engine::Ref<CountedRow> row;
};

TEST_F(MapProgressViewTest, PipsAreMadeOnlyWhenTheTotalChangesAndSwitchedOnUpToTheAcquired) {
  struct Step {
    int total;
    int acquired;
    std::vector<bool> pips;
    std::size_t children;
  };
  // The steps share one row and depend on their order, since each starts from the pips the last
  // one left. The child count therefore never falls: 3 stays 3 when the total drops to 2, and a
  // total of 4 adds just one.
  const Step steps[] = {
      {0, 0, {}, 0},                          // a total of zero shows no pips
      {3, 1, {true, false, false}, 3},
      {3, 2, {true, true, false}, 3},         // the same total only switches
      {2, 2, {true, true}, 3},                // fewer: the extra pip is hidden, not destroyed
      {4, 3, {true, true, true, false}, 4},   // more: the hidden one comes back, one more is made
  };
  int completions = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE(::testing::Message() << step.total << " of which " << step.acquired);
    row->total = step.total;
    row->acquired = step.acquired;
    row->UpdateProgress(false);
    EXPECT_EQ(Pips(), step.pips);
    EXPECT_EQ(row->_indicatorParent->childCount(), step.children);
    // One completion is due per call, even for a total of zero or an unchanged one.
    EXPECT_EQ(row->completions, ++completions);
  }
}

}  // namespace
}  // namespace game
