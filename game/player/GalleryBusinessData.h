/*
 * Holds one business card's saved numbers and maps the general upgrade interface onto them, so
 * shared upgrade code can treat it like any other card.
 */
#pragma once

#include <cstdint>

#include "game/player/GsonSchema.h"
#include "game/player/IUpgradeableData.h"

namespace game {

// One business card.
class GalleryBusinessData : public GsonObject, public IUpgradeableData {
 public:
  GSON_VALUE(std::int32_t, BusinessID, 0)
  GSON_VALUE(std::int32_t, BusinessLevel, 0)
  GSON_VALUE(std::int32_t, NumOfBusinessCard, 0)

  std::int32_t GetCurrentLevel() override { return BusinessLevel(); }
  std::int32_t GetNumOfCard() override { return NumOfBusinessCard(); }
  void Upgrade() override { SetBusinessLevel(BusinessLevel() + 1); }
  // The amount is signed: 5 cards changed by -3 leave 2.
  void ChangeNumOfCard(std::int32_t amount) override { SetNumOfBusinessCard(NumOfBusinessCard() + amount); }
  void Unlock() override { SetBusinessLevel(1); }

  static const GsonSchema& Schema();
};

}  // namespace game
