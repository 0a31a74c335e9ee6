/*
 * Feeds pointer events into the engine's input queue and checks the touch events that come out.
 * Queued events take effect at the next stepped frame, and a frame without changes raises nothing.
 */
#include "game/screens/boss/TouchService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/input/InputQueue.h"
#include "tests/game/ui/UiTestFixture.h"

namespace game {
namespace {

class TouchServiceTest : public testing::UiTestFixture {
 protected:
  static void Push(engine::PointerEvent::Type type, int finger) {
    engine::PointerEvent event;
    event.type = type;
    event.pointerId = finger;
    engine::InputQueue::Push(event);
  }
};

TEST_F(TouchServiceTest, RaisesEachFingersBeginAndEndWithItsIndexAndTheCount) {
  TouchService& touches = TouchService::Instance();
  std::vector<std::string> seen;
  touches.OnTouchBegin.Add([&](int index, int count, float) { seen.push_back("begin " + std::to_string(index) + "/" + std::to_string(count)); });
  touches.OnTouchEnd.Add([&](int index, int count, float) { seen.push_back("end " + std::to_string(index) + "/" + std::to_string(count)); });

  engine::Application::StepFrame();
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(touches.LastTapTime(), 0);

  using T = engine::PointerEvent::Type;
  // All three presses are queued before one step, so even the first begin already reports a count
  // of 3.
  Push(T::Down, 0);
  Push(T::Down, 1);
  Push(T::Down, 2);
  engine::Application::StepFrame();
  // The lifted finger is still counted in the frame of its release, which is why the end reads 1/3
  // and not 1/2.
  Push(T::Up, 1);
  engine::Application::StepFrame();
  engine::Application::StepFrame();  // two fingers held: nothing new
  EXPECT_EQ(seen, (std::vector<std::string>{"begin 0/3", "begin 1/3", "begin 2/3", "end 1/3"}));
  EXPECT_GT(touches.LastTapTime(), 0);
}

}  // namespace
}  // namespace game
