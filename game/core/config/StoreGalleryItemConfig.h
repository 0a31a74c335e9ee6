#pragma once

namespace game {

// Cola price of a card in the exchange gallery: the first exchange, then the step of each further one.
struct StoreGalleryItemConfig {
  int ExchangeWithColaAmount = 0;
  int DeltaExchangeWithColaAmount = 0;
};

}  // namespace game
