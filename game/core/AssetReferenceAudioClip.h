#pragma once

#include "engine/audio/AudioClip.h"
#include "game/core/AssetReference.h"

namespace game {

using AssetReferenceAudioClip = AssetReference<engine::AudioClip>;

}  // namespace game
