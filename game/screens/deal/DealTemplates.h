#pragma once

namespace game {

// The view template of a special deal's reward card.
class DealTemplates {
 public:
  static constexpr const char* CardPath = "Prefabs/Deal/SpecialDealCardItem";

  static void Register();
};

}  // namespace game
