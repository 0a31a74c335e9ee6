#pragma once

#include "engine/render/Material.h"
#include "game/core/AssetReference.h"

namespace game {

using AssetReferenceMaterial = AssetReference<engine::Material>;

}  // namespace game
