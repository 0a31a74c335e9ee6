#pragma once

#include <string>

namespace game {

// A completed store purchase as the store reports it.
struct PurchasedProductInfo {
  std::string productId;
  std::string transactionId;
  std::string localizedTitle;
  std::string localizedPriceString;
  double localizedPrice = 0;
  std::string isoCurrencyCode;
  // The store's receipt JSON; its "Payload" holds the signature and the purchase token.
  std::string receipt;
};

}  // namespace game
