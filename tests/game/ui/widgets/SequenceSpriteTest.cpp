/*
 * Plays a short sprite sequence on an image and records the order of frames and the loop events,
 * then checks that a keyed marker finds its scene object.
 */
#include "game/ui/widgets/SequenceSprite.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/app/Application.h"
#include "game/ui/widgets/GameObjectIndicator.h"
#include "tests/game/ui/UiTestFixture.h"

namespace game {
namespace {

using SequenceSpriteTest = testing::UiTestFixture;

TEST_F(SequenceSpriteTest, TwoLoopsOfFourFramesEndOnTheLastFrameAndEachLoopIsAnnounced) {
  engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("Sparkle");
  engine::Ref<engine::Image> image = object->AddComponent<engine::Image>();
  object->SetActive(false);
  engine::Ref<SequenceSprite> frames = object->AddComponent<SequenceSprite>();
  for (int i = 0; i < 4; ++i) {
    // Each frame is a separate sprite object, so comparing pointers is enough to tell which one is
    // shown.
    frames->SpriteFrames.push_back(std::make_shared<engine::Sprite>());
  }
  frames->interval = 1.5f / 30;  // a frame lasts two engine steps
  frames->loopTimes = 2;
  std::vector<int> shown;
  int begins = 0;
  int ends = 0;
  // The handlers are added before activation, so the start of the first loop is counted as well.
  frames->OnLoopBegin.Add([&begins] { ++begins; });
  frames->OnLoopEnd.Add([&ends] { ++ends; });
  object->SetActive(true);
  const auto frameOf = [&] {
    for (int i = 0; i < 4; ++i) {
      if (image->sprite == frames->SpriteFrames[static_cast<std::size_t>(i)]) return i;
    }
    // A sprite outside the sequence, or none, is recorded as -1 and breaks the expected order.
    return -1;
  };
  // Two loops of four frames at two steps each take about 16 steps. The remaining steps would
  // reveal a third loop or a jump back to the first frame.
  for (int step = 0; step < 24; ++step) {
    engine::Application::StepFrame();
    // Only changes are recorded, so a frame that lasts several steps appears once.
    if (shown.empty() || shown.back() != frameOf()) {
      shown.push_back(frameOf());
    }
  }
  EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 0, 1, 2, 3}));
  EXPECT_FALSE(frames->IsRunning());
  EXPECT_EQ(ends, 2);
  EXPECT_EQ(begins, 2) << "the first run and the second";
}

TEST_F(SequenceSpriteTest, AMarkerFindsItsObjectActiveOrNot) {
  engine::Ref<engine::SceneObject> console = engine::SceneObject::Create("Console");
  console->AddComponent<GameObjectIndicator>()->key = "debug_console";
  console->SetActive(false);
  EXPECT_EQ(GameObjectIndicator::FindGameObjectWithKey("debug_console").Get(), console.Get());
  // "debug" is only the start of the stored key, so this shows that a partial match does not
  // count.
  EXPECT_FALSE(GameObjectIndicator::FindGameObjectWithKey("debug"));
}

}  // namespace
}  // namespace game
