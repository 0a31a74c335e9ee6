#pragma once

#include <string>

#include "game/core/config/LumoBoxType.h"

namespace game {

// A reward box definition: its normal content and the special content of a first opening.
struct BoxConfig {
  int _id = 0;
  LumoBoxType _boxType = LumoBoxType::None;
  std::string _boxName;
  // Award id lists.
  std::string _normal_award;
  std::string _special_award;

  int Id() const { return _id; }
  LumoBoxType BoxType() const { return _boxType; }
  const std::string& BoxName() const { return _boxName; }
  const std::string& NormalAward() const { return _normal_award; }
  const std::string& SpecialAward() const { return _special_award; }

  template <class V>
  void Fields(V& v) {
    v("_id", _id);
    v("_boxType", _boxType);
    v("_boxName", _boxName);
    v("_normal_award", _normal_award);
    v("_special_award", _special_award);
  }
};

}  // namespace game
