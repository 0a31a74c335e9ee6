#pragma once

#include "engine/audio/AudioClip.h"
#include "game/core/ResourcesReference.h"

namespace game {

using ResourcesReferenceAudioClip = ResourcesReference<engine::AudioClip>;

}  // namespace game
