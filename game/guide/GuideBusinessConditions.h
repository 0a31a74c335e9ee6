#pragma once

#include "game/guide/GuideConditionBase.h"

namespace game {

// The conditions of guide steps on one business of the current season's map (or, for the
// upgrade, its gallery card). The business is looked up by id on every check, so a condition
// follows the map through season moves and town switches. No business, or no automation terms
// where they are needed: the condition does not hold.

class GuideConditionBusinessAutoCharacterLevelEnough : public GuideConditionBase {
 public:
  int _businessId = 0;
  bool _levelEnough = true;
  bool CanGuide() override;
};

class GuideConditionBusinessAutoCharacterUpgrade : public GuideConditionBase {
 public:
  int _businessId = 0;
  bool CanGuide() override;
};

class GuideConditionBusinessCanAddCustomers : public GuideConditionBase {
 public:
  int _businessId = 0;
  bool CanGuide() override;
};

class GuideConditionBusinessCanAffordAutoCollect : public GuideConditionBase {
 public:
  int _businessId = 0;
  bool _canAfford = true;
  bool CanGuide() override;
};

class GuideConditionBusinessCanBuild : public GuideConditionBase {
 public:
  int _businessId = 0;
  bool CanGuide() override;
};

class GuideConditionBusinessCanCollection : public GuideConditionBase {
 public:
  int _businessId = 0;
  bool CanGuide() override;
};

class GuideConditionBusinessCanUnlockAutoCollect : public GuideConditionBase {
 public:
  int _businessId = 0;
  // Overwritten with the automation terms' supported flag when the business has terms.
  bool _supportAutoCollect = true;
  bool CanGuide() override;
};

class GuideConditionBusinessSupportAutoCollect : public GuideConditionBase {
 public:
  int _businessId = 0;
  bool _supportAutoCollect = true;
  bool CanGuide() override;
};

class GuideConditionBusinessUpgrade : public GuideConditionBase {
 public:
  int _businessId = 0;
  bool CanGuide() override;
};

}  // namespace game
