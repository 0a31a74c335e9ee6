/*
 * Steps an animator by hand through a small JSON controller and checks its state, the values its
 * curves write and the order of its notes. The fixture builds a bar with an Icon child, connects
 * event handlers and a state behaviour to one shared log, then sets the controller, which puts the
 * animator in its default state. From there a test changes parameters, advances in steps of 0.1 s
 * and compares. The parser test at the end needs no scene.
 */
#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../EngineFixture.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/scene/ObjectLifetime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

// Idle scales x from 1 to 2 in one second, so the scale reads as 1 plus the clip time. Pop lasts
// half a second, and its way back to Idle has no condition, just an exit time of 1, the clip's
// end. The curve paths are relative to the animated object: an empty path is the object itself,
// "Icon" its child.
constexpr const char* kController = R"({
  "parameters": [{"name": "Show", "type": "Trigger"}, {"name": "Hide", "type": "Bool"}, {"name": "Level", "type": "Int"}],
  "defaultState": "Idle",
  "states": [{"name": "Idle", "clip": "idle"}, {"name": "Pop", "clip": "pop"}, {"name": "Hidden", "clip": "hidden"},
             {"name": "Big", "clip": ""}],
  "transitions": [
    {"from": "Idle", "to": "Pop", "conditions": [{"parameter": "Show", "mode": "If"}]},
    {"from": "Pop", "to": "Idle", "hasExitTime": true, "exitTime": 1},
    {"from": "Any", "to": "Hidden", "conditions": [{"parameter": "Hide", "mode": "If"}]},
    {"from": "Hidden", "to": "Idle", "conditions": [{"parameter": "Hide", "mode": "IfNot"}]},
    {"from": "Idle", "to": "Big", "conditions": [{"parameter": "Level", "mode": "Greater", "threshold": 2}]}
  ],
  "clips": [
    {"name": "idle", "length": 1, "loop": true,
     "curves": [{"path": "", "property": "localScale.x", "keys": [[0, 1], [1, 2]]}],
     "events": [{"time": 0, "function": "Tick", "intParameter": 0}, {"time": 0.5, "function": "Tick", "intParameter": 5}]},
    {"name": "pop", "length": 0.5,
     "curves": [{"path": "Icon", "property": "color.a", "keys": [[0, 0], [0.5, 1]]},
                {"path": "Icon", "property": "active", "keys": [[0, 1]], "step": true}],
     "events": [{"time": 0.25, "function": "Pop", "stringParameter": "half"}]},
    {"name": "hidden", "length": 0.1, "curves": [{"path": "", "property": "localScale.x", "keys": [[0, 0]]}]}
  ]
})";

class Journal : public StateMachineBehaviour {
 public:
  // Keeps a reference, so the log must outlive the behaviour; the fixture owns it.
  explicit Journal(std::vector<std::string>& log) : log_(log) {}
  void OnStateEnter(Animator&, const std::string& s) override { log_.push_back("enter " + s); }
  void OnStateExit(Animator&, const std::string& s) override { log_.push_back("exit " + s); }

 private:
  std::vector<std::string>& log_;
};

class AnimatorTest : public engine::testing::EngineFixture {
 protected:
  // Handlers and behaviour are attached before the controller, so nothing raised from its first
  // state on can be missed. Icon starts inactive so that Pop's "active" curve has a visible
  // effect.
  void SetUp() override {
    EngineFixture::SetUp();
    std::string error;
    controller = AnimatorController::FromText(kController, error);
    ASSERT_TRUE(controller) << error;
    object = SceneObject::Create("bar");
    transform = Transform::Of(*object);
    icon = SceneObject::Create("Icon", object);
    iconImage = icon->AddComponent<Image>();
    icon->SetActive(false);
    animator = object->AddComponent<Animator>();
    animator->EventHandler("Tick").Add([this](const AnimationEvent& e) { log.push_back("tick " + std::to_string(e.intParameter)); });
    animator->EventHandler("Pop").Add([this](const AnimationEvent& e) { log.push_back("pop " + e.stringParameter); });
    animator->AddBehaviour("Pop", std::make_shared<Journal>(log));
    animator->SetController(controller);
  }
  // The reference is tested before every step, because an event handler may destroy the animator.
  void Steps(int n, float dt = 0.1f) {
    for (int i = 0; i < n && animator; ++i) animator->Step(dt);
  }
  std::shared_ptr<AnimatorController> controller;
  Ref<SceneObject> object, icon;
  Ref<Transform> transform;
  Ref<Image> iconImage;
  Ref<Animator> animator;
  std::vector<std::string> log;
};

TEST_F(AnimatorTest, DefaultStateCurvesAndLoopingEvents) {
  EXPECT_EQ(animator->currentStateName(), "Idle");
  Steps(3);
  EXPECT_NEAR(transform->localScale().x, 1.3f, 1e-4f);
  Steps(10);  // 1.3 s: wrapped once
  EXPECT_NEAR(transform->localScale().x, 1.3f, 1e-3f);
  // Over 1.3 s the looping clip raises its event at 0, the one at 0.5, and the one at 0 again
  // after the wrap at 1.
  EXPECT_EQ(log, (std::vector<std::string>{"tick 0", "tick 5", "tick 0"}));
}

TEST_F(AnimatorTest, TriggerTransitionEventsAndExitTime) {
  Steps(2);
  log.clear();
  animator->SetTrigger("Show");
  Steps(1);
  EXPECT_EQ(animator->currentStateName(), "Pop");
  EXPECT_TRUE(icon->activeSelf());
  // The step that takes the transition also advances the new clip by its own 0.1 s, so alpha is
  // 0.1 / 0.5 = 0.2.
  EXPECT_NEAR(iconImage->color.a, 0.2f, 1e-4f);
  Steps(2);  // 0.3 s into the clip: the event at 0.25 has fired
  EXPECT_EQ(log, (std::vector<std::string>{"enter Pop", "pop half"}));
  Steps(2);  // 0.5 s: the clip ends and the exit-time transition goes back
  EXPECT_EQ(animator->currentStateName(), "Idle");
  // This must be the last entry, so Idle's tick at time 0 may not come in the step that re-enters
  // Idle.
  EXPECT_EQ(log.back(), "exit Pop");
  // The trigger was used up: Idle stays.
  Steps(3);
  EXPECT_EQ(animator->currentStateName(), "Idle");
}

TEST_F(AnimatorTest, BoolFromAnyStateAndBack) {
  animator->SetBool("Hide", true);
  Steps(1);
  EXPECT_EQ(animator->currentStateName(), "Hidden");
  EXPECT_FLOAT_EQ(transform->localScale().x, 0.0f);
  Steps(3);
  EXPECT_EQ(animator->currentStateName(), "Hidden");  // the Any transition does not re-enter itself
  animator->SetBool("Hide", false);
  Steps(1);
  EXPECT_EQ(animator->currentStateName(), "Idle");
}

TEST_F(AnimatorTest, NumberConditionsPlayAndDisable) {
  // Greater is strict: 2 does not pass the threshold of 2, 3 does.
  animator->SetInteger("Level", 2);
  Steps(1);
  EXPECT_EQ(animator->currentStateName(), "Idle");
  animator->SetInteger("Level", 3);
  Steps(1);
  EXPECT_EQ(animator->currentStateName(), "Big");
  animator->Play("Pop", 0.5f);
  EXPECT_EQ(animator->currentStateName(), "Pop");
  EXPECT_NEAR(animator->normalizedTime(), 0.5f, 1e-5f);
  animator->SetEnabled(false);
  // A full second of steps, while just 0.25 s of the clip was left: a disabled animator takes no
  // time and no transition.
  Steps(10);
  EXPECT_EQ(animator->currentStateName(), "Pop");
  animator->SetEnabled(true);
  Steps(1);
  EXPECT_EQ(animator->currentStateName(), "Idle");
}

TEST_F(AnimatorTest, UnknownNamesAreIgnored) {
  animator->SetTrigger("Nope");
  animator->Play("Nowhere");
  EXPECT_EQ(animator->currentStateName(), "Idle");
  EXPECT_TRUE(Logged("[Animator]"));
}

TEST_F(AnimatorTest, EventHandlerMayDestroyTheAnimatedObject) {
  // SetUp has already set the controller, yet Idle's event at time 0 is still due, so this handler
  // runs inside the first Step. Step has to return cleanly after its own component and object are
  // gone.
  animator->EventHandler("Tick").Add([this](const AnimationEvent&) { DestroyNow(object); });
  Steps(1);
  EXPECT_FALSE(animator);
  EXPECT_FALSE(object);
}

// The refused texts are, in order: cut-off JSON, no states, a clip that is not defined, a
// transition to an undefined state, a condition on an undeclared parameter, and an unknown
// parameter type. One state with just a name is enough to be accepted.
TEST(AnimatorController, RejectsBrokenControllers) {
  std::string error;
  EXPECT_FALSE(AnimatorController::FromText("{", error));
  EXPECT_FALSE(AnimatorController::FromText(R"({"states": []})", error));
  EXPECT_FALSE(AnimatorController::FromText(R"({"states": [{"name": "A", "clip": "missing"}]})", error));
  EXPECT_FALSE(AnimatorController::FromText(
      R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B"}]})", error));
  EXPECT_FALSE(AnimatorController::FromText(
      R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "x"}]}]})", error));
  EXPECT_FALSE(AnimatorController::FromText(R"({"parameters": [{"name": "p", "type": "Vector"}], "states": [{"name": "A"}]})", error));
  EXPECT_TRUE(AnimatorController::FromText(R"({"states": [{"name": "A"}]})", error));
}

}  // namespace
