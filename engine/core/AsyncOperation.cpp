/*
 * Keeps the started operations in one list and steps each once per StepAll; unfinished ones go
 * back on the list.
 */
#include "engine/core/AsyncOperation.h"

#include <vector>

namespace engine {
namespace {

std::vector<std::shared_ptr<AsyncOperation>>& Pending() {
  static std::vector<std::shared_ptr<AsyncOperation>> pending;
  return pending;
}

}  // namespace

void AsyncOperation::Start(std::shared_ptr<AsyncOperation> operation) {
  if (operation && !operation->done_) {
    Pending().push_back(std::move(operation));
  }
}

void AsyncOperation::StepAll() {
  // Operations started by a completion handler wait for the next frame.
  std::vector<std::shared_ptr<AsyncOperation>> stepping;
  // Emptying the shared list first means a Start made during a step cannot grow the vector being
  // walked.
  stepping.swap(Pending());
  for (auto& operation : stepping) {
    if (operation->Step()) {
      // Set before the handlers run, so they see isDone true and progress 1.
      operation->done_ = true;
      operation->completed_.Invoke();
    } else {
      Pending().push_back(std::move(operation));
    }
  }
}

std::size_t AsyncOperation::PendingCount() { return Pending().size(); }

void AsyncOperation::CancelAll() { Pending().clear(); }

}  // namespace engine
