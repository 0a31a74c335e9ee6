#pragma once

namespace game {

// One boss stage: the damage that clears it and the boss box items it pays as the last cleared stage.
struct BossFightStageInfo {
  int _totalDamage = 0;
  int _rewardNum = 0;

  int TotalDamage() const { return _totalDamage; }
  int RewardNum() const { return _rewardNum; }

  template <class V>
  void Fields(V& v) {
    v("_totalDamage", _totalDamage);
    v("_rewardNum", _rewardNum);
  }
};

}  // namespace game
