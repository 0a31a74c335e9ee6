#pragma once

#include <memory>

#include "engine/core/Event.h"

namespace engine {

// Work spread over frames, such as an additive scene load or a content bundle read. Once
// started, the frame loop steps it once per frame until it reports done; routines can wait
// for it. Main thread only.
class AsyncOperation {
 public:
  virtual ~AsyncOperation() = default;

  bool isDone() const { return done_; }
  float progress() const { return done_ ? 1.0f : progress_; }
  // Raised once, right after the operation becomes done.
  Event<>& OnCompleted() { return completed_; }

  // Hands the operation to the frame loop; its first step comes with the next StepAll.
  static void Start(std::shared_ptr<AsyncOperation> operation);
  // Steps every started operation once; called by the frame loop once per frame.
  static void StepAll();
  // Operations started and not yet done.
  static std::size_t PendingCount();
  // Forgets every started operation without stepping it (shutdown and the engine's test reset).
  static void CancelAll();

 protected:
  // One frame's share of the work; true once everything is done.
  virtual bool Step() = 0;
  void SetProgress(float value) { progress_ = value; }

 private:
  bool done_ = false;
  float progress_ = 0.0f;
  Event<> completed_;
};

}  // namespace engine
