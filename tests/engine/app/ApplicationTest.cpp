#include "engine/app/Application.h"

#include <chrono>

#include "engine/EngineFixture.h"
#include "engine/app/ManualClock.h"
#include "engine/app/Time.h"
#include "engine/core/AsyncOperation.h"
#include "engine/scene/ObjectLifetime.h"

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
    return false;
  }

 private:
  Journal& journal_;
};

TEST_F(ApplicationTest, FrameRunsItsStepsInOrder) {
  auto probe = SceneObject::Create("Probe")->AddComponent<StepProbe>(journal);
  probe->StartNoting();
  std::vector<Application::HookToken> tokens;
  for (auto [stage, name] : {std::pair{FrameStage::Render, "render"}, {FrameStage::Layout, "layout"},
                             {FrameStage::Animation, "animation"}, {FrameStage::Input, "input"}}) {
    tokens.push_back(Application::AddFrameHook(stage, [this, name = name] { journal.push_back(name); }));
  }
  AsyncOperation::Start(std::make_shared<Marker>(journal));
  Application::StepFrame();  // the probe's first OnUpdate also runs OnStart
  journal.clear();
  Destroy(probe);
  Application::StepFrame();
  EXPECT_EQ(journal, (Journal{"input", "operation", "update", "routine", "late", "animation", "layout", "render",
                              "destroy"}));
  for (auto token : tokens) {
    EXPECT_TRUE(Application::RemoveFrameHook(token));
  }
  EXPECT_FALSE(Application::RemoveFrameHook(tokens[0]));
}

TEST_F(ApplicationTest, FastStepsAreFixedAndMoveTheManualClock) {
  auto clock = std::dynamic_pointer_cast<ManualClock>(DeviceClock::Current());
  ASSERT_TRUE(clock);
  const auto start = clock->UtcNow();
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
  EXPECT_DOUBLE_EQ(Time::time(), 0.5);
  EXPECT_DOUBLE_EQ(Time::unscaledTime(), 1.0);
  Time::SetTimeScale(-3.0f);
  EXPECT_EQ(Time::timeScale(), 0.0f);
}

TEST_F(ApplicationTest, LongFramesAreClampedButTheDeviceClockKeepsRealTime) {
  ApplicationSettings settings = Application::settings();
  settings.targetFrameRate = 1;  // one-second steps, longer than the clamp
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
  Application::Run(0, 2.0);
  EXPECT_EQ(Time::frameCount(), 25);
  auto quitter = Application::AddFrameHook(FrameStage::Input, [] {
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
  EXPECT_EQ(later, 2);
  EXPECT_TRUE(Logged("[Application] a frame hook threw: layout broke"));
  Application::RemoveFrameHook(bad);
  Application::RemoveFrameHook(good);
}

}  // namespace
}  // namespace engine
