#pragma once

namespace game {

// The event reward dialog's variants.
enum class ActivityRewardState : int { None = 0, Claim = 1, EnterEvent = 2, RewardPreview = 3 };

}  // namespace game
