/*
 * Lays tweens and callbacks out on one timeline and plays it by moving a play head. Placing an
 * item fixes its start and stretches the duration. Render turns a loop and time into a Sweep from
 * the last position to the new one, and Sweep gives each tween it touches a local position through
 * PlaceNested. A lastTime_ of -1 puts the play head before everything, so callbacks at time 0
 * count as crossed.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

bool SequenceCore::Accepts(const std::shared_ptr<TweenCore>& tween) const {
  if (!tween || tween.get() == this || tween->killed || tween->nested || tween->started) {
    Log::Warning("[Tween] a tween that is running, nested or killed cannot join a sequence");
    return false;
  }
  return !started && MayChangeTiming();
}

bool SequenceCore::Insert(float at, const std::shared_ptr<TweenCore>& tween) {
  if (!Accepts(tween)) {
    return false;
  }
  tween->nested = true;
  tween->playing = false;
  // An endless tween has an infinite full duration, which would make the sequence infinitely long
  // too.
  if (tween->loops < 0) {
    Log::Warning("[Tween] an endless tween inside a sequence plays once");
    tween->loops = 1;
  }
  Item item;
  // The delay becomes part of the start and is then cleared. Inserted at 1 with delay 0.5 and one
  // loop of 2 seconds, a tween starts at 1.5 and the sequence lasts at least 3.5.
  item.start = std::max(0.0f, at) + tween->delay;
  tween->delay = 0.0f;
  item.tween = tween;
  duration = std::max(duration, item.start + tween->FullDuration());
  lastAppendStart_ = item.start;
  items_.push_back(std::move(item));
  return true;
}

bool SequenceCore::Append(const std::shared_ptr<TweenCore>& tween) { return Insert(duration, tween); }

bool SequenceCore::Join(const std::shared_ptr<TweenCore>& tween) {
  const float at = lastAppendStart_;
  if (!Accepts(tween)) {
    return false;
  }
  const bool placed = Insert(at, tween);
  // Insert moved the mark by the joined tween's delay. Putting it back lets further joins line up
  // with the same tween.
  lastAppendStart_ = at;
  return placed;
}

void SequenceCore::Interval(float seconds) {
  if (!started && MayChangeTiming()) {
    duration += std::max(0.0f, seconds);
  }
}

void SequenceCore::PrependInterval(float seconds) {
  if (started || !MayChangeTiming()) {
    return;
  }
  seconds = std::max(0.0f, seconds);
  for (Item& item : items_) {
    item.start += seconds;
  }
  lastAppendStart_ += seconds;
  duration += seconds;
}

void SequenceCore::Callback(float at, std::function<void()> callback) {
  if (started || !callback || !MayChangeTiming()) {
    return;
  }
  Item item;
  item.start = std::max(0.0f, at);
  item.callback = std::move(callback);
  // A callback past the end lengthens the sequence, but lastAppendStart_ stays, so a later Join
  // still lines up with the last tween.
  duration = std::max(duration, item.start);
  items_.push_back(std::move(item));
}

void SequenceCore::PlaceNested(Item& item, float position) {
  TweenCore& t = *item.tween;
  if (t.killed || position == item.lastPosition) {
    return;
  }
  item.lastPosition = position;
  t.EnsureStarted();
  if (t.continueOnPlace) {
    t.continueOnPlace = false;
    t.ContinueFromHere();
  }
  t.SetPosition(position);
  t.Render(t.loopIndex, t.loopTime);
  const bool done = position >= t.FullDuration();
  // The complete flag limits onComplete to one call per arrival at the end; moving back before the
  // end arms it again.
  if (done && !t.complete) {
    t.complete = true;
    if (t.onComplete) {
      t.onComplete();
    }
  } else if (!done) {
    t.complete = false;
  }
}

void SequenceCore::Sweep(float from, float to, bool fireCallbacks) {
  if (to >= from) {
    for (Item& item : items_) {
      if (item.callback) {
        // The start is excluded and the end included, so a callback at 2 fires on the step from
        // 1.9 to 2 and not again from 2 to 2.1.
        const bool crossed = item.start > from && item.start <= to;
        if (fireCallbacks && crossed) {
          item.callback();
        }
      } else if (item.start <= to && item.start + item.tween->FullDuration() >= from) {
        // Clamping brings a tween that one long step jumps over to its exact end: one spanning 1
        // to 2 gets local position 1 when the head moves from 0.5 to 3.
        PlaceNested(item, std::clamp(to - item.start, 0.0f, item.tween->FullDuration()));
      }
      if (killed) {
        return;  // by one of its callbacks
      }
    }
  } else {
    // Items are undone in reverse, so where several tweens write the same value the earliest has
    // the last word. Tweens that never started are left alone, as placing them would read their
    // start values.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
      Item& item = *it;
      if (item.callback) {
        const bool crossed = item.start >= to && item.start < from;
        if (fireCallbacks && crossed) {
          item.callback();
        }
      } else if (item.tween->started && item.start + item.tween->FullDuration() >= to && item.start <= from) {
        PlaceNested(item, std::clamp(to - item.start, 0.0f, item.tween->FullDuration()));
      }
      if (killed) {
        return;
      }
    }
  }
}

void SequenceCore::ContinueFromHere() {
  // Each nested tween moves on from its value when the play head reaches it.
  for (Item& item : items_) {
    if (item.tween) {
      item.tween->continueOnPlace = true;
      // No clamped position equals -1, so the next placement is not skipped as unchanged.
      item.lastPosition = -1.0f;
    }
  }
  lastTime_ = -1.0f;
}

void SequenceCore::RestoreFirstLoop() {
  for (Item& item : items_) {
    if (item.tween) {
      item.tween->continueOnPlace = false;
      item.tween->RestoreFirstLoop();
      item.lastPosition = -1.0f;
    }
  }
}

void SequenceCore::EnterIncrementalLoop(int loop) {
  if (loop < lastLoop_) {
    // Back to an earlier loop (restart, goto): from the first loop's values again.
    RestoreFirstLoop();
    // Sweeping back after the restore writes the first loop's start values through the tweens that
    // had started.
    Sweep(duration, 0.0f, false);
    lastTime_ = -1.0f;
    lastLoop_ = 0;
  }
  // Every loop between begins where the one before it ended.
  for (; lastLoop_ < loop; ++lastLoop_) {
    // Each skipped loop is taken to its end first, because the next one builds on the values
    // reached there.
    Sweep(lastTime_, duration, false);
    ContinueFromHere();
  }
}

void SequenceCore::Render(int loop, float time) {
  if (loopType == LoopType::Incremental && loop != lastLoop_) {
    EnterIncrementalLoop(loop);
  }
  const bool backwards = loopType == LoopType::Yoyo && (loop % 2) == 1;
  // In a backward loop of a 3 second sequence, time 1 shows position 2.
  const float t = backwards ? duration - time : time;
  // Needed when a step covers whole loops: both renders are then at the full duration, so the time
  // alone would not show that a new loop began.
  const bool restartLoop = loop != lastLoop_ && loopType == LoopType::Restart;
  if (!backwards && (t < lastTime_ || restartLoop)) {
    // Going back to the start rewinds everything without callbacks, then plays forward.
    Sweep(lastTime_, 0.0f, false);
    lastTime_ = -1.0f;
  }
  lastLoop_ = loop;
  // Callbacks fire when the play head crosses them forwards, or backwards in a yoyo loop.
  Sweep(lastTime_, t, true);
  lastTime_ = t;
}

}  // namespace engine
