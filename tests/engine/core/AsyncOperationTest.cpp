/*
 * Counts an operation down by hand, with each StepAll call standing for one frame. The tests pin
 * down when an operation becomes done, that its completion event fires once, and that work started
 * from a completion handler is left for the following StepAll.
 */
#include "engine/core/AsyncOperation.h"

#include <gtest/gtest.h>

namespace {

class CountdownOperation : public engine::AsyncOperation {
 public:
  explicit CountdownOperation(int frames) : frames_(frames), total_(frames) {}

 protected:
  bool Step() override {
    --frames_;
    // total_ is the divisor, so the count must start above zero. With 3 frames, two steps leave
    // frames_ at 1 and progress at 1 - 1/3 = 2/3.
    SetProgress(1.0f - static_cast<float>(frames_) / static_cast<float>(total_));
    return frames_ <= 0;
  }

 private:
  int frames_;
  int total_;
};

TEST(AsyncOperation, StepsOncePerFrameUntilDoneThenCompletesOnce) {
  auto operation = std::make_shared<CountdownOperation>(3);
  int completions = 0;
  operation->OnCompleted().Add([&] { ++completions; });
  engine::AsyncOperation::Start(operation);
  EXPECT_FALSE(operation->isDone());
  engine::AsyncOperation::StepAll();
  engine::AsyncOperation::StepAll();
  EXPECT_FALSE(operation->isDone());
  EXPECT_NEAR(operation->progress(), 2.0f / 3.0f, 1e-6);
  engine::AsyncOperation::StepAll();
  EXPECT_TRUE(operation->isDone());
  EXPECT_EQ(operation->progress(), 1.0f);
  // One extra pass after the end must not run the completion handler again.
  engine::AsyncOperation::StepAll();
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(engine::AsyncOperation::PendingCount(), 0u);
}

TEST(AsyncOperation, OperationStartedOnCompletionWaitsForNextFrame) {
  auto first = std::make_shared<CountdownOperation>(1);
  auto second = std::make_shared<CountdownOperation>(1);
  first->OnCompleted().Add([&] { engine::AsyncOperation::Start(second); });
  engine::AsyncOperation::Start(first);
  engine::AsyncOperation::StepAll();
  EXPECT_TRUE(first->isDone());
  EXPECT_FALSE(second->isDone());
  engine::AsyncOperation::StepAll();
  EXPECT_TRUE(second->isDone());
}

}  // namespace
