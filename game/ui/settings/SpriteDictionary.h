#pragma once

#include <string>

#include "game/core/AssetReferenceSprite.h"
#include "game/core/SerializableDictionary.h"

namespace game {

// Bundle sprites by text key.
struct spriteDictionary : SerializableDictionary<std::string, AssetReferenceSprite> {};

}  // namespace game
