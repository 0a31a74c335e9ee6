#pragma once

namespace engine {

// How a looping tween starts its next loop: from the start again, backwards, or from where the
// last loop ended (each loop adds the change once more).
enum class LoopType { Restart, Yoyo, Incremental };

// What a tween's owner says each frame: it goes on, waits (owner inactive), or dies with it.
enum class TweenLink { Active, Inactive, Destroyed };

}  // namespace engine
