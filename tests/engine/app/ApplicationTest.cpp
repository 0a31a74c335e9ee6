/*
 * Drives whole engine frames and checks what runs in them, in which order and with which time
 * values. Most checks write to the fixture's journal from components, routines, operations and
 * frame hooks, clear it after the setup noise, step the engine and compare the exact sequence.
 * Frames are headless steps of fixed length on a manual clock, so elapsed time is frames divided
 * by the frame rate. The later tests change the engine while it is running: hooks that add hooks,
 * handlers that destroy their own object, and a full shutdown.
 */
#include "engine/app/Application.h"

#include <chrono>

#include "engine/EngineFixture.h"
#include "engine/app/ManualClock.h"
#include "engine/app/Time.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/ObjectLifetime.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

using Journal = std::vector<std::string>;
using ApplicationTest = testing::EngineFixture;

// Notes each frame step it sees, to check the frame's order from the outside.
class StepProbe : public Component {
 public:
  explicit StepProbe(Journal& journal) : journal_(journal) {}
  RoutineHandle StartNoting() { return StartRoutine(Note(journal_)); }

 protected:
  void OnUpdate() override { journal_.push_back("update"); }
  void OnLateUpdate() override { journal_.push_back("late"); }
  void OnDestroy() override { journal_.push_back("destroy"); }

 private:
  // Static, with the journal as a parameter, so the coroutine frame refers to the fixture's vector
  // and not to the component. It waits before it writes, so the first note comes no earlier than
  // the next frame.
  static Routine Note(Journal& journal) {
    while (true) {
      co_await NextFrame{};
      journal.push_back("routine");
    }
  }
  Journal& journal_;
};

class Marker : public AsyncOperation {
 public:
  explicit Marker(Journal& journal) : journal_(journal) {}

 protected:
  bool Step() override {
    journal_.push_back("operation");
    // Never finishes, so the operation stays pending and notes every frame until the engine drops
    // it.
    return false;
  }

 private:
  Journal& journal_;
};

TEST_F(ApplicationTest, FrameRunsItsStepsInOrder) {
  auto probe = SceneObject::Create("Probe")->AddComponent<StepProbe>(journal);
  probe->StartNoting();
  std::vector<Application::HookToken> tokens;
  // The hooks are added in the reverse of the order they should run in, so the result can come
  // only from the stages and not from registration.
  for (auto [stage, name] : {std::pair{FrameStage::Render, "render"}, {FrameStage::Layout, "layout"},
                             {FrameStage::Animation, "animation"}, {FrameStage::Input, "input"}}) {
    tokens.push_back(Application::AddFrameHook(stage, [this, name = name] { journal.push_back(name); }));
  }
  AsyncOperation::Start(std::make_shared<Marker>(journal));
  Application::StepFrame();  // the probe's first OnUpdate also runs OnStart
  journal.clear();
  // Destroy is deferred: the probe still gets its update, routine and late update in the coming
  // frame, and "destroy" is noted after render.
  Destroy(probe);
  Application::StepFrame();
  EXPECT_EQ(journal, (Journal{"input", "operation", "update", "routine", "late", "animation", "layout", "render",
                              "destroy"}));
  for (auto token : tokens) {
    EXPECT_TRUE(Application::RemoveFrameHook(token));
  }
  // A token is good for one removal.
  EXPECT_FALSE(Application::RemoveFrameHook(tokens[0]));
}

TEST_F(ApplicationTest, FastStepsAreFixedAndMoveTheManualClock) {
  auto clock = std::dynamic_pointer_cast<ManualClock>(DeviceClock::Current());
  ASSERT_TRUE(clock);
  const auto start = clock->UtcNow();
  // Eight frames of a quarter second make 2 s. A quarter is exact in binary, so the sums can be
  // compared without a tolerance.
  Application::SetTargetFrameRate(4);
  Application::RunFrames(8);
  EXPECT_EQ(Time::frameCount(), 8);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.25f);
  EXPECT_DOUBLE_EQ(Time::time(), 2.0);
  EXPECT_DOUBLE_EQ(Time::realtimeSinceStartup(), 2.0);
  EXPECT_EQ(clock->UtcNow() - start, std::chrono::seconds(2));
}

TEST_F(ApplicationTest, TimeScaleStretchesScaledTimeOnly) {
  Application::SetTargetFrameRate(4);
  Time::SetTimeScale(0.5f);
  Application::RunFrames(4);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.125f);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.25f);
  // Four frames of 0.25 s make 1 s unscaled and, at half scale, 0.5 s scaled. A negative scale is
  // raised to 0, so time can't run backwards.
  EXPECT_DOUBLE_EQ(Time::time(), 0.5);
  EXPECT_DOUBLE_EQ(Time::unscaledTime(), 1.0);
  Time::SetTimeScale(-3.0f);
  EXPECT_EQ(Time::timeScale(), 0.0f);
}

TEST_F(ApplicationTest, LongFramesAreClampedButTheDeviceClockKeepsRealTime) {
  ApplicationSettings settings = Application::settings();
  settings.targetFrameRate = 1;  // one-second steps, longer than the clamp
  // The clamp limits what game code sees as the frame's delta, here 0.25 of a one-second step; the
  // device clock still moves by the full second.
  settings.maxDeltaTime = 0.25;
  Application::Configure(settings);
  const auto start = DeviceClock::Now();
  Application::StepFrame();
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.25f);
  EXPECT_EQ(DeviceClock::Now() - start, std::chrono::seconds(1));
}

TEST_F(ApplicationTest, PauseReachesActiveComponentsThenSubscribersOnceEach) {
  SceneObject::Create("A")->AddComponent<testing::Probe>(journal, "a");
  auto hidden = SceneObject::Create("Hidden");
  hidden->SetActive(false);
  hidden->AddComponent<testing::Probe>(journal, "hidden");
  Application::OnApplicationPause().Add([this](bool paused) { journal.push_back(paused ? "event(true)" : "event(false)"); });
  // Drops the notes the components wrote when they were created. What follows must hold one pair
  // for each change: the repeated pause adds nothing, and the inactive object is passed over.
  journal.clear();
  Application::SetPaused(true);
  Application::SetPaused(true);
  EXPECT_TRUE(Application::isPaused());
  Application::SetPaused(false);
  EXPECT_EQ(journal, (Journal{"a.OnApplicationPause(true)", "event(true)", "a.OnApplicationPause(false)", "event(false)"}));
}

TEST_F(ApplicationTest, RunStopsAtTheFrameOrSecondsLimitOrOnQuit) {
  Application::Run(5);
  EXPECT_EQ(Time::frameCount(), 5);
  Application::SetTargetFrameRate(10);
  // Zero means no frame limit. The seconds count from this call, not from the start of the engine:
  // 2 s at 10 frames a second add 20 frames to the 5 already run.
  Application::Run(0, 2.0);
  EXPECT_EQ(Time::frameCount(), 25);
  auto quitter = Application::AddFrameHook(FrameStage::Input, [] {
    // The frame count has already moved on when the Input stage runs, so quitting here ends the
    // run with the count at 30.
    if (Time::frameCount() == 30) {
      Application::Quit();
    }
  });
  Application::Run();
  EXPECT_EQ(Time::frameCount(), 30);
  EXPECT_TRUE(Application::isQuitting());
  Application::RemoveFrameHook(quitter);
}

TEST_F(ApplicationTest, ThrowingFrameHookIsLoggedAndLaterHooksStillRun) {
  int later = 0;
  auto bad = Application::AddFrameHook(FrameStage::Layout, [] { throw std::runtime_error("layout broke"); });
  auto good = Application::AddFrameHook(FrameStage::Layout, [&] { ++later; });
  Application::RunFrames(2);
  // Two calls in two frames: the exception stops neither the hooks after it nor the next frame.
  EXPECT_EQ(later, 2);
  EXPECT_TRUE(Logged("[Application] a frame hook threw: layout broke"));
  Application::RemoveFrameHook(bad);
  Application::RemoveFrameHook(good);
}

// A hook may add hooks to its own stage while it runs; they run from the next frame.
TEST_F(ApplicationTest, FrameHookMayAddHooksToItsOwnStage) {
  std::vector<Application::HookToken> tokens;
  int added = 0;
  tokens.push_back(Application::AddFrameHook(FrameStage::Layout, [&tokens, &added] {
    // True only in the first frame, when the vector holds just this hook's own token. The second
    // frame therefore adds none and runs each of the sixteen once.
    if (tokens.size() == 1) {
      for (int i = 0; i < 16; ++i) {
        tokens.push_back(Application::AddFrameHook(FrameStage::Layout, [&added] { ++added; }));
      }
    }
    // So many additions can make a hook list reallocate while this closure is running. The push
    // and pop use a capture afterwards, which works only if the closure itself has stayed in
    // place.
    tokens.push_back(0);  // its captures are still its own
    tokens.pop_back();
  }));
  Application::StepFrame();
  EXPECT_EQ(added, 0);
  Application::StepFrame();
  EXPECT_EQ(added, 16);
  for (auto token : tokens) {
    EXPECT_TRUE(Application::RemoveFrameHook(token));
  }
}

// An object that announces a change; its own handler may destroy it.
class Announcer : public Component {
 public:
  Event<> changed;
};

class FinishesAtOnce : public AsyncOperation {
 protected:
  bool Step() override { return true; }
};

struct CallbackSourceCase {
  const char* name;
  // Raises the announcer's event from that source during the next frame.
  std::function<Application::HookToken(Ref<Announcer>)> arm;
};

// A tween's completion, an operation's completion and a frame hook run outside any component
// hook; the object a handler destroys still keeps its memory until the frame is done with it.
TEST_F(ApplicationTest, CallbacksOutsideHooksMayDestroyTheObjectWhoseEventTheyRaise) {
  const std::vector<CallbackSourceCase> cases = {
      {"tween completion",
       [](Ref<Announcer> announcer) {
         // A delay of zero completes at the first update. The tween manager is updated by the hook
         // below, in the Animation stage.
         Tweens::Delay(0.0f).OnComplete([announcer] { announcer->changed.Invoke(); });
         return Application::AddFrameHook(FrameStage::Animation,
                                          [] { TweenManager::Update(Time::deltaTime(), Time::unscaledDeltaTime()); });
       }},
      {"operation completion",
       [](Ref<Announcer> announcer) {
         auto operation = std::make_shared<FinishesAtOnce>();
         operation->OnCompleted().Add([announcer] { announcer->changed.Invoke(); });
         AsyncOperation::Start(operation);
         // The frame steps operations without a hook, so there is no token to hand back.
         return Application::HookToken{0};
       }},
      {"frame hook",
       [](Ref<Announcer> announcer) {
         return Application::AddFrameHook(FrameStage::Input, [announcer] {
           // The hook runs in both frames. In the second the reference is empty, and the event may
           // not be reached through it.
           if (announcer) {
             announcer->changed.Invoke();
           }
         });
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Application::ResetForTests();
    TweenManager::Reset();
    auto announcer = SceneObject::Create("Announcer")->AddComponent<Announcer>();
    int heard = 0;
    // The event is a member of the component this handler destroys, while Invoke is still going
    // through its handlers. The second handler must still be called, once, so the memory has to
    // last beyond the destruction.
    announcer->changed.Add([announcer] { DestroyNow(Ref<SceneObject>(&announcer->sceneObject())); });
    announcer->changed.Add([&heard] { ++heard; });
    const Application::HookToken hook = c.arm(announcer);
    Application::RunFrames(2);
    EXPECT_FALSE(announcer);
    EXPECT_EQ(heard, 1);
    Application::RemoveFrameHook(hook);
    TweenManager::Reset();
  }
}

// Shutdown at exit: every loaded scene and the objects kept across loads get OnDisable and
// OnDestroy, and every routine, nested ones included, lets go of its frame.
TEST_F(ApplicationTest, ShutdownTearsDownEveryObjectAndFreesEveryRoutine) {
  // Counts live coroutine frames: the outer and the nested routine each hold a copy. A use count
  // of 1 after shutdown shows that both frames were freed.
  auto held = std::make_shared<int>(0);
  SceneManager::Register("Level", [this](Scene&) {
    SceneObject::Create("InScene")->AddComponent<testing::Probe>(journal, "scene");
  });
  SceneManager::LoadScene("Level");
  auto kept = SceneObject::Create("Kept");
  auto keptProbe = kept->AddComponent<testing::Probe>(journal, "kept");
  KeepAcrossSceneLoads(kept);
  // The pointer is passed as a parameter because a coroutine copies its parameters into its frame;
  // a capture would stay in the lambda object.
  auto holds = [](std::shared_ptr<int> value) -> Routine {
    auto nested = [](std::shared_ptr<int> inner) -> Routine {
      // The value stays 0, so the loop never ends by itself and only destroying the frame releases
      // the copy.
      while (*inner >= 0) {
        co_await NextFrame{};
      }
    };
    co_await nested(value);
  };
  keptProbe->StartRoutine(holds(held));
  AsyncOperation::Start(std::make_shared<Marker>(journal));
  Application::StepFrame();
  journal.clear();
  Application::Shutdown();
  // Objects of the loaded scene go first, then the ones kept across loads, each disabled before it
  // is destroyed.
  EXPECT_EQ(journal, (Journal{"scene.OnDisable", "scene.OnDestroy", "kept.OnDisable", "kept.OnDestroy"}));
  EXPECT_EQ(held.use_count(), 1);
  EXPECT_EQ(RoutineScheduler::runningCount(), 0u);
  EXPECT_EQ(SceneManager::sceneCount(), 0u);
  EXPECT_EQ(AsyncOperation::PendingCount(), 0u);
}

}  // namespace
}  // namespace engine
