#pragma once

#include "engine/anim/AnimationClip.h"
#include "game/core/ResourcesReference.h"

namespace game {

using ResourcesReferenceAnimationClip = ResourcesReference<engine::AnimationClip>;

}  // namespace game
