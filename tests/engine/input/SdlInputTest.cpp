/*
 * Pushes mouse, wheel and finger events into SDL's own queue, runs one application frame at a
 * time, and checks which UI targets were notified and at which position. Window coordinates pass
 * through the picture's scale and side bars before they reach the canvas. Recorder components
 * write to a log shared by one test, so the order of entries across targets is checked as well.
 */
#include "engine/input/SdlInput.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "../ui/PointerRecorder.h"
#include "WindowedUiFixture.h"
#include "engine/app/Application.h"
#include "engine/input/InputQueue.h"
#include "engine/ui/EventSystem.h"

// SDL's video start-up with a display named reaches for the session bus, and libdbus keeps
// its buffers until the process ends: not a leak of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

namespace engine {
namespace {

using Log = std::vector<std::string>;

// SDL's dummy video driver gives a real window and event queue without a display. The
// renderer opens a window only where it sees a display, so the test names one for it.
// The 216 x 384 target shows in a 600 x 768 window at twice its size, centred with 84-pixel
// bars left and right: window x = 84 + 0.4 * screen x, window y = 0.4 * (1920 - screen y).
class SdlInputTest : public testing::WindowedUiFixture {
 protected:
  void SetUp() override {
    WindowedUiFixture::SetUp();
    if (const char* display = std::getenv("DISPLAY")) {
      // Keeps a copy of the text, because the setenv call below may invalidate the pointer that
      // getenv returned.
      savedDisplay_ = display;
    }
    // Both the display name and the driver hint must be in place before OpenWindow, since SDL
    // picks its driver when video starts.
    setenv("DISPLAY", ":dummy", 1);
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    RenderSettings settings;
    settings.width = 216;
    settings.height = 384;
    OpenWindow(settings);
    // A fatal assertion inside OpenWindow only leaves that function, so window_ is not touched
    // until this check passes.
    if (!HasFatalFailure()) {
      SDL_SetWindowSize(window_, 600, 768);
    }
  }
  void TearDown() override {
    // The base class tears down while DISPLAY still has the value it was set up with; the old
    // value comes back afterwards.
    WindowedUiFixture::TearDown();
    if (savedDisplay_) {
      setenv("DISPLAY", savedDisplay_->c_str(), 1);
    } else {
      // An empty optional means that DISPLAY was not set at all, which is not the same as an empty
      // value.
      unsetenv("DISPLAY");
    }
  }

  // Places a 200 x 200 square with its lower left corner at (x, y) in reference pixels, which is
  // 80 x 80 in the window. The name becomes the prefix of its log entries.
  Ref<testing::PointerRecorder> Button(const char* name, float x, float y) {
    Ref<Image> image = AddImage(name, canvasObject, x, y, 200, 200, Color::white());
    return image->sceneObject().AddComponent<testing::PointerRecorder>(log, name);
  }

  // One frame: the events go through SDL's queue and the frame loop's input stage.
  void Frame(const std::vector<SDL_Event>& events) {
    // Each event is copied because SDL_PushEvent takes a non-const pointer. It returns 1 when the
    // event was queued, 0 when a filter dropped it and a negative number on error.
    for (SDL_Event e : events) {
      ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    Application::StepFrame();
  }

  // Motion and button events live in different members of the SDL_Event union, so the type decides
  // which one is filled. Passing SDL_TOUCH_MOUSEID as which marks a mouse event that SDL made from
  // a touch.
  SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) const {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.windowID = SDL_GetWindowID(window_);
      e.motion.which = which;
      e.motion.x = x;
      e.motion.y = y;
    } else {
      e.button.windowID = SDL_GetWindowID(window_);
      e.button.which = which;
      e.button.button = button;
      e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      e.button.x = x;
      e.button.y = y;
    }
    return e;
  }

  SDL_Event Wheel(int x, int y, float notches, Uint32 direction = SDL_MOUSEWHEEL_NORMAL, Uint32 which = 0) const {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.windowID = SDL_GetWindowID(window_);
    e.wheel.which = which;
    // The whole-number field cuts 1.5 notches down to 1, while preciseY keeps the fraction that
    // the wheel test expects.
    e.wheel.y = static_cast<Sint32>(notches);
    e.wheel.preciseY = notches;
    e.wheel.direction = direction;
    e.wheel.mouseX = x;
    e.wheel.mouseY = y;
    return e;
  }

  // A finger at a window point, sent as SDL does: normalized to the window's size.
  SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, bool withWindow = true) const {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = finger;
    // The divisors are the window size chosen in SetUp and must change with it. Window point (300,
    // 384) becomes (0.5, 0.5).
    e.tfinger.x = x / 600.0f;
    e.tfinger.y = y / 768.0f;
    e.tfinger.pressure = 1.0f;
    // Window id 0 stands for an event that names no window.
    e.tfinger.windowID = withWindow ? SDL_GetWindowID(window_) : 0;
    return e;
  }

  std::optional<std::string> savedDisplay_;
  Log log;
};

TEST_F(SdlInputTest, WindowPointsLandAtTheirReferencePixels) {
  // Covers the whole 1080 x 1920 reference area, so a press anywhere inside the picture lands on
  // it.
  auto everywhere = AddImage("everywhere", canvasObject, 0, 0, 1080, 1920, Color::white())
                        ->sceneObject()
                        .AddComponent<testing::PointerRecorder>(log, "everywhere");
  struct Case {
    const char* name;
    SDL_Event down;
    SDL_Event up;
    Vector2 expected;
  };
  // Expected x is (window x - 84) / 0.4 and expected y is 1920 - window y / 0.4. For (124, 8) this
  // gives 40 / 0.4 = 100 and 1920 - 20 = 1900.
  const std::vector<Case> cases = {
      {"mouse at the centre", Mouse(SDL_MOUSEBUTTONDOWN, 300, 384), Mouse(SDL_MOUSEBUTTONUP, 300, 384), {540, 960}},
      {"mouse near the top left", Mouse(SDL_MOUSEBUTTONDOWN, 124, 8), Mouse(SDL_MOUSEBUTTONUP, 124, 8), {100, 1900}},
      {"mouse near the bottom right", Mouse(SDL_MOUSEBUTTONDOWN, 504, 760), Mouse(SDL_MOUSEBUTTONUP, 504, 760), {1050, 20}},
      {"finger at the centre", Finger(SDL_FINGERDOWN, 5, 300, 384), Finger(SDL_FINGERUP, 5, 300, 384), {540, 960}},
      {"finger near the bottom left", Finger(SDL_FINGERDOWN, 5, 94, 760), Finger(SDL_FINGERUP, 5, 94, 760), {25, 20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The same recorder serves all cases, so earlier presses are dropped before the size is
    // checked.
    everywhere->pressedAt.clear();
    // Press and release arrive in the same frame, and the press must still be recorded.
    Frame({c.down, c.up});
    ASSERT_EQ(everywhere->pressedAt.size(), 1u);
    EXPECT_NEAR(everywhere->pressedAt[0].x, c.expected.x, 0.01f);
    EXPECT_NEAR(everywhere->pressedAt[0].y, c.expected.y, 0.01f);
  }
  // The bars beside the picture are outside the screen: nothing is pressed there.
  everywhere->pressedAt.clear();
  // The picture starts at window x = 84, so x = 40 would map to -110, left of the screen.
  Frame({Mouse(SDL_MOUSEBUTTONDOWN, 40, 384), Mouse(SDL_MOUSEBUTTONUP, 40, 384)});
  EXPECT_TRUE(everywhere->pressedAt.empty());
}

// Button a spans window (84..164, 688..768), b spans (284..364, 688..768).
TEST_F(SdlInputTest, SdlEventsReachTheirTargets) {
  Button("a", 0, 0);
  Button("b", 500, 0);
  struct Case {
    const char* name;
    // Each inner vector is one frame, so events listed together are handled in a single step.
    std::vector<std::vector<SDL_Event>> frames;
    // Entries read as target and event, with #1 added for touch index 1; the mouse and touch index
    // 0 have no suffix.
    Log expected;
  };
  // A drag suppresses the click, even when the finger drag ends on the button it began on; 10
  // window pixels, or 25 reference pixels, are enough to start one. The dragged target keeps
  // getting drag, up and end after the pointer has left it. A lifted finger also exits its target,
  // while the mouse stays over it. When finger 1 lifts, finger 3 takes index 0 and finger 2 keeps
  // index 1.
  const std::vector<Case> cases = {
      {"left click",
       {{Mouse(SDL_MOUSEBUTTONDOWN, 124, 728)}, {Mouse(SDL_MOUSEBUTTONUP, 124, 728)}},
       {"a.enter", "a.down", "a.up", "a.click"}},
      {"right button presses but does not click",
       {{Mouse(SDL_MOUSEMOTION, 324, 728)},
        {Mouse(SDL_MOUSEBUTTONDOWN, 324, 728, SDL_BUTTON_RIGHT)},
        {Mouse(SDL_MOUSEBUTTONUP, 324, 728, SDL_BUTTON_RIGHT)}},
       {"b.enter", "b.down", "b.up"}},
      {"mouse drag from a past b",
       {{Mouse(SDL_MOUSEBUTTONDOWN, 124, 728)},
        {Mouse(SDL_MOUSEMOTION, 144, 728)},
        {Mouse(SDL_MOUSEMOTION, 324, 728)},
        {Mouse(SDL_MOUSEBUTTONUP, 324, 728)}},
       {"a.enter", "a.down", "a.begin", "a.drag", "a.exit", "b.enter", "a.drag", "a.up", "a.end"}},
      {"mouse events made from touches are left to the finger events",
       {{Mouse(SDL_MOUSEBUTTONDOWN, 124, 728, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
         Mouse(SDL_MOUSEBUTTONUP, 124, 728, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)}},
       {}},
      {"two fingers with arbitrary ids become touches 0 and 1",
       {{Finger(SDL_FINGERDOWN, 90210, 124, 728)},
        {Finger(SDL_FINGERDOWN, 7, 324, 728)},
        {Finger(SDL_FINGERUP, 7, 324, 728)},
        {Finger(SDL_FINGERUP, 90210, 124, 728)}},
       {"a.enter", "a.down", "b.enter#1", "b.down#1", "b.up#1", "b.click#1", "b.exit#1", "a.up", "a.click", "a.exit"}},
      {"a lifted finger's index is taken by the next finger",
       {{Finger(SDL_FINGERDOWN, 1, 124, 728)},
        {Finger(SDL_FINGERDOWN, 2, 324, 728)},
        {Finger(SDL_FINGERUP, 1, 124, 728)},
        {Finger(SDL_FINGERDOWN, 3, 124, 728)},
        {Finger(SDL_FINGERUP, 3, 124, 728), Finger(SDL_FINGERUP, 2, 324, 728)}},
       {"a.enter", "a.down", "b.enter#1", "b.down#1", "a.up", "a.click", "a.exit", "a.enter", "a.down", "a.up",
        "a.click", "a.exit", "b.up#1", "b.click#1", "b.exit#1"}},
      {"finger drag",
       {{Finger(SDL_FINGERDOWN, 4, 124, 728)},
        {Finger(SDL_FINGERMOTION, 4, 134, 728)},
        {Finger(SDL_FINGERUP, 4, 134, 728)}},
       {"a.enter", "a.down", "a.begin", "a.drag", "a.up", "a.end", "a.exit"}},
      {"a finger sent without its window is placed in the game's window",
       {{Finger(SDL_FINGERDOWN, 8, 324, 728, false)}, {Finger(SDL_FINGERUP, 8, 324, 728, false)}},
       {"b.enter", "b.down", "b.up", "b.click", "b.exit"}},
      {"moves and lifts of a finger that never went down are ignored",
       {{Finger(SDL_FINGERMOTION, 9, 124, 728)},
        {Finger(SDL_FINGERUP, 9, 124, 728)},
        {Finger(SDL_FINGERDOWN, 10, 324, 728)},
        {Finger(SDL_FINGERUP, 10, 324, 728)}},
       {"b.enter", "b.down", "b.up", "b.click", "b.exit"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share the event system and the two buttons, so pointer state from the previous
    // case has to go first.
    EventSystem::Reset();
    Frame({Mouse(SDL_MOUSEMOTION, 0, 0)});  // the mouse starts over nothing
    // Clearing comes after the motion frame, so nothing logged by that frame enters the
    // comparison.
    log.clear();
    for (const auto& frame : c.frames) {
      Frame(frame);
    }
    EXPECT_EQ(log, c.expected);
  }
}

TEST_F(SdlInputTest, WheelTurnsReachTheTargetUnderTheMouse) {
  Button("a", 0, 0);
  Ref<testing::PointerRecorder> b = Button("b", 500, 0);
  Frame({Wheel(324, 728, 1.5f)});
  Frame({Wheel(324, 728, 2.0f, SDL_MOUSEWHEEL_FLIPPED)});
  Frame({Wheel(324, 728, 1.0f, SDL_MOUSEWHEEL_NORMAL, SDL_TOUCH_MOUSEID)});  // made from a touch
  // The pointer stays over b, so there is one enter for two scrolls, and the turn made from a
  // touch adds nothing.
  EXPECT_EQ(log, (Log{"b.enter", "b.scroll", "b.scroll"}));
  // The fraction of 1.5 survives, and the flipped direction turns 2.0 into -2.0.
  EXPECT_EQ(b->scrolledBy, (std::vector<Vector2>{{0.0f, 1.5f}, {0.0f, -2.0f}}));
}

}  // namespace
}  // namespace engine
