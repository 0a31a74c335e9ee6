#pragma once

#include <string>

namespace game::KoEventSystem {

// The parts of a store receipt that a purchase event carries.
struct KoMonetizationIAPReceipt {
  std::string Payload;
  std::string TransactionID;

  template <class V>
  void Fields(V& v) {
    v("Payload", Payload);
    v("TransactionID", TransactionID);
  }
};

}  // namespace game::KoEventSystem
