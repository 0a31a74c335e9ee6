/*
 * Runs a clock through one named animation and writes the pose for that time onto the object and
 * its parts. SetAnimation and Step change the clock and then call Apply, which evaluates the
 * curves, picks the sprite frame and tints the figure last. The animation is kept by name and
 * looked up in data on each use, so no pointer into data outlives a call.
 */
#include "engine/anim/FigureAnimation.h"

#include <cmath>

#include "engine/anim/AnimatedProperty.h"
#include "engine/anim/FigureData.h"
#include "engine/app/Time.h"
#include "engine/render/SpriteSheet.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CopyMembers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Transform.h"

namespace engine {

namespace {
// Replaces the colours instead of multiplying them, on the object and recursively on everything
// below it.
void Tint(SceneObject& object, const Color& color) {
  for (std::size_t i = 0; i < object.componentCount(); ++i) {
    if (Ref<Graphic> g = object.GetComponentAt(i).As<Graphic>()) g->color = color;
  }
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    if (Ref<SceneObject> child = object.GetChild(i)) Tint(*child, color);
  }
}
}  // namespace

bool FigureAnimation::SetAnimation(std::string_view name, bool loop) {
  if (!data || !data->Find(name)) {
    return false;
  }
  // The string is built before the assignment, so name may be a view of current_ itself, as when
  // restarting currentAnimation().
  current_ = std::string(name);
  loop_ = loop;
  complete_ = false;
  time_ = 0.0f;
  Apply();
  return true;
}

int FigureAnimation::frameIndex() const {
  const FigureData::Animation* a = data ? data->Find(current_) : nullptr;
  if (!a || a->frames.empty()) return -1;
  const int n = static_cast<int>(a->frames.size());
  // The small addition keeps a product rounded just under a whole number from showing the previous
  // frame. At 10 fps, time 0.65 gives frame 6; with 4 frames that becomes 6 % 4 = 2 when looping
  // and the last frame, 3, when not.
  const int frame = static_cast<int>(std::floor(time_ * a->fps + 1e-4f));
  return loop_ ? frame % n : std::min(frame, n - 1);
}

void FigureAnimation::Step(float seconds) {
  const FigureData::Animation* a = data ? data->Find(current_) : nullptr;
  if (!a || complete_) {
    if (a) Apply();
    return;
  }
  time_ += seconds * timeScale;
  const float length = a->clip.length;
  if (length > 0 && time_ >= length) {
    if (loop_) {
      // Keeps the overshoot, so loops do not drift: with length 0.8, time 0.85 becomes 0.05.
      time_ = std::fmod(time_, length);
    } else {
      time_ = length;
      complete_ = true;
      // The end state and final pose are settled before the event and nothing follows it, so an
      // animation started by a handler is not overwritten here.
      Apply();
      onComplete.Invoke(current_);
      return;
    }
  }
  Apply();
}

void FigureAnimation::Apply() {
  const FigureData::Animation* a = data ? data->Find(current_) : nullptr;
  if (!a) return;
  for (const CurveBinding& b : a->clip.curves) {
    if (b.path.empty()) {
      ApplyAnimatedProperty(sceneObject(), b.property, b.curve.Evaluate(time_));
    } else if (Ref<Transform> part = Transform::Of(sceneObject())->Find(b.path)) {
      ApplyAnimatedProperty(part->sceneObject(), b.property, b.curve.Evaluate(time_));
    }
  }
  const int frame = frameIndex();
  if (frame >= 0 && sprites) {
    if (Ref<Image> image = sceneObject().GetComponent<Image>()) {
      if (auto sprite = sprites->Find(a->frames[static_cast<std::size_t>(frame)])) image->sprite = sprite;
    }
  }
  Tint(sceneObject(), color);
}

void FigureAnimation::OnUpdate() { Step(Time::deltaTime()); }

void FigureAnimation::CopyStateFrom(const Component& original) {
  // onComplete is not in the list, so subscribers stay with the original.
  CopyMembers(*this, original, &FigureAnimation::data, &FigureAnimation::sprites, &FigureAnimation::timeScale,
              &FigureAnimation::color, &FigureAnimation::current_, &FigureAnimation::loop_);
  complete_ = false;
  time_ = 0.0f;
}

}  // namespace engine
