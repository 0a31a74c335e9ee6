#pragma once

#include "engine/render/Material.h"
#include "game/core/ResourcesReference.h"

namespace game {

using ResourcesReferenceMaterial = ResourcesReference<engine::Material>;

}  // namespace game
