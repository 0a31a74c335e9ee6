#pragma once

#include <vector>

#include "game/core/config/BossFightStageInfo.h"

namespace game {

// The season boss: a timed tapping fight over damage stages.
struct BossFightConfig {
  // A touch whose index is this number or more does not count.
  int _maxTouchFingerNum = 10;
  float _touchTimeFrequency = 0.033f;
  // Length of the fight in seconds.
  float _bossFightTime = 10;
  std::vector<BossFightStageInfo> _bossFightStageInfos;

  int MaxTouchFingerNum() const { return _maxTouchFingerNum; }
  float TouchTimeFrequency() const { return _touchTimeFrequency; }
  float BossFightTime() const { return _bossFightTime; }
  const std::vector<BossFightStageInfo>& BossFightStageInfos() const { return _bossFightStageInfos; }

  template <class V>
  void Fields(V& v) {
    v("_maxTouchFingerNum", _maxTouchFingerNum);
    v("_touchTimeFrequency", _touchTimeFrequency);
    v("_bossFightTime", _bossFightTime);
    v("_bossFightStageInfos", _bossFightStageInfos);
  }
};

}  // namespace game
