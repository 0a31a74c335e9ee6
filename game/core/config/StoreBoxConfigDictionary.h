#pragma once

#include "game/core/SerializableDictionary.h"
#include "game/core/config/BoxConfig.h"

namespace game {

// Box id to box, kept in the asset as "keys" and "values".
struct StoreBoxConfigDictionary : SerializableDictionary<int, BoxConfig> {};

}  // namespace game
