/*
 * Holds the cards, cola and cash that one upgrade takes; an amount left unset stays 0 and asks for
 * nothing.
 */
#pragma once

namespace game {

// Material of one card upgrade.
struct UpgradeCost {
  int _cards = 0;
  int _cola = 0;
  double _cash = 0;

  int Card() const { return _cards; }
  int Cola() const { return _cola; }
  double Cash() const { return _cash; }

  template <class V>
  void Fields(V& v) {
    v("_cards", _cards);
    v("_cola", _cola);
    v("_cash", _cash);
  }
};

}  // namespace game
