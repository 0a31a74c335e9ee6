/*
 * Keeps one list of tweens for the whole program and advances the live ones each frame. Killing
 * only marks a tween; DropKilled takes it off the list later, and never during an update, so the
 * indices in use stay valid. Tweens that joined a sequence leave the list the same way, since the
 * sequence holds and moves them. Callbacks may add or kill tweens while a loop here is running,
 * which is why the loops work on copies or indices.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"
#include "engine/tween/TweenCore.h"

namespace engine {

namespace {

struct State {
  std::vector<std::shared_ptr<TweenCore>> tweens;
  int updating = 0;  // killed tweens leave the list only outside an update: callbacks may kill them
  std::size_t tweenCapacity = TweenManager::kDefaultTweenCapacity;
  std::size_t sequenceCapacity = TweenManager::kDefaultSequenceCapacity;
};

State& S() {
  // Built on first use, so it does not depend on the order in which other statics are initialised.
  static State state;
  return state;
}

// A nested tween is not live here: advancing it as well would move it once by itself and once by
// its sequence.
bool Live(const std::shared_ptr<TweenCore>& t) { return !t->killed && !t->nested; }

std::size_t CountLive(bool sequences) {
  return static_cast<std::size_t>(std::count_if(S().tweens.begin(), S().tweens.end(), [&](const auto& t) {
    return Live(t) && t->isSequence == sequences;
  }));
}

void DropKilled() {
  // A count rather than a flag keeps removal off until the outermost update has ended, even if a
  // callback runs another.
  if (S().updating == 0) {
    std::erase_if(S().tweens, [](const auto& t) { return !Live(t); });
  }
}

}  // namespace

void TweenManager::SetCapacity(std::size_t tweens, std::size_t sequences) {
  // At least one, because growing doubles the capacity and zero would stay zero.
  S().tweenCapacity = std::max<std::size_t>(1, tweens);
  S().sequenceCapacity = std::max<std::size_t>(1, sequences);
  S().tweens.reserve(S().tweenCapacity + S().sequenceCapacity);
}

std::size_t TweenManager::TweenCapacity() { return S().tweenCapacity; }
std::size_t TweenManager::SequenceCapacity() { return S().sequenceCapacity; }

void TweenManager::Add(std::shared_ptr<TweenCore> tween) {
  if (!tween) {
    return;
  }
  State& s = S();
  // A reference, so the growth below is stored. With 200 live tweens and a capacity of 200, the
  // next one raises it to 400 and is still added.
  std::size_t& capacity = tween->isSequence ? s.sequenceCapacity : s.tweenCapacity;
  if (CountLive(tween->isSequence) >= capacity) {
    const std::size_t grown = capacity * 2;
    Log::Warning(Format("[Tween] {0} capacity {1} reached; growing to {2}", tween->isSequence ? "sequence" : "tween",
                        capacity, grown));
    capacity = grown;
  }
  s.tweens.push_back(std::move(tween));
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
  State& s = S();
  ++s.updating;
  // Taken before the loop, so tweens added by callbacks wait for the next frame.
  const std::size_t count = s.tweens.size();
  for (std::size_t i = 0; i < count; ++i) {
    // A copy: callbacks may add tweens and reallocate the list.
    std::shared_ptr<TweenCore> t = s.tweens[i];
    if (!Live(t)) {
      continue;
    }
    // Asked before the playing check, so a paused or finished tween also dies with its owner.
    if (t->link) {
      const TweenLink state = t->link();
      if (state == TweenLink::Destroyed) {
        t->Kill(false);
        continue;
      }
      if (state == TweenLink::Inactive) {
        continue;
      }
    }
    if (!t->playing || t->complete) {
      continue;
    }
    // With a time scale of 0.5, a frame of 0.02 seconds moves the tween by 0.01.
    t->Advance((t->unscaledTime ? unscaledDeltaTime : deltaTime) * t->timeScale);
  }
  --s.updating;
  DropKilled();
}

int TweenManager::Kill(const void* target, bool complete) {
  int killed = 0;
  // Index loop: a kill's callbacks may start new tweens.
  for (std::size_t i = 0; i < S().tweens.size(); ++i) {
    std::shared_ptr<TweenCore> t = S().tweens[i];
    // Untagged tweens have a null target, so without the null test a null argument would kill all
    // of them.
    if (Live(t) && t->target == target && target != nullptr) {
      t->Kill(complete);
      ++killed;
    }
  }
  return killed;
}

void TweenManager::KillAll(bool complete) {
  // Works on a snapshot: tweens started by the kill callbacks are not in it and go on playing.
  // Live is tested again for each one, since an earlier callback may already have killed it.
  const std::vector<std::shared_ptr<TweenCore>> all = S().tweens;
  for (const auto& t : all) {
    if (Live(t)) {
      t->Kill(complete);
    }
  }
  DropKilled();
}

bool TweenManager::IsTweening(const void* target) {
  return target != nullptr && std::any_of(S().tweens.begin(), S().tweens.end(), [&](const auto& t) {
           // Paused and finished tweens do not count, even while they are still on the list.
           return Live(t) && t->target == target && t->playing && !t->complete;
         });
}

std::size_t TweenManager::ActiveCount() { return CountLive(false) + CountLive(true); }

void TweenManager::Reset() {
  for (const auto& t : S().tweens) {
    t->killed = true;  // quietly: no callbacks
  }
  DropKilled();
  S().tweenCapacity = kDefaultTweenCapacity;
  S().sequenceCapacity = kDefaultSequenceCapacity;
}

}  // namespace engine
