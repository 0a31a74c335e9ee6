#pragma once

namespace game {

// Automation rule of a season business: bought with cash once a character reaches a level.
struct AutoCollectInfo {
  double _autoCollectCost = 0;
  int _autoCollectCharacterId = 0;
  int _requiredCharacterLevel = 0;
  bool _isSupportAutoCollect = false;

  double AutoCollectCost() const { return _autoCollectCost; }
  int AutoCollectCharacterId() const { return _autoCollectCharacterId; }
  int RequiredCharacterLevel() const { return _requiredCharacterLevel; }
  bool IsSupportAutoCollect() const { return _isSupportAutoCollect; }

  template <class V>
  void Fields(V& v) {
    v("_autoCollectCost", _autoCollectCost);
    v("_autoCollectCharacterId", _autoCollectCharacterId);
    v("_requiredCharacterLevel", _requiredCharacterLevel);
    v("_isSupportAutoCollect", _isSupportAutoCollect);
  }
};

}  // namespace game
