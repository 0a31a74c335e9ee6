#pragma once

#include <string>

#include "game/core/config/EventTheme.h"

namespace game {

// The inline sprite ids of one town's rich text, written in place of the generic tags.
struct ArranglIconConfig {
  ::game::EventTheme _eventTheme = ::game::EventTheme::MainMap;
  std::string _cashsIconId;      // for "<sprite=1>", the cash pile
  std::string _cashIconId;       // for "<sprite=11>"
  std::string _colaIconId;       // for "<sprite=4>"
  std::string _smallCashIconId;  // for "<sprite=10>"

  ::game::EventTheme EventTheme() const { return _eventTheme; }
  const std::string& CashsIconId() const { return _cashsIconId; }
  const std::string& CashIconId() const { return _cashIconId; }
  const std::string& ColaIconId() const { return _colaIconId; }
  const std::string& SmallCashIconId() const { return _smallCashIconId; }

  template <class V>
  void Fields(V& v) {
    v("_eventTheme", _eventTheme);
    v("_cashsIconId", _cashsIconId);
    v("_cashIconId", _cashIconId);
    v("_colaIconId", _colaIconId);
    v("_smallCashIconId", _smallCashIconId);
  }
};

}  // namespace game
