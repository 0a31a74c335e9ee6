#pragma once

#include "game/core/SerializableDictionary.h"
#include "game/ui/settings/MapBusinessWallFloorConfig.h"

namespace game {

struct MapBusinessWallFloorSettingDictionary : SerializableDictionary<int, MapBusinessWallFloorConfig> {};

// Wall and floor colours of the sites, with a default.
struct MapBusinessWallFloorSetting {
  MapBusinessWallFloorConfig _defaultBusinessWallFloorConfig;
  MapBusinessWallFloorSettingDictionary _businessWallFloorSettingDictionary;

  // The business's row, else the default row.
  const MapBusinessWallFloorConfig& GetMapBusinessWallFloorConfig(int businessId) const {
    const MapBusinessWallFloorConfig* row = _businessWallFloorSettingDictionary.Find(businessId);
    return row != nullptr ? *row : _defaultBusinessWallFloorConfig;
  }

  template <class V>
  void Fields(V& v) {
    v("_defaultBusinessWallFloorConfig", _defaultBusinessWallFloorConfig);
    v("_businessWallFloorSettingDictionary", _businessWallFloorSettingDictionary);
  }
};

}  // namespace game
