/*
 * Tests routines, the coroutines that components start and the RoutineScheduler resumes as frames
 * are stepped. StartRoutine runs the body at once up to its first wait; from then on progress
 * comes from Application::StepFrame or RunFrames, so the tests record Time::frameCount() or
 * journal entries and compare them with exact frames. Other tests cover how a routine ends: by
 * finishing, being stopped, throwing, or losing its object. The rest pins down who owns captures
 * and coroutine frames, using reference counts, heap-held strings and compile-time checks.
 */
#include "engine/routine/Routine.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/EngineFixture.h"
#include "engine/app/Time.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/ObjectLifetime.h"
#include "engine/scene/SceneManager.h"

namespace engine {
namespace {

using RoutineTest = testing::EngineFixture;
using Frames = std::vector<std::int64_t>;
using Journal = std::vector<std::string>;

class Host : public Component {};

Ref<Host> MakeHost(const char* name = "Host") { return SceneObject::Create(name)->AddComponent<Host>(); }

// Records the frame before and after one wait. The wait is a by-value parameter, so it lives in
// the coroutine frame until it is moved into the co_await.
template <class Wait>
Routine AwaitOnce(Wait wait, Frames* frames) {
  frames->push_back(Time::frameCount());
  co_await std::move(wait);
  frames->push_back(Time::frameCount());
}

struct WaitCase {
  const char* name;
  // A factory and not a finished routine, because the waits, LoadSceneAsync among them, must be
  // created after the reset of each case.
  std::function<Routine(Frames*)> make;
  float timeScale;
  std::int64_t resumedAt;
};

TEST_F(RoutineTest, EveryWaitResumesAtItsKnownFrame) {
  SceneManager::Register("Level", [](Scene&) {});
  // A condition that already holds still costs one frame, while a null AsyncOperation lets the
  // routine go on in the frame it started in.
  const std::vector<WaitCase> cases = {
      {"NextFrame", [](Frames* f) { return AwaitOnce(NextFrame{}, f); }, 1.0f, 1},
      {"Seconds", [](Frames* f) { return AwaitOnce(Seconds{1.0}, f); }, 1.0f, 4},
      {"Seconds at half speed", [](Frames* f) { return AwaitOnce(Seconds{1.0}, f); }, 0.5f, 8},
      {"RealSeconds at half speed", [](Frames* f) { return AwaitOnce(RealSeconds{1.0}, f); }, 0.5f, 4},
      {"Until", [](Frames* f) { return AwaitOnce(Until{[] { return Time::frameCount() >= 3; }}, f); }, 1.0f, 3},
      {"While", [](Frames* f) { return AwaitOnce(While{[] { return Time::frameCount() < 3; }}, f); }, 1.0f, 3},
      {"Until already true", [](Frames* f) { return AwaitOnce(Until{[] { return true; }}, f); }, 1.0f, 1},
      {"EndOfFrame", [](Frames* f) { return AwaitOnce(EndOfFrame{}, f); }, 1.0f, 1},
      {"AsyncOperation", [](Frames* f) { return AwaitOnce(SceneManager::LoadSceneAsync("Level"), f); }, 1.0f, 1},
      {"no AsyncOperation", [](Frames* f) { return AwaitOnce(std::shared_ptr<AsyncOperation>(), f); }, 1.0f, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Application::ResetForTests();
    SceneManager::Register("Level", [](Scene&) {});
    Application::SetTargetFrameRate(4);  // steps of exactly 0.25 s
    // At 0.25 s a step, Seconds{1.0} takes 4 frames at full speed and 8 at half speed, where each
    // step adds only 0.125 s; RealSeconds ignores the scale and stays at 4.
    Time::SetTimeScale(c.timeScale);
    Frames frames;
    auto handle = MakeHost()->StartRoutine(c.make(&frames));
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames[0], 0);  // the first step ran at once
    Application::RunFrames(10);
    EXPECT_EQ(frames, (Frames{0, c.resumedAt}));
    EXPECT_FALSE(handle.isRunning());
  }
}

// Predicates written in the co_await itself, in the forms routines use; each one's storage is on
// the heap, so destroying it twice or reading it after it was freed is a fault.
Routine AwaitsPredicates(const int* gate, std::shared_ptr<int> owned, Frames* frames) {
  const std::string label(64, 'g');
  auto named = [owned, label] { return *owned >= 1 && label.size() == 64; };
  co_await Until{named};
  frames->push_back(Time::frameCount());
  const int limit = 1;
  const int extra = 1;
  const Frames* seen = frames;
  // This lambda may be written in place since it captures only pointers and ints, which need no
  // destruction; the other two own heap data and are named first.
  co_await While{[gate, limit, extra, seen] { return *gate < limit + extra && !seen->empty(); }};
  frames->push_back(Time::frameCount());
  std::function<bool()> held = [owned, label] { return *owned >= 3 && label.front() == 'g'; };
  co_await Until{held};
  frames->push_back(Time::frameCount());
}

TEST_F(RoutineTest, PredicatesWrittenInTheAwaitAreHeldOnceAndReleasedWhenTheRoutineEnds) {
  auto gate = std::make_shared<int>(0);
  Frames frames;
  auto handle = MakeHost()->StartRoutine(AwaitsPredicates(gate.get(), gate, &frames));
  for (int frame = 0; frame < 6; ++frame) {
    // The gate is raised before each step, so frame n sees the value n. The three waits need 1, 2
    // (limit + extra) and 3, which gives frames 1, 2 and 3.
    ++*gate;
    Application::StepFrame();
  }
  EXPECT_EQ(frames, (Frames{1, 2, 3}));
  EXPECT_FALSE(handle.isRunning());
  // Only the test's own pointer is left, so the parameter and the copies inside the predicates are
  // all gone.
  EXPECT_EQ(gate.use_count(), 1);
}

// A predicate whose captures need destroying cannot be a temporary: g++ 12 destroys the
// captures of a lambda written inside a co_await expression twice.
using HeavyPredicate = decltype([label = std::string("x")] { return label.empty(); });
static_assert(!std::is_constructible_v<Until, HeavyPredicate>);
static_assert(std::is_constructible_v<Until, HeavyPredicate&>);
static_assert(std::is_constructible_v<While, decltype([] { return true; })>);

TEST_F(RoutineTest, WaitThatDestroysItsOwnObjectEndsTheRoutine) {
  auto host = MakeHost("Doomed");
  const std::string label(64, 'd');
  // The predicate destroys the host, and with it the routine it belongs to, while it is being
  // evaluated. It then still reads label, so its captures must outlive the call. Its true result
  // must not resume the routine: frames keeps just the entry from the start.
  auto check = [host, label] {
    DestroyNow(host);
    return label.size() == 64;
  };
  Frames frames;
  auto handle = host->StartRoutine(AwaitOnce(Until{check}, &frames));
  Application::RunFrames(2);
  EXPECT_EQ(frames, (Frames{0}));
  EXPECT_FALSE(handle.isRunning());
  EXPECT_EQ(RoutineScheduler::runningCount(), 0u);
}

Routine Counter(Frames* frames, int steps) {
  for (int i = 0; i < steps; ++i) {
    frames->push_back(Time::frameCount());
    co_await NextFrame{};
  }
}

TEST_F(RoutineTest, EndOfFrameResumesAfterRenderInTheSameFrame) {
  Journal order;
  auto render = Application::AddFrameHook(FrameStage::Render, [&] { order.push_back("render " + std::to_string(Time::frameCount())); });
  auto host = MakeHost();
  Application::StepFrame();
  // The journal comes in as a parameter, which is copied into the coroutine frame; a capture would
  // live in the lambda, a temporary that is gone after this statement.
  host->StartRoutine([](Journal* o) -> Routine {
    co_await EndOfFrame{};
    o->push_back("end " + std::to_string(Time::frameCount()));
    co_await EndOfFrame{};
    o->push_back("end " + std::to_string(Time::frameCount()));
  }(&order));
  Application::RunFrames(2);
  // The routine starts between frames 1 and 2, so its first wait ends in frame 2. The second wait
  // begins at the end of frame 2 and has to last until frame 3.
  EXPECT_EQ(order, (Journal{"render 1", "render 2", "end 2", "render 3", "end 3"}));
  // The hook refers to order, a local, so it is removed before that goes away.
  Application::RemoveFrameHook(render);
}

Routine Child(Journal* journal) {
  journal->push_back("child begins " + std::to_string(Time::frameCount()));
  co_await NextFrame{};
  co_await NextFrame{};
  journal->push_back("child ends " + std::to_string(Time::frameCount()));
}

Routine Parent(Journal* journal) {
  journal->push_back("parent begins");
  co_await Child(journal);
  journal->push_back("parent resumes " + std::to_string(Time::frameCount()));
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndThenTheParentGoesOnInThatFrame) {
  Journal journal;
  MakeHost()->StartRoutine(Parent(&journal));
  EXPECT_EQ(journal, (Journal{"parent begins", "child begins 0"}));
  Application::RunFrames(3);
  EXPECT_EQ(journal, (Journal{"parent begins", "child begins 0", "child ends 2", "parent resumes 2"}));
}

// Reports through its destructor that the coroutine frame holding it was destroyed, which a
// stopped routine cannot record itself.
struct Witness {
  bool* destroyed;
  ~Witness() { *destroyed = true; }
};

Routine Deep(bool* destroyed, bool* reachedEnd) {
  Witness witness{destroyed};
  co_await Seconds{100};
  *reachedEnd = true;
}

Routine Shallow(bool* destroyed, bool* reachedEnd) { co_await Deep(destroyed, reachedEnd); }

TEST_F(RoutineTest, StopEndsTheRoutineAndItsNestedRoutinesAtOnce) {
  bool destroyed = false;
  bool reachedEnd = false;
  auto host = MakeHost();
  auto handle = host->StartRoutine(Shallow(&destroyed, &reachedEnd));
  Application::RunFrames(2);
  EXPECT_TRUE(handle.isRunning());
  host->StopRoutine(handle);
  EXPECT_FALSE(handle.isRunning());
  EXPECT_TRUE(destroyed);
  Application::RunFrames(2);
  EXPECT_FALSE(reachedEnd);
  EXPECT_EQ(RoutineScheduler::runningCount(), 0u);
}

TEST_F(RoutineTest, RoutinesStopWhenTheirObjectIsDeactivatedOrDestroyed) {
  Frames frames;
  auto host = MakeHost();
  auto first = host->StartRoutine(Counter(&frames, 100));
  host->sceneObject().SetActive(false);
  EXPECT_FALSE(first.isRunning());
  // An inactive component starts nothing.
  EXPECT_FALSE(host->StartRoutine(Counter(&frames, 100)).isRunning());
  host->sceneObject().SetActive(true);
  auto second = host->StartRoutine(Counter(&frames, 100));
  DestroyNow(host);
  EXPECT_FALSE(second.isRunning());
  Application::RunFrames(2);
  // One entry from each routine that started. The refused one never ran, and making the object
  // active again did not revive the first.
  EXPECT_EQ(frames, (Frames{0, 0}));
}

Routine StopsItself(Ref<Host> host, RoutineHandle* self, bool* ranOn) {
  // StartRoutine runs the body up to this wait before it returns, so *self is assigned only after
  // that; reading the handle earlier would find an empty one.
  co_await NextFrame{};
  host->StopRoutine(*self);
  // The coroutine is still executing when it stops itself, so its frame cannot be destroyed under
  // it; the stop takes effect at this suspension.
  co_await NextFrame{};
  *ranOn = true;
}

TEST_F(RoutineTest, RoutineStoppedFromInsideEndsAtItsNextWait) {
  bool ranOn = false;
  auto host = MakeHost();
  RoutineHandle handle;
  handle = host->StartRoutine(StopsItself(host, &handle, &ranOn));
  Application::RunFrames(3);
  EXPECT_FALSE(ranOn);
  EXPECT_FALSE(handle.isRunning());
}

Routine Throws() {
  co_await NextFrame{};
  throw std::runtime_error("broken step");
}

Routine CatchesNested(bool* caught) {
  try {
    // An exception from the nested routine comes out of the co_await, so an ordinary try block
    // catches it.
    co_await Throws();
  } catch (const std::runtime_error&) {
    *caught = true;
  }
}

TEST_F(RoutineTest, ThrowingRoutineIsLoggedAndEndsWhileTheParentCanCatchANestedThrow) {
  auto handle = MakeHost("Thrower")->StartRoutine(Throws());
  Application::StepFrame();
  EXPECT_FALSE(handle.isRunning());
  EXPECT_TRUE(Logged("[Routine] a routine on \"Thrower\" threw and ended: broken step"));

  bool caught = false;
  MakeHost()->StartRoutine(CatchesNested(&caught));
  Application::StepFrame();
  EXPECT_TRUE(caught);

  Frames frames;
  auto predicate = MakeHost("Picky")->StartRoutine(
      AwaitOnce(Until{[]() -> bool { throw std::logic_error("bad test"); }}, &frames));
  Application::StepFrame();
  EXPECT_FALSE(predicate.isRunning());
  EXPECT_TRUE(Logged("[Routine] a wait on \"Picky\" threw and its routine ended: bad test"));
}

// Callables handed to routines in the forms routines are written with; each one's captures are
// on the heap, so destroying them twice or reading them after they were freed is a fault.
Routine TakesFunction(RoutineFunction<bool()> ready, Frames* frames) {
  // The test comes before the wait, so a condition that holds already costs no frame, unlike
  // Until.
  while (!ready()) {
    co_await NextFrame{};
  }
  frames->push_back(Time::frameCount());
}

Routine PassesCallables(std::shared_ptr<int> owned, Frames* frames) {
  const std::string label(64, 'c');
  const int first = 1;
  const auto constCaptures = [label, first] { return Time::frameCount() >= first && label.size() == 64; };
  co_await TakesFunction(constCaptures, frames);
  auto sharedCapture = [owned] { return Time::frameCount() >= *owned - 1; };
  co_await TakesFunction(sharedCapture, frames);
  std::function<bool()> held = [owned, label] { return Time::frameCount() >= *owned && !label.empty(); };
  co_await TakesFunction(held, frames);
  // By now frames has its three entries, so this one is ready at once and frame 3 is recorded
  // twice. The reference to label is valid because this routine's frame outlives the one it
  // awaits.
  co_await TakesFunction([&label, frames] { return frames->size() == 3 && label.size() == 64; }, frames);
}

TEST_F(RoutineTest, CallablesPassedToARoutineAreHeldOnceAndReleasedWhenItEnds) {
  auto owned = std::make_shared<int>(3);
  Frames frames;
  auto handle = MakeHost()->StartRoutine(PassesCallables(owned, &frames));
  Application::RunFrames(5);
  // The first three conditions ask for frame 1, frame 3 - 1 = 2 and frame 3.
  EXPECT_EQ(frames, (Frames{1, 2, 3, 3}));
  EXPECT_FALSE(handle.isRunning());
  EXPECT_EQ(owned.use_count(), 1);
}

// What a caller could build in a co_await as a temporary that g++ 12 destroys twice does not
// compile: a capturing lambda written in place, and a routine taking std::function, a lambda
// type or an aggregate that needs destroying.
struct Labelled {
  std::string label;
};
using CapturingLambda = decltype([label = std::string("x")] { return label.empty(); });
using PlainLambda = decltype([n = 1] { return n > 0; });
static_assert(!std::is_constructible_v<RoutineFunction<bool()>, CapturingLambda>);
static_assert(std::is_constructible_v<RoutineFunction<bool()>, CapturingLambda&>);
static_assert(std::is_constructible_v<RoutineFunction<bool()>, const CapturingLambda&>);
static_assert(std::is_constructible_v<RoutineFunction<bool()>, PlainLambda>);
static_assert(!std::is_constructible_v<RoutineFunction<bool()>, std::function<bool()>>);
static_assert(std::is_constructible_v<RoutineFunction<bool()>, std::function<bool()>&>);
static_assert(!RoutineParameter<std::function<bool()>>);
static_assert(!RoutineParameter<const std::function<Routine()>&>);
static_assert(!RoutineParameter<std::function<void(const std::string&)>>);
static_assert(!RoutineParameter<CapturingLambda>);
static_assert(!RoutineParameter<Labelled>);
static_assert(!RoutineParameter<const Labelled&>);
static_assert(RoutineParameter<RoutineFunction<bool()>>);
static_assert(RoutineParameter<PlainLambda>);
// Needing destruction is not enough to be refused: strings and shared pointers are class types
// that are neither lambdas nor aggregates.
static_assert(RoutineParameter<std::string>);
static_assert(RoutineParameter<const std::string&>);
static_assert(RoutineParameter<std::shared_ptr<int>>);
static_assert(RoutineParameter<Ref<Host>>);
static_assert(RoutineParameter<Routine>);
static_assert(RoutineParameter<Host&>);
static_assert(RoutineParameter<Frames*>);

// Only the innermost level waits. Each level adds one as it ends, so a chain of depth n adds n +
// 1.
Routine Chain(int depth, int* finished) {
  if (depth > 0) {
    co_await Chain(depth - 1, finished);
  } else {
    co_await NextFrame{};
  }
  ++*finished;
}

// Starting, finishing and stopping a chain of nested routines take no stack per level.
TEST_F(RoutineTest, DeepChainOfNestedRoutinesStartsFinishesAndStops) {
  // Deep enough that native recursion, with a stack frame for each level, would be likely to
  // overflow the stack.
  constexpr int kDepth = 200000;
  auto host = MakeHost();
  int finished = 0;
  auto handle = host->StartRoutine(Chain(kDepth, &finished));
  Application::StepFrame();
  EXPECT_EQ(finished, kDepth + 1);
  EXPECT_FALSE(handle.isRunning());
  finished = 0;
  handle = host->StartRoutine(Chain(kDepth, &finished));
  host->StopRoutine(handle);
  Application::StepFrame();
  EXPECT_EQ(finished, 0);
  EXPECT_EQ(RoutineScheduler::runningCount(), 0u);
}

Routine HoldsNested(std::shared_ptr<int> held) {
  auto inner = [](std::shared_ptr<int> value) -> Routine {
    // The value passed in is 0 and stays so, which makes this loop endless: the frames can go only
    // by being destroyed.
    while (*value >= 0) {
      co_await NextFrame{};
    }
  };
  co_await inner(held);
}

// What the scheduler holds at exit: a started routine let go of unfinished frees its frames.
TEST_F(RoutineTest, RoutineStateLetGoOfUnfinishedFreesItsFrames) {
  auto held = std::make_shared<int>(0);
  // With 0 steps neither body has begun, yet the parameter is already copied into the outer frame;
  // with 1 or 3 the nested frame holds a copy as well.
  for (int steps : {0, 1, 3}) {
    SCOPED_TRACE(steps);
    auto state = std::make_shared<RoutineState>();
    // Release hands the coroutine over to the state, which then has to destroy it; the promise is
    // given its way back to the state before the first resume.
    state->root = HoldsNested(held).Release();
    state->current = state->root;
    state->root.promise().state = state.get();
    for (int i = 0; i < steps; ++i) {
      state->current.resume();
    }
    state.reset();
    EXPECT_EQ(held.use_count(), 1);
  }
}

}  // namespace
}  // namespace engine
