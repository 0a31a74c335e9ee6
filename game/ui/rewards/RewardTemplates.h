#pragma once

namespace game {

// The breakpoint reward views' templates, at the paths the template settings name.
class RewardTemplates {
 public:
  static constexpr const char* ColaPath = "Prefabs/Rewards/BreakpointColaReward";
  static constexpr const char* BusinessCardPath = "Prefabs/Rewards/BreakpointBusinessCardReward";
  static constexpr const char* CharacterCardPath = "Prefabs/Rewards/BreakpointCharacterCardReward";

  static void Register();
};

}  // namespace game
