#pragma once

#include "game/core/SerializableDictionary.h"
#include "game/core/config/CharacterIconConfig.h"

namespace game {

// Character id to the character's pictures.
struct CharacterIconConfigSerializableDictionary : SerializableDictionary<int, CharacterIconConfig> {};

}  // namespace game
