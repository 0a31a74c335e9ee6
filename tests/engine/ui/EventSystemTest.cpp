/*
 * Feeds pointer events to the event system and compares the handler calls that reach the objects
 * with an expected log. Events come in two ways: scripted input that is queued and then played by
 * Frames, or Send, which passes one event straight to Handle. PointerRecorder components append to
 * one shared log, so comparing the whole log checks the order of calls as well as their number.
 * Pointer state and input queues are static and outlive a test, so the fixture clears them.
 */
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PointerRecorder.h"
#include "UiFixture.h"
#include "engine/input/InputQueue.h"
#include "engine/input/ScriptedInput.h"
#include "engine/scene/ObjectLifetime.h"
#include "engine/scene/SceneQueries.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/ScriptedObjectInput.h"

using namespace engine;

namespace {

using engine::testing::PointerRecorder;

class EventSystemTest : public engine::testing::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    EventSystem::Reset();
    ScriptedInput::Clear();
    InputQueue::Clear();
  }
  void TearDown() override {
    EventSystem::Reset();
    ScriptedInput::Clear();
    UiFixture::TearDown();
  }
  // A 200 x 200 image with its lower left corner at (x, y). The recorder writes to the fixture's
  // log under the given name, as "a.down" for "a".
  Ref<Image> Button(const char* name, float x, float y) {
    Ref<Image> img = AddImage(name, canvasObject, x, y, 200, 200, Color::white());
    img->sceneObject().AddComponent<PointerRecorder>(log, name);
    return img;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      // Step comes first so that Process finds the scripted input of the same frame.
      ScriptedInput::Step();
      EventSystem::Process();
    }
  }
  // Goes round the script and the queue, so the handlers have already run when this returns. The
  // tests use ids -1 and -2 for mouse buttons, and 0 and 1 for touches.
  void Send(PointerEvent::Type type, int id, Vector2 p, int button = 0) {
    EventSystem::Handle({type, id, p, button, {}});
  }
  std::vector<std::string> log;
};

TEST_F(EventSystemTest, TapGivesEnterDownUpClickExit) {
  Button("a", 0, 0);
  ScriptedInput::Tap({100, 100});
  Frames(2);
  // The exit follows the click because a released tap no longer hovers over anything.
  EXPECT_EQ(log, (std::vector<std::string>{"a.enter", "a.down", "a.up", "a.click", "a.exit"}));
}

TEST_F(EventSystemTest, TopMostTargetTakesTheTapAndParentsBubble) {
  Button("under", 0, 0);
  Ref<Image> over = AddImage("over", canvasObject, 0, 0, 100, 100, Color::red());  // no handler of its own
  Ref<SceneObject> child = SceneObject::Create("child", Ref<SceneObject>(&over->sceneObject()));
  over->sceneObject().AddComponent<PointerRecorder>(log, "over");
  ScriptedInput::Tap({50, 50});
  Frames(2);
  // "under" covers (50, 50) as well; the exact log shows that it hears nothing of this tap.
  EXPECT_EQ(log, (std::vector<std::string>{"over.enter", "over.down", "over.up", "over.click", "over.exit"}));
  log.clear();
  // (150, 150) is outside the 100 x 100 image but inside the 200 x 200 one beneath it.
  ScriptedInput::Tap({150, 150});
  Frames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"under.enter", "under.down", "under.up", "under.click", "under.exit"}));
}

TEST_F(EventSystemTest, ReleaseElsewhereOrSecondaryButtonDoesNotClick) {
  Button("a", 0, 0);
  Button("b", 500, 0);
  Send(PointerEvent::Type::Down, -1, {100, 100});
  // The up goes to the object that was pressed, although the pointer is now over "b". A click
  // needs the press and the release on the same target.
  Send(PointerEvent::Type::Up, -1, {600, 100});
  EXPECT_EQ(std::count(log.begin(), log.end(), "a.click"), 0);
  EXPECT_EQ(std::count(log.begin(), log.end(), "a.up"), 1);
  log.clear();
  // Button 1 delivers the down, but no click, even though it is released exactly where it was
  // pressed.
  Send(PointerEvent::Type::Down, -2, {100, 100}, 1);
  Send(PointerEvent::Type::Up, -2, {100, 100}, 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "a.click"), 0);
  EXPECT_EQ(std::count(log.begin(), log.end(), "a.down"), 1);
}

TEST_F(EventSystemTest, DragPastThresholdCancelsClick) {
  Button("a", 0, 0);
  // Four steps of 25 px. The first one already passes the threshold, so begin comes before four
  // drags, and the release gives up and end without a click.
  ScriptedInput::Drag({50, 50}, {150, 50}, 4);
  Frames(6);
  EXPECT_EQ(log, (std::vector<std::string>{"a.enter", "a.down", "a.begin", "a.drag", "a.drag", "a.drag", "a.drag",
                                           "a.up", "a.end", "a.exit"}));
  log.clear();
  // A wobble under the threshold stays a click.
  Send(PointerEvent::Type::Down, 0, {50, 50});
  // 5 px across and 2 px up is a distance of about 5.4 px, too little to begin a drag.
  Send(PointerEvent::Type::Move, 0, {55, 52});
  Send(PointerEvent::Type::Up, 0, {55, 52});
  EXPECT_EQ(std::count(log.begin(), log.end(), "a.click"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "a.begin"), 0);
}

TEST_F(EventSystemTest, MultitouchPointersAreIndependent) {
  Button("a", 0, 0);
  Button("b", 500, 0);
  Send(PointerEvent::Type::Down, 0, {100, 100});
  // Pointer 1 shows as "#1" in the log. It goes through its whole press and release while pointer
  // 0 is held, and must not disturb the click that pointer 0 still has to make.
  Send(PointerEvent::Type::Down, 1, {600, 100});
  EXPECT_TRUE(EventSystem::anyPointerDown());
  Send(PointerEvent::Type::Up, 1, {600, 100});
  Send(PointerEvent::Type::Up, 0, {100, 100});
  EXPECT_EQ(log, (std::vector<std::string>{"a.enter", "a.down", "b.enter#1", "b.down#1", "b.up#1", "b.click#1",
                                           "b.exit#1", "a.up", "a.click", "a.exit"}));
  EXPECT_FALSE(EventSystem::anyPointerDown());
}

TEST_F(EventSystemTest, MouseHoverEntersAndExits) {
  Button("a", 0, 0);
  Send(PointerEvent::Type::Move, -1, {100, 100});
  // A second move inside the same image must not log a second enter.
  Send(PointerEvent::Type::Move, -1, {120, 100});
  // The mouse's other buttons press where it hovers: no second enter that never exits.
  Send(PointerEvent::Type::Down, -2, {120, 100}, 1);
  Send(PointerEvent::Type::Up, -2, {120, 100}, 1);
  Send(PointerEvent::Type::Move, -1, {900, 100});
  EXPECT_EQ(log, (std::vector<std::string>{"a.enter", "a.down", "a.up", "a.exit"}));
}

// Destroys its own object in the middle of the click, so the code that called the handler gets
// control back with its target gone.
class SelfDestroyer : public Component, public IPointerClickHandler {
 public:
  void OnPointerClick(PointerEventData&) override { DestroyNow(Ref<SceneObject>(&sceneObject())); }
};

TEST_F(EventSystemTest, HandlerDestroyingItsObjectIsSafe) {
  Ref<Image> img = AddImage("bomb", canvasObject, 0, 0, 200, 200, Color::white());
  Ref<SceneObject> child = SceneObject::Create("child", Ref<SceneObject>(&img->sceneObject()));
  child->AddComponent<Image>();
  img->sceneObject().AddComponent<SelfDestroyer>();
  Send(PointerEvent::Type::Down, 0, {50, 50});
  Send(PointerEvent::Type::Up, 0, {50, 50});
  // Destroying an object takes its children along, and references to either then test as false.
  EXPECT_FALSE(img);
  EXPECT_FALSE(child);
  Send(PointerEvent::Type::Down, 0, {50, 50});  // nothing there any more
  Send(PointerEvent::Type::Up, 0, {50, 50});
}

// Drops the pointer state while the event system is still busy sending the click.
class ResetsOnClick : public Component, public IPointerClickHandler {
 public:
  void OnPointerClick(PointerEventData&) override { EventSystem::Reset(); }
};

// Resetting from a handler ends the pointer there: nothing more of that event is sent, and the
// next press starts afresh.
TEST_F(EventSystemTest, HandlerResettingTheEventSystemEndsTheRound) {
  Ref<Image> img = AddImage("reset", canvasObject, 0, 0, 200, 200, Color::white());
  img->sceneObject().AddComponent<ResetsOnClick>();
  // The recorder sits behind ResetsOnClick on the same object, so an "after.click" entry would
  // mean that sending went on after the reset.
  img->sceneObject().AddComponent<PointerRecorder>(log, "after");
  // Runs once as a touch and once as the mouse, because a mouse pointer goes on hovering after its
  // release while a touch ends there.
  for (int pointer : {0, -1}) {
    SCOPED_TRACE(pointer);
    log.clear();
    Send(PointerEvent::Type::Down, pointer, {50, 50});
    Send(PointerEvent::Type::Up, pointer, {50, 50});
    EXPECT_FALSE(EventSystem::anyPointerDown());
    EXPECT_EQ(std::count(log.begin(), log.end(), "after.up"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "after.click"), 0);
  }
}

TEST_F(EventSystemTest, TapObjectByName) {
  Button("a", 0, 0);
  Button("target", 600, 1200);
  // The return value says whether an object of that name was found. The tap itself is merely
  // queued until Frames plays it.
  EXPECT_TRUE(ScriptedObjectInput::TapObject("target"));
  EXPECT_FALSE(ScriptedObjectInput::TapObject("nobody"));
  Frames(2);
  EXPECT_EQ(std::count(log.begin(), log.end(), "target.click"), 1);
  const auto center = ScriptedObjectInput::ScreenCenter(*FindObjectByName("target"));
  ASSERT_TRUE(center);
  // The centre of the 200 x 200 image is 600 + 100 across and 1200 + 100 up.
  EXPECT_NEAR(center->x, 700.0f, 0.01f);
  EXPECT_NEAR(center->y, 1300.0f, 0.01f);
  log.clear();
  // Moving 300 px down takes the pointer out of the 200 px high target, yet the object that took
  // the press still gets the end of the drag.
  EXPECT_TRUE(ScriptedObjectInput::DragObject("target", {0, -300}, 3));
  EXPECT_FALSE(ScriptedObjectInput::DragObject("nobody", {0, 1}));
  Frames(5);
  EXPECT_EQ(std::count(log.begin(), log.end(), "target.begin"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "target.end"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "target.click"), 0);
}

}  // namespace
