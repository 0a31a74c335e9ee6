#pragma once

#include "engine/render/Texture.h"
#include "game/core/ResourcesReference.h"

namespace game {

using ResourcesReferenceTexture2D = ResourcesReference<engine::Texture>;

}  // namespace game
