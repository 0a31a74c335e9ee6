/*
 * Feeds hand-made pointer events to the touch list one frame at a time and checks which fingers it
 * then shows, and in which phase. Touches holds static state, so the fixture resets it before and
 * after each test. The last test takes the longer way, from InputQueue through
 * EventSystem::Process, to show that the event system's frame fills the same list.
 */
#include "engine/input/Touches.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/input/InputQueue.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {

PointerEvent Event(PointerEvent::Type type, int pointerId, float x = 0) {
  PointerEvent event;
  event.type = type;
  event.pointerId = pointerId;
  event.position = {x, 0};
  return event;
}

struct Seen {
  int fingerId;
  TouchPhase phase;
  bool operator==(const Seen&) const = default;
};

// One call is one frame. An empty list of events is still a frame: it turns Began into Stationary
// and drops a finger that had Ended.
std::vector<Seen> Frame(const std::vector<PointerEvent>& events) {
  Touches::Update(events);
  std::vector<Seen> seen;
  for (int i = 0; i < Touches::touchCount(); ++i) {
    seen.push_back({Touches::GetTouch(i).fingerId, Touches::GetTouch(i).phase});
  }
  return seen;
}

class TouchesTest : public ::testing::Test {
 protected:
  void SetUp() override { Touches::Reset(); }
  void TearDown() override { Touches::Reset(); }
};

using T = PointerEvent::Type;

TEST_F(TouchesTest, FingersGoThroughTheirPhasesFrameByFrame) {
  EXPECT_EQ(Frame({Event(T::Down, 0), Event(T::Down, 1)}), (std::vector<Seen>{{0, TouchPhase::Began}, {1, TouchPhase::Began}}));
  EXPECT_EQ(Frame({Event(T::Move, 1, 5)}), (std::vector<Seen>{{0, TouchPhase::Stationary}, {1, TouchPhase::Moved}}));
  EXPECT_FLOAT_EQ(Touches::GetTouch(1).position.x, 5);
  // A lifted finger stays in the list for the frame of its lift and is gone in the next, so finger
  // 1 then moves from index 1 to index 0.
  EXPECT_EQ(Frame({Event(T::Up, 0)}), (std::vector<Seen>{{0, TouchPhase::Ended}, {1, TouchPhase::Stationary}}));
  EXPECT_EQ(Frame({}), (std::vector<Seen>{{1, TouchPhase::Stationary}}));
  EXPECT_EQ(Frame({Event(T::Up, 1)}), (std::vector<Seen>{{1, TouchPhase::Ended}}));
  EXPECT_EQ(Frame({}), std::vector<Seen>{});
}

TEST_F(TouchesTest, ATapWithinOneFrameBeginsThenEndsAndAHoveringMouseOrOtherButtonsAreNoFingers) {
  // Pointer -1 counts as a finger only from its Down on, and -2 not even then.
  EXPECT_EQ(Frame({Event(T::Move, -1), Event(T::Down, -2), Event(T::Scroll, -1)}), std::vector<Seen>{});
  // The lift is held back for one frame, or a reader that looks once a frame would miss the press.
  EXPECT_EQ(Frame({Event(T::Down, -1), Event(T::Move, -1), Event(T::Up, -1)}), (std::vector<Seen>{{-1, TouchPhase::Began}}));
  EXPECT_EQ(Frame({}), (std::vector<Seen>{{-1, TouchPhase::Ended}}));
  EXPECT_EQ(Frame({}), std::vector<Seen>{});
  // Lifted and down again in one frame: the lift and the new press both show.
  Frame({Event(T::Down, 3)});
  // Here Began was shown a frame earlier, so the lift shows at once and finger 3 has two entries.
  EXPECT_EQ(Frame({Event(T::Up, 3), Event(T::Down, 3)}), (std::vector<Seen>{{3, TouchPhase::Ended}, {3, TouchPhase::Began}}));
  EXPECT_EQ(Frame({}), (std::vector<Seen>{{3, TouchPhase::Stationary}}));
}

TEST_F(TouchesTest, TheEventSystemsFrameFillsTheTouchListFromTheQueuedEvents) {
  EventSystem::Reset();
  InputQueue::Clear();
  for (int finger = 0; finger < 10; ++finger) {
    InputQueue::Push(Event(T::Down, finger, static_cast<float>(finger)));
  }
  EventSystem::Process();
  ASSERT_EQ(Touches::touchCount(), 10);
  EXPECT_EQ(Touches::GetTouch(9).phase, TouchPhase::Began);
  EventSystem::Reset();
  // Resetting the event system empties the touch list as well.
  EXPECT_EQ(Touches::touchCount(), 0);
}

}  // namespace
}  // namespace engine
