/*
 * Counts down to the next frame on scaled time and advances the picture one step when the
 * countdown runs out. At the end of the list a step either stops the run or wraps to frame 0,
 * raising the loop events on the way.
 */
#include "game/ui/widgets/SequenceSprite.h"

#include "engine/app/Time.h"

namespace game {

void SequenceSprite::OnStart() {
  mSprite = GetComponent<engine::Image>();
  index = 0;
  Show(0);
  nextFrame = interval;
  OnLoopBegin.Invoke();
}

void SequenceSprite::OnEnable() {
  // The first enable comes before the start, which sets everything up.
  if (mSprite) {
    index = 0;
    Show(0);
    OnLoopBegin.Invoke();
  }
}

void SequenceSprite::OnUpdate() {
  nextFrame -= engine::Time::deltaTime();
  if (nextFrame <= 0 && isRunning) {
    // The countdown restarts in full, so a long update still advances a single frame.
    nextFrame = interval;
    Step();
  }
}

void SequenceSprite::Step() {
  ++index;
  const int count = static_cast<int>(SpriteFrames.size());
  if (index >= count) {
    OnLoopEnd.Invoke();
    // A count of 1 reaches 0 and stops with the last frame still shown; -1 moves away from 0 and
    // keeps looping.
    if (--loopTimes == 0) {
      isRunning = false;
    } else {
      index -= count;
      OnLoopBegin.Invoke();
    }
  }
  if (index < count) {
    Show(index);
  }
}

void SequenceSprite::Show(int frame) {
  if (mSprite && frame >= 0 && frame < static_cast<int>(SpriteFrames.size())) {
    mSprite->sprite = SpriteFrames[static_cast<std::size_t>(frame)];
  }
}

void SequenceSprite::Stop() {
  isRunning = false;
  nextFrame = 0;
  index = 0;
}

void SequenceSprite::RePlay() {
  isRunning = true;
  // A zero countdown makes the next update step without waiting out the interval.
  nextFrame = 0;
  index = 0;
  OnLoopBegin.Invoke();
}

void SequenceSprite::RePlayOnce() {
  loopTimes = 1;
  RePlay();
}

void SequenceSprite::Reset() {
  index = 0;
  Show(0);
}

}  // namespace game
