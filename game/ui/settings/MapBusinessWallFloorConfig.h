/*
 * Holds one site's wall and floor colours, floor thickness and tile count, filled through Fields
 * and read through getters that return the colours as plain engine colours.
 */
#pragma once

#include "game/ui/settings/SettingsColor.h"

namespace game {

// Wall and floor look of one business site.
struct MapBusinessWallFloorConfig {
  // MapBusinessWallFloorSetting finds a row by its dictionary key and does not look at this id, so
  // the key alone decides which business gets the row.
  int _mapBusinessId = 0;
  SettingsColor _leftWallColor;
  SettingsColor _rightWallColor;
  SettingsColor _floorBgColor;
  float _floorThickness = 0;
  SettingsColor _floorLineColor;
  int _floorTileNum = 0;

  engine::Color LeftWallColor() const { return _leftWallColor; }
  engine::Color RightWallColor() const { return _rightWallColor; }
  engine::Color FloorBgColor() const { return _floorBgColor; }
  float FloorThickness() const { return _floorThickness; }
  engine::Color FloorLineColor() const { return _floorLineColor; }
  int FloorTileNum() const { return _floorTileNum; }

  template <class V>
  void Fields(V& v) {
    v("_mapBusinessId", _mapBusinessId);
    v("_leftWallColor", _leftWallColor);
    v("_rightWallColor", _rightWallColor);
    v("_floorBgColor", _floorBgColor);
    v("_floorThickness", _floorThickness);
    v("_floorLineColor", _floorLineColor);
    v("_floorTileNum", _floorTileNum);
  }
};

}  // namespace game
