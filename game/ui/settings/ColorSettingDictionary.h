#pragma once

#include <string>

#include "game/core/SerializableDictionary.h"
#include "game/ui/settings/SettingsColor.h"

namespace game {

// Colours by text key.
struct ColorSettingDictionary : SerializableDictionary<std::string, SettingsColor> {};

}  // namespace game
