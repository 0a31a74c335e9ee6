#pragma once

#include <string>

#include "engine/math/Color.h"
#include "game/ui/settings/ColorSettingDictionary.h"

namespace game {

// The colours that change with the town, by key.
struct SkinColorSetting {
  ColorSettingDictionary _colorSettingDictionary;

  // The colour of the key, else white.
  engine::Color GetColorByKey(const std::string& key) const {
    const SettingsColor* color = _colorSettingDictionary.Find(key);
    return color != nullptr ? engine::Color(*color) : engine::Color::white();
  }

  template <class V>
  void Fields(V& v) {
    v("_colorSettingDictionary", _colorSettingDictionary);
  }
};

}  // namespace game
