#pragma once

#include "game/core/ResourcesReferenceSprite.h"
#include "game/core/SerializableDictionary.h"

namespace game {

// Character id to the background picture of its icon.
struct CharacterIconBgConfigSerializableDictionary : SerializableDictionary<int, ResourcesReferenceSprite> {};

}  // namespace game
